/*
 * Draws level check results as an SVG of three stacked panels that share one x axis, with one
 * column per result in the order given. Svg lays out the panels from the top down and draws their
 * axes, then walks the results once, adding a dot and two bars for each and gathering the time
 * curve into one polyline per run of an episode. The median lines go on last. Canvas only appends
 * elements to a string, so what is drawn later covers what came before. Write puts the finished
 * text into a file.
 */
#include "CurvePlot.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

namespace huefall {
namespace {
// Full height of the time panel; a longer time left is drawn at its top edge.
constexpr double kCountdown = 180.0;
// Only places the red dashed line across the time panel; no result is compared with it here.
constexpr double kLeastSecondsLeft = 10.0;
constexpr double kLeft = 56, kRight = 16, kTop = 34, kStep = 7;  // pixels
constexpr double kTimeHeight = 220, kStarsHeight = 60, kLinesHeight = 80, kGap = 34;
constexpr const char* kEpisodeColours[] = {"#2a7fd4", "#e0782a", "#3a9e4a", "#a04ac0"};

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

class Canvas {
public:
    void Line(double x1, double y1, double x2, double y2, const std::string& style) {
        out_ += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\" " +
                style + "/>\n";
    }
    void Rect(double x, double y, double w, double h, const std::string& fill) {
        out_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
                "\" fill=\"" + fill + "\"/>\n";
    }
    void Dot(double x, double y, const std::string& fill) {
        out_ += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"2.6\" fill=\"" + fill + "\"/>\n";
    }
    void Text(double x, double y, const std::string& text, const char* anchor = "start", int size = 12) {
        out_ += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + std::to_string(size) +
                "\" text-anchor=\"" + anchor + "\">" + text + "</text>\n";
    }
    void Path(const std::string& points, const std::string& stroke) {
        out_ += "<polyline fill=\"none\" stroke=\"" + stroke + "\" stroke-width=\"1.4\" points=\"" + points + "\"/>\n";
    }
    const std::string& text() const { return out_; }

private:
    std::string out_;
};

// Works on its own copy because it sorts. An even count gives the mean of the middle two, so 4, 1,
// 3, 2 gives 2.5; an empty list gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Panel {
    double top, height, maximum;
    // SVG's y grows downwards, hence the 1 minus: the maximum lands on top and 0 on top + height.
    // In the time panel (top 34, height 220) 90 of 180 s lands at 144. Values outside the range
    // are clamped to the panel's edges.
    double Y(double value) const { return top + height * (1 - std::clamp(value / maximum, 0.0, 1.0)); }
};

void Axis(Canvas& c, const Panel& p, double right, const std::string& title, const std::vector<double>& ticks) {
    c.Text(kLeft, p.top - 8, title, "start", 13);
    for (double t : ticks) {
        c.Line(kLeft, p.Y(t), right, p.Y(t), "stroke=\"#ddd\"");
        // Cuts the ".0" that Num adds, so 60.0 reads 60. Ticks must be whole numbers, or the label
        // loses its fraction.
        c.Text(kLeft - 6, p.Y(t) + 4, Num(t).substr(0, Num(t).size() - 2), "end", 11);
    }
    c.Line(kLeft, p.top + p.height, right, p.top + p.height, "stroke=\"#888\"");
}

// The first and last ten levels of each episode: their median time left as a dashed step.
void Medians(Canvas& c, const Panel& time, const std::vector<LevelCheckResult>& results) {
    std::map<int, std::vector<std::size_t>> byEpisode;
    for (std::size_t i = 0; i < results.size(); ++i) byEpisode[results[i].level.episode].push_back(i);
    for (const auto& [episode, indices] : byEpisode) {
        // With fewer than 20 levels the first and last ten would overlap.
        if (indices.size() < 20) continue;
        for (bool last : {false, true}) {
            std::vector<double> left;
            const std::size_t from = last ? indices.size() - 10 : 0;
            for (std::size_t k = from; k < from + 10; ++k) left.push_back(results[indices[k]].timeLeft);
            // The indices point into the whole result list, so the line falls on the right
            // columns: a group starting at result 30 runs from x 266 to 336. It spans ten columns,
            // which fits only while an episode's results stand next to each other.
            const double m = Median(left), x1 = kLeft + double(indices[from]) * kStep;
            c.Line(x1, time.Y(m), x1 + 10 * kStep, time.Y(m), "stroke=\"#222\" stroke-dasharray=\"4 3\"");
            c.Text(x1 + 5 * kStep, time.Y(m) - 5, Num(m), "middle", 10);
        }
    }
}
}  // namespace

