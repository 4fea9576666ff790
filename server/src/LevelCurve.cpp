/*
 * Joins recorded level solutions with player statistics into one list and flags levels that are
 * lost unusually often. LoadSolutions fills the stored map from a file with one JSON object per
 * line; Of then merges it with the figures passed in, keyed by episode and level. A level known to
 * just one side still gets an entry, with null for the other. Outliers are judged against nearby
 * levels of the same episode, using the thresholds defined at the top.
 */
#include "LevelCurve.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace huefall::server {
namespace {
// When a level stands out: its loss rate against the median of its neighbours in the episode.
constexpr int kNeighbours = 3;              // on each side
constexpr std::int64_t kLeastAttempts = 10;  // wins and losses together, for the level and each neighbour
constexpr double kRiseOverNeighbours = 0.25;
constexpr double kTimesNeighbours = 1.5;

// Takes a copy because it sorts. The list must not be empty, which Of checks before calling; an
// even count gives the mean of the middle two.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::int64_t Attempts(const nlohmann::json& level) { return level.value("levelFinish", 0) + level.value("levelFailed", 0); }

// Gives 0 when there were no attempts, to avoid dividing by zero. PlayersSide reports null in that
// case, so an unplayed level doesn't look like one that is never lost.
double LossRate(const nlohmann::json& level) {
    const auto attempts = Attempts(level);
    return attempts ? double(level.value("levelFailed", 0)) / double(attempts) : 0.0;
}

nlohmann::json PlayersSide(const nlohmann::json& level) {
    const auto attempts = Attempts(level);
    std::int64_t starred = 0, stars = 0;
    // `stars[s]` is how many results had s stars, for s from 0 to 3. Counts 1, 0, 2, 1 give 4
    // results and 0 + 0 + 4 + 3 = 7 stars, a mean of 1.75.
    for (int s = 0; s <= 3; ++s) starred += level["stars"][s].get<std::int64_t>(), stars += s * level["stars"][s].get<std::int64_t>();
    return {{"starts", level["levelStart"]}, {"wins", level["levelFinish"]}, {"losses", level["levelFailed"]},
            {"quits", level["levelQuit"]}, {"players", level["players"]}, {"winners", level["winners"]},
            {"winRate", attempts ? nlohmann::json(1.0 - LossRate(level)) : nlohmann::json(nullptr)},
            {"lossRate", attempts ? nlohmann::json(LossRate(level)) : nlohmann::json(nullptr)},
            {"starsMean", starred ? nlohmann::json(double(stars) / double(starred)) : nlohmann::json(nullptr)}};
}
}  // namespace

void LevelCurve::LoadSolutions(const std::filesystem::path& file) {
    solutions_.clear();
    std::error_code error;
    // The error_code form reports a path that cannot be examined as false instead of throwing. The
    // map is already cleared, so solutions from an earlier load don't survive a missing file.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions off, broken JSON yields a discarded value that is not an object, so the
        // check below catches it too.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("episode") || !j.contains("level") || !j["episode"].is_number_integer() || !j["level"].is_number_integer())
            throw std::runtime_error("Line " + std::to_string(number) + " of " + file.string() +
                                     " is not a result of huefall-levelcheck --json; make the file again with it.");
        // The file counts from 0 and the map from 1: episode 0, level 4 is stored as 1, 5. If a
        // level appears twice, the later line wins.
        solutions_[{j["episode"].get<int>() + 1, j["level"].get<int>() + 1}] = {
            {"won", j.value("won", false)}, {"timeLeft", j.value("timeLeft", 0.0)}, {"stars", j.value("stars", 0)}, {"lines", j.value("lines", 0)}};
    }
}

nlohmann::json LevelCurve::Of(const nlohmann::json& levels) const {
    std::map<std::pair<int, int>, nlohmann::json> played;
    for (const auto& level : levels["levels"]) played[{level["episode"].get<int>(), level["level"].get<int>()}] = level;
    // Used as a sorted set: the keys of both sides without duplicates, by episode and then level.
    // The neighbour search relies on this order.
    std::map<std::pair<int, int>, bool> all;
    for (const auto& [key, _] : solutions_) all[key] = true;
    for (const auto& [key, _] : played) all[key] = true;
    std::vector<std::pair<int, int>> order;
    for (const auto& [key, _] : all) order.push_back(key);

    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& key = order[i];
        const auto solution = solutions_.find(key);
        const auto level = played.find(key);
        nlohmann::json entry = {{"episode", key.first}, {"level", key.second},
                                {"solution", solution == solutions_.end() ? nlohmann::json(nullptr) : solution->second},
                                {"players", level == played.end() ? nlohmann::json(nullptr) : PlayersSide(level->second)},
                                {"outlier", false}, {"neighbourLossRate", nullptr}};
        if (level != played.end()) {
            std::vector<double> around;
            // Neighbours are positions in the merged order, up to three on each side. The test on
            // `i` keeps the unsigned subtraction from wrapping at the start of the list.
            for (std::size_t j = i >= kNeighbours ? i - kNeighbours : 0; j <= std::min(order.size() - 1, i + kNeighbours); ++j) {
                const auto other = played.find(order[j]);
                // Skipped neighbours are not replaced by ones further away, so the median may rest
                // on fewer than six rates.
                if (j == i || order[j].first != key.first || other == played.end() || Attempts(other->second) < kLeastAttempts) continue;
                around.push_back(LossRate(other->second));
            }
            if (!around.empty()) {
                const double median = Median(around), rate = LossRate(level->second);
                entry["neighbourLossRate"] = median;
                // Both margins must be met. At a median of 0.2 they ask for 0.45 and 0.3, at 0.6
                // for 0.85 and 0.9, so the fixed rise decides below 0.5 and the factor above it. A
                // level with too few attempts still shows its neighbours' rate but is never
                // flagged.
                entry["outlier"] = Attempts(level->second) >= kLeastAttempts && rate >= median + kRiseOverNeighbours && rate >= median * kTimesNeighbours;
            }
        }
        list.push_back(std::move(entry));
    }
    return {{"levels", list}, {"solutions", solutions_.size()}};
}

}  // namespace huefall::server
