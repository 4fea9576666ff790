/*
 * Draws the dashboard's charts as SVG text from JSON figures computed elsewhere. Each chart picks
 * a slot width from the number of items, stacks its panels from the top, sizes the canvas to fit
 * them and then draws axes and marks. Panel converts values to heights, and the helpers keep
 * slots, colours and names alike between the level charts. The expected JSON keys must be present;
 * a level without a solution or player figures carries null there and leaves its slot empty.
 */
#include "DashboardCharts.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "SvgCanvas.h"

namespace huefall::server {
namespace {
constexpr double kLeft = 52, kRight = 14, kTop = 30, kGap = 40;
constexpr double kCountdown = 180.0;
constexpr const char* kEpisodeColours[] = {"#2a7fd4", "#e0782a", "#3a9e4a", "#a04ac0"};
constexpr const char* kOutlier = "#d0312d";

struct Panel {
    double top, height, maximum;
    // SVG's y grows downwards, so the maximum lies at top and 0 at bottom. With top 30, height 170
    // and maximum 180, the value 60 lands at about 143. Values out of range stick to the edge, and
    // maximum must not be 0.
    double Y(double value) const { return top + height * (1 - std::clamp(value / maximum, 0.0, 1.0)); }
    double bottom() const { return top + height; }
};

// Episodes count from 1; the fourth and all later ones share the last colour.
const char* Colour(int episode) { return kEpisodeColours[std::clamp(episode - 1, 0, 3)]; }

void Axis(SvgCanvas& c, const Panel& p, double right, const std::string& title, std::initializer_list<double> ticks, const char* unit = "") {
    c.Text(kLeft, p.top - 9, title, "start", 13);
    for (double t : ticks) {
        c.Line(kLeft, p.Y(t), right, p.Y(t), "#e2e2e2");
        const std::string label = SvgCanvas::Num(t);
        // Cuts the last two characters of the number's text, which suits whole ticks as long as
        // Num writes exactly one decimal.
        c.Text(kLeft - 6, p.Y(t) + 4, label.substr(0, label.size() - 2) + unit, "end", 10);
    }
    c.Line(kLeft, p.bottom(), right, p.bottom(), "#888");
}

// The figures count from 1 but the labels from 0, so episode 1, level 1 is shown as "0:0".
std::string Name(const nlohmann::json& level) {
    return std::to_string(level["episode"].get<int>() - 1) + ":" + std::to_string(level["level"].get<int>() - 1);
}

// Pixels per level, so that about 900 are filled: 90 levels get 10 each. Ten levels stop at 40,
// and beyond 180 the slot stays at 5 and the chart grows wider. The inner max avoids dividing by
// zero for an empty list.
double Step(std::size_t count) { return std::clamp(900.0 / double(std::max<std::size_t>(count, 1)), 5.0, 40.0); }
// Wide enough for the panels' titles however few levels or days there are.
double Right(std::size_t count, double step) { return kLeft + std::max(double(count) * step, 620.0); }

void EpisodeMarks(SvgCanvas& c, const nlohmann::json& levels, double step, double top, double bottom) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Only the first level of a run is marked, so the levels must arrive grouped by episode.
        if (i > 0 && levels[i]["episode"] == levels[i - 1]["episode"]) continue;
        const double x = kLeft + double(i) * step;
        c.Line(x, top, x, bottom, "#bbb");
        c.Text(x + 3, bottom + 16, "episode " + std::to_string(levels[i]["episode"].get<int>() - 1), "start", 11);
    }
}
}  // namespace