std::string CurvePlot::Svg(const std::vector<LevelCheckResult>& results) {
    const double right = kLeft + double(results.size()) * kStep, width = right + kRight;
    const Panel time{kTop, kTimeHeight, kCountdown};
    // Each panel's top follows from the one above it: 34, then 288, then 382. The 40 added to the
    // height below leaves room for the episode labels.
    const Panel stars{time.top + time.height + kGap, kStarsHeight, 3};
    const Panel lines{stars.top + stars.height + kGap, kLinesHeight, 4};
    const double height = lines.top + lines.height + 40;
    Canvas c;
    c.Rect(0, 0, width, height, "#fff");
    Axis(c, time, right, "Time left by the solution (s); dashed: median of the first and last ten of an episode", {0, 60, 120, 180});
    c.Line(kLeft, time.Y(kLeastSecondsLeft), right, time.Y(kLeastSecondsLeft), "stroke=\"#d33\" stroke-dasharray=\"2 2\"");
    Axis(c, stars, right, "Stars", {0, 1, 2, 3});
    Axis(c, lines, right, "Lines drawn", {0, 1, 2, 3, 4});
    std::string points;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const LevelCheckResult& r = results[i];
        // Episodes outside 0 to 3 take the nearest colour, which keeps the index inside the table.
        const std::string colour = kEpisodeColours[std::clamp(r.level.episode, 0, 3)];
        const double x = kLeft + (double(i) + 0.5) * kStep;
        const bool episodeStarts = i == 0 || results[i - 1].level.episode != r.level.episode;
        if (episodeStarts) {
            // The finished curve belongs to the previous episode, so it takes that one's colour.
            // At the first result points is still empty, so results[i - 1] is not read.
            if (!points.empty()) c.Path(points, kEpisodeColours[std::clamp(results[i - 1].level.episode, 0, 3)]);
            points.clear();
            c.Line(x - kStep / 2, time.top, x - kStep / 2, lines.top + lines.height, "stroke=\"#bbb\"");
            c.Text(x, lines.top + lines.height + 18, "episode " + std::to_string(r.level.episode), "start", 12);
        }
        // A lost level pulls the curve down to 0 and gets a red dot instead of its episode's
        // colour.
        points += Num(x) + "," + Num(time.Y(r.won ? r.timeLeft : 0)) + " ";
        c.Dot(x, time.Y(r.won ? r.timeLeft : 0), r.won ? colour : "#d33");
        // A bar hangs from its value down to the panel's floor, so 0 stars gives a bar of no
        // height.
        c.Rect(x - kStep * 0.35, stars.Y(r.stars), kStep * 0.7, stars.top + stars.height - stars.Y(r.stars), colour);
        c.Rect(x - kStep * 0.35, lines.Y(r.linesUsed), kStep * 0.7, lines.top + lines.height - lines.Y(r.linesUsed), colour);
    }
    // No later episode flushes the last curve, so it is drawn here. Without results points is
    // empty and back() is not called.
    if (!points.empty()) c.Path(points, kEpisodeColours[std::clamp(results.back().level.episode, 0, 3)]);
    Medians(c, time, results);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
           "\" font-family=\"sans-serif\">\n" + c.text() + "</svg>\n";
}

std::optional<std::string> CurvePlot::Write(const std::filesystem::path& file, const std::vector<LevelCheckResult>& results) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Svg(results);
    // Closing before the test flushes the buffer, so a write that fails late, as on a full disk,
    // shows in the stream's state as well as a failed open.
    out.close();
    if (!out) return "The picture could not be written to " + file.string() + ": check that its folder exists and is writable.";
    return std::nullopt;
}

}  // namespace huefall
