/*
 * Turns one level's puzzle findings into a verdict and into the texts that carry it. Failures
 * works the reasons out from the fields on each call, and the JSON, the plain lines and the report
 * row all ask it, so no verdict is kept that could go stale. ToJson lays the puzzle's fields
 * beside the solution's own in one object, and FromJson takes that object apart again. The seed
 * and undrawn times are rounded to tenths on the way, so a verdict read back rests on the rounded
 * values.
 */
#include "PuzzleResult.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace huefall {
namespace {
std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(s));
    return text;
}

// Rounds as a double, so the JSON shows 12.34 as 12.3 and not as the long digits of a widened
// float.
double Tenths(float s) { return std::round(double(s) * 10.0) / 10.0; }

nlohmann::ordered_json EndJson(const PlayEnd& end) {
    return {{"seed", end.seed}, {"won", end.won}, {"timeLeft", Tenths(end.timeLeft)}};
}

PlayEnd EndFrom(const nlohmann::json& j) {
    // value() throws on anything but an object, so a missing entry becomes a default PlayEnd,
    // which counts as lost.
    if (!j.is_object()) return {};
    return {j.value("seed", 1u), j.value("won", false), j.value("timeLeft", 0.0f)};
}

std::string List(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string Plural(int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }
}  // namespace

std::vector<std::string> PuzzleResult::Failures() const {
    // This has to come first: with no seeds and a default undrawn play, the tests below would find
    // nothing and the level would hold.
    if (!solution.problem.empty()) return {"cannot be played: " + solution.problem};
    std::vector<std::string> failures;
    if (undrawn.won) failures.push_back("wins with nothing drawn (" + Seconds(undrawn.timeLeft) + " s left)");
    std::vector<std::string> lost, tight;
    for (const PlayEnd& end : seeds) {
        // A win on seed 2 with 8.4 s left is listed as "2 (8.4 s)"; exactly 10.0 s is enough.
        if (!end.won) lost.push_back(std::to_string(end.seed));
        else if (end.timeLeft < kLeastSecondsLeft) tight.push_back(std::to_string(end.seed) + " (" + Seconds(end.timeLeft) + " s)");
    }
    if (!lost.empty()) failures.push_back("the solution loses on seed " + List(lost));
    if (!tight.empty()) {
        failures.push_back("the solution leaves less than " + Seconds(kLeastSecondsLeft) + " s on seed " + List(tight));
    }
    for (const auto& stroke : fallsTo) failures.push_back("falls to one " + stroke);
    return failures;
}

std::string PuzzleResult::ToJson() const {
    auto j = nlohmann::ordered_json::parse(solution.ToJson());
    j["seeds"] = nlohmann::ordered_json::array();
    for (const PlayEnd& end : seeds) j["seeds"].push_back(EndJson(end));
    j["undrawn"] = EndJson(undrawn);
    if (probed) j["fallsTo"] = fallsTo;
    // Written for readers of the JSON; FromJson skips it, since Failures gives it again from the
    // other fields.
    j["failures"] = Failures();
    return j.dump();
}

PuzzleResult PuzzleResult::FromJson(const std::string& text) {
    PuzzleResult r;
    r.solution = LevelCheckResult::FromJson(text);
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return r;
    for (const auto& end : j.value("seeds", nlohmann::json::array())) r.seeds.push_back(EndFrom(end));
    r.undrawn = EndFrom(j.value("undrawn", nlohmann::json()));
    // ToJson writes this key only after a probe, so its presence is the flag, even when the list
    // is empty.
    r.probed = j.contains("fallsTo");
    r.fallsTo = j.value("fallsTo", std::vector<std::string>{});
    return r;
}

std::string PuzzleResult::ToLines() const {
    const std::string id = solution.level.ToString();
    const auto failures = Failures();
    if (failures.empty()) {
        return id + " holds: " + Seconds(solution.timeLeft) + " s left, " + Plural(solution.stars, "star") + ", " +
               Plural(solution.linesUsed, "line");
    }
    std::string lines;
    for (const auto& failure : failures) lines += (lines.empty() ? "" : "\n") + id + " fails: " + failure;
    return lines;
}

std::string PuzzleResult::ReportHeader() {
    char row[160];
    std::snprintf(row, sizeof row, "%-6s %5s %9s %5s %9s %9s  %s", "level", "stars", "time left", "lines",
                  "least", "undrawn", "failures");
    return row;
}

std::string PuzzleResult::ToReportRow() const {
    float least = solution.timeLeft;
    // A lost seed counts as 0: a solution with 40.0 s left and seeds ending at 35.2 s and lost
    // gives 0.0.
    for (const PlayEnd& end : seeds) least = std::min(least, end.won ? end.timeLeft : 0.0f);
    const std::string undrawnText = undrawn.won ? "won " + Seconds(undrawn.timeLeft) : "lost";
    char row[160];
    std::snprintf(row, sizeof row, "%-6s %5d %9.1f %5d %9.1f %9s  ", solution.level.ToString().c_str(), solution.stars,
                  double(solution.timeLeft), solution.linesUsed, double(least), undrawnText.c_str());
    // The reasons are added outside the fixed buffer, so their length is not bounded by it.
    const auto failures = Failures();
    return row + (failures.empty() ? std::string("-") : List(failures));
}

}  // namespace huefall
