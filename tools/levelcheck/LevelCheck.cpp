/*
 * Plays levels with recorded input and turns each outcome into a result that can be written as
 * JSON, a line or a table row. Play builds an engine on the recording's seed, opens the level,
 * lets the driver feed the input until the screen has an outcome, and reads the result off the
 * level screen while that engine still lives. Recording errors met there end up as text in the
 * result's problem, while Solution lets them through to its caller. The two catalogue lookups each
 * load the layout afresh in a scratch engine.
 */
#include "LevelCheck.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/EngineHarness.h"
#include "engine/GameObject.h"
#include "launch/LevelScreen.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "replay/InputRecording.h"
#include "replay/InputRecordingError.h"
#include "replay/ReplayDriver.h"
#include "LevelMechanics.h"

namespace huefall {
namespace {
// Longer than the countdown, so that every level ends on its own.
constexpr double kLongestPlaySeconds = 200.0;
}  // namespace

// The time is rounded to a tenth, so 87.46 becomes 87.5 and that is what FromJson gets back.
// Rounding in double matters: a float 87.4 would be written with stray digits after the 4. The
// problem is left out when empty.
std::string LevelCheckResult::ToJson() const {
    nlohmann::ordered_json j{{"episode", level.episode}, {"level", level.level}, {"won", won},
                             {"timeLeft", std::round(double(timeLeft) * 10.0) / 10.0}, {"stars", stars},
                             {"lines", linesUsed}, {"mechanics", mechanics}};
    if (!problem.empty()) j["problem"] = problem;
    return j.dump();
}

LevelCheckResult LevelCheckResult::FromJson(const std::string& text) {
    LevelCheckResult r;
    // With exceptions turned off, broken text parses to a discarded value. That is not an object,
    // so it takes the same way out as an array or a bare number.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        r.problem = "the check of the level gave no result";
        return r;
    }
    // Missing members fall back to the defaults given here; -1 marks an episode or level that the
    // text did not name.
    r.level = {j.value("episode", -1), j.value("level", -1)};
    r.won = j.value("won", false);
    r.timeLeft = j.value("timeLeft", 0.0f);
    r.stars = j.value("stars", 0);
    r.linesUsed = j.value("lines", 0);
    r.mechanics = j.value("mechanics", std::vector<std::string>{});
    r.problem = j.value("problem", std::string());
    return r;
}

std::string LevelCheckResult::ToLine() const {
    if (!problem.empty()) return level.ToString() + " not played: " + problem;
    char left[32];
    std::snprintf(left, sizeof left, "%.1f", timeLeft);
    return level.ToString() + (won ? " won with " + std::string(left) + " s left, " + std::to_string(stars) + " stars"
                                   : std::string(" lost"));
}

std::string LevelCheckResult::ReportHeader() {
    char row[160];
    std::snprintf(row, sizeof row, "%-6s %-6s %5s %9s %5s  %s", "level", "result", "stars", "time left", "lines",
                  "mechanics");
    return row;
}

std::string LevelCheckResult::ToReportRow() const {
    std::string names;
    for (const auto& m : mechanics) names += (names.empty() ? "" : ", ") + m;
    if (!problem.empty()) names = "not played: " + problem;
    char row[160];
    // The column widths repeat those of ReportHeader, so change both together. The names are
    // joined on outside the buffer because their length has no bound and snprintf would cut them
    // off.
    std::snprintf(row, sizeof row, "%-6s %-6s %5d %9.1f %5d  ", level.ToString().c_str(), won ? "won" : "lost", stars,
                  double(timeLeft), linesUsed);
    return row + names;
}

std::vector<LevelId> LevelCheck::LevelsWithSolutions() {
    std::vector<LevelId> levels;
    engine::EngineHarness scratch;  // packed catalogue only: memory preferences hold nothing
    auto catalogue = DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(GameConstants::DefaultGameLayout);
    if (!catalogue || !catalogue->EpisodeList) return levels;
    for (const auto& episode : *catalogue->EpisodeList) {
        if (!episode || !episode->LevelList) continue;
        for (const auto& level : *episode->LevelList) {
            if (!level) continue;
            LevelId id{episode->EpisodeNumber, level->LevelNumber};
            // Only the file's existence counts here; whether it can be read shows when Solution
            // loads it.
            if (std::filesystem::exists(InputRecording::SolutionFile(id))) levels.push_back(id);
        }
    }
    return levels;
}

std::shared_ptr<Level> LevelCheck::PackedLevel(LevelId id) {
    engine::EngineHarness scratch;  // packed catalogue only: memory preferences hold nothing
    auto catalogue = DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(GameConstants::DefaultGameLayout);
    if (!catalogue || !catalogue->EpisodeList) return nullptr;
    for (const auto& episode : *catalogue->EpisodeList) {
        if (!episode || episode->EpisodeNumber != id.episode || !episode->LevelList) continue;
        for (const auto& level : *episode->LevelList) {
            // The shared pointer keeps the level alive after the local catalogue is gone.
            if (level && level->LevelNumber == id.level) return level;
        }
    }
    return nullptr;
}

InputRecording LevelCheck::Solution(LevelId level) { return InputRecording::Load(InputRecording::SolutionFile(level)); }

LevelCheckResult LevelCheck::Play(LevelId level) {
    try {
        // The other overload handles recording errors raised during play; this catch is for
        // Solution, which throws when the file cannot be loaded.
        return Play(level, Solution(level));
    } catch (const InputRecordingError& e) {
        LevelCheckResult result;
        result.level = level;
        result.problem = e.what();
        return result;
    }
}

LevelCheckResult LevelCheck::Play(LevelId level, InputRecording solution) {
    LevelCheckResult result;
    result.level = level;
    // The seed is read here, before the recording is moved into the driver below.
    engine::EngineHarness h(solution.seed);
    if (auto problem = LevelScreen::Open(h.engine(), level)) {
        result.problem = *problem;
        return result;
    }
    try {
        ReplayDriver driver(h.engine(), std::move(solution));
        driver.Play(h, [&] { return LevelScreen::Outcome(h.engine()).has_value(); }, kLongestPlaySeconds);
    } catch (const InputRecordingError& e) {
        result.problem = e.what();
        return result;
    }
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (!screen) {
        result.problem = "the level screen closed before the level ended";
        return result;
    }
    // Filled in for lost levels too, since it depends on the level and not on how the play went.
    if (screen->currentLevelData) result.mechanics = LevelMechanics(*screen->currentLevelData, level.episode, level.level);
    if (DrawLineRenderer* drawing = DrawLineRenderer::Instance()) {
        result.linesUsed = static_cast<int>(drawing->lineRendererList.size());
    }
    // The win panel decides: a play that stops without showing it counts as lost. A lost level
    // reports 0 for time and stars, whatever the clock still holds.
    result.won = screen->winPanel && screen->winPanel->activeInHierarchy();
    result.timeLeft = result.won ? screen->timeRemaining : 0;
    result.stars = result.won ? GamePlayScreenManager::StarsFor(screen->timeRemaining) : 0;
    return result;
}

}  // namespace huefall