std::string DashboardCharts::Curve(const nlohmann::json& curve) {
    const auto& levels = curve["levels"];
    const double step = Step(levels.size()), right = Right(levels.size(), step);
    // Each panel starts kGap below the one before: time spans 30 to 200, wins 240 to 350 and stars
    // 390 to 460.
    const Panel time{kTop, 170, kCountdown}, wins{time.bottom() + kGap, 110, 100}, stars{wins.bottom() + kGap, 70, 3};
    SvgCanvas c(right + kRight, stars.bottom() + 34);
    Axis(c, time, right, "Time left by the recorded solution (s)", {0, 60, 120, 180});
    Axis(c, wins, right, "Players: share of tries won (red: lost far more than its neighbours)", {0, 50, 100}, "%");
    Axis(c, stars, right, "Stars: players' mean (bars), the solution's (dots)", {0, 1, 2, 3});
    std::string points;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        const int episode = level["episode"].get<int>();
        const double x = kLeft + (double(i) + 0.5) * step, w = step * 0.7;
        // At a change of episode the collected line is drawn in the old episode's colour and begun
        // anew, so no line joins two episodes. The points can be empty here when the old episode
        // had no solutions.
        if (i > 0 && levels[i - 1]["episode"] != level["episode"] && !points.empty()) {
            c.Polyline(points, Colour(levels[i - 1]["episode"].get<int>()));
            points.clear();
        }
        if (const auto& s = level["solution"]; !s.is_null()) {
            // A lost solution counts as 0 seconds left; it stays part of the line but its dot is
            // red.
            const double left = s["won"].get<bool>() ? s["timeLeft"].get<double>() : 0.0;
            points += SvgCanvas::Num(x) + "," + SvgCanvas::Num(time.Y(left)) + " ";
            c.Dot(x, time.Y(left), s["won"].get<bool>() ? Colour(episode) : kOutlier, Name(level) + ": " + SvgCanvas::Num(left) + " s left");
            c.Dot(x, stars.Y(s["stars"].get<double>()), "#222", Name(level) + ": the solution wins " + std::to_string(s["stars"].get<int>()) + " stars");
        }
        if (const auto& p = level["players"]; !p.is_null()) {
            if (!p["winRate"].is_null()) {
                // The rate arrives as a share of 1. At 0.4 the bar runs from 306 down to 350, 44
                // pixels high.
                const double rate = p["winRate"].get<double>() * 100;
                c.Rect(x - w / 2, wins.Y(rate), w, wins.bottom() - wins.Y(rate), level["outlier"].get<bool>() ? kOutlier : Colour(episode),
                       Name(level) + ": " + std::to_string(int(rate + 0.5)) + "% of tries won");
            }
            if (!p["starsMean"].is_null())
                c.Rect(x - w / 2, stars.Y(p["starsMean"].get<double>()), w, stars.bottom() - stars.Y(p["starsMean"].get<double>()), Colour(episode));
        }
    }
    // The loop draws a line only when the next episode starts, so the last one is still pending.
    // Points also prove that levels is not empty, which back() needs.
    if (!points.empty()) c.Polyline(points, Colour(levels.back()["episode"].get<int>()));
    EpisodeMarks(c, levels, step, time.top, stars.bottom());
    return c.Svg();
}

std::string DashboardCharts::Funnel(const nlohmann::json& curve) {
    const auto& levels = curve["levels"];
    // Starting at 1 keeps the panel's maximum above zero when there are no players at all.
    double most = 1;
    for (const auto& level : levels)
        if (!level["players"].is_null()) most = std::max(most, level["players"]["players"].get<double>());
    const double step = Step(levels.size()), right = Right(levels.size(), step);
    const Panel players{kTop, 200, most};
    SvgCanvas c(right + kRight, players.bottom() + 34);
    Axis(c, players, right, "Players who started each level", {0, std::round(most / 2), most});
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Skips the bar but not the position: x comes from i, so later levels stay in line with
        // the episode marks.
        if (levels[i]["players"].is_null()) continue;
        const double n = levels[i]["players"]["players"].get<double>(), x = kLeft + double(i) * step;
        c.Rect(x + step * 0.15, players.Y(n), step * 0.7, players.bottom() - players.Y(n), Colour(levels[i]["episode"].get<int>()),
               Name(levels[i]) + ": " + std::to_string(std::int64_t(n)) + " players");
    }
    EpisodeMarks(c, levels, step, players.top, players.bottom());
    return c.Svg();
}

std::string DashboardCharts::Days(const nlohmann::json& audience) {
    const auto& days = audience["days"];
    double most = 1;
    // One maximum over both series, so the two bars of a day share a scale and can be compared.
    for (const auto& day : days) most = std::max({most, day["newInstalls"].get<double>(), day["activeInstalls"].get<double>()});
    const double step = std::clamp(900.0 / double(std::max<std::size_t>(days.size(), 1)), 8.0, 60.0), right = Right(days.size(), step);
    const Panel panel{kTop, 180, most};
    SvgCanvas c(right + kRight, panel.bottom() + 40);
    Axis(c, panel, right, "Installs per day: new (dark), active (light)", {0, std::round(most / 2), most});
    for (std::size_t i = 0; i < days.size(); ++i) {
        const double x = kLeft + double(i) * step, active = days[i]["activeInstalls"].get<double>(), fresh = days[i]["newInstalls"].get<double>();
        const std::string day = days[i]["day"].get<std::string>();
        // The active bar takes the slot from 10% to 50% and the new one from 50% to 90%, so they
        // touch without overlapping.
        c.Rect(x + step * 0.1, panel.Y(active), step * 0.4, panel.bottom() - panel.Y(active), "#9cc3ea", day + ": " + SvgCanvas::Num(active) + " active");
        c.Rect(x + step * 0.5, panel.Y(fresh), step * 0.4, panel.bottom() - panel.Y(fresh), "#1f5f9e", day + ": " + SvgCanvas::Num(fresh) + " new");
        // Thins the day labels: 30 days give 30 / 8 = 3, so every third is written, and under 16
        // days each one is. The day's text must have at least five characters, or substr throws.
        if (i % std::max<std::size_t>(1, days.size() / 8) == 0) c.Text(x + step / 2, panel.bottom() + 16, day.substr(5), "middle", 10);
    }
    return c.Svg();
}

}  // namespace huefall::server
