/*
 * Runs a named scenario by laying it out in a catalogue slot in memory and handing it to the
 * ordinary session. Run picks the scenario, settles window or headless, and gives
 * GameLauncher::RunSession a way to open the level that ends in Open. Open goes through
 * LevelScreen::OpenWith, whose hook does the layout.
 */
#include "launch/ScenarioRun.h"

#include <memory>
#include <ostream>
#include <random>

#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "engine/Prefs.h"
#include "flow/PlayableLevel.h"
#include "frontend/VideoDriver.h"
#include "launch/GameLauncher.h"
#include "launch/LevelScreen.h"
#include "launch/scenarios/ScenarioLevel.h"
#include "launch/scenarios/ScenarioRegistry.h"
#include "level/GamePlayScreenManager.h"

namespace huefall {

std::string ScenarioRun::List() {
    std::string list;
    for (const Scenario& scenario : ScenarioRegistry::Game().All()) list += scenario.name + "  " + scenario.about + "\n";
    return list;
}

std::optional<std::string> ScenarioRun::Open(engine::Engine& engine, const Scenario& scenario) {
    // The hook cannot return a failure, so this flag carries it out. It is looked at only after
    // OpenWith succeeded; a sentence from OpenWith goes first.
    bool laidOut = false;
    auto layOut = [&](GameDataModel& catalogue) {
        std::shared_ptr<Level> level = PlayableLevel::Find(catalogue, scenario.slot.episode, scenario.slot.level);
        if (!level) return;
        // Wrapping the level replaces its old contents, so layOut starts from an empty layout.
        ScenarioLevel built(*level);
        scenario.layOut(built);
        laidOut = true;
    };
    if (auto problem = LevelScreen::OpenWith(engine, scenario.slot, layOut)) return problem;
    if (!laidOut) return "The catalogue has no level " + scenario.slot.ToString() + " for the " + scenario.name + " scenario.";
    engine.MakeCurrent();
    GamePlayScreenManager::Instance()->StartGame();
    return std::nullopt;
}

// Needs options.scenario to be set. Returns 2 for an unknown name, otherwise the session's own
// code.
int ScenarioRun::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (*options.scenario == "list") {
        out << List();
        return 0;
    }
    const Scenario* scenario = ScenarioRegistry::Game().Find(*options.scenario);
    if (!scenario) {
        err << "There is no scenario \"" << *options.scenario << "\"; the scenarios are " << ScenarioRegistry::Game().Names() << ".\n";
        return 2;
    }
    // Has to come before the session, because opening the level loads records through the
    // preferences.
    engine::Prefs::UseBackend(std::make_shared<engine::MemoryPrefs>());
    GameSession::Plan plan;
    plan.level = scenario->slot;
    plan.screenshot = options.screenshot;
    plan.window = !options.headless && !options.screenshot;
    if (plan.window && !VideoDriver::OpenDisplay()) {
        out << "No display found: running headless.\n";
        plan.window = false;
    }
    if (!plan.window) {
        VideoDriver::UseOffscreen();
        // A headless run always gets a frame count here, which the closing line relies on when it
        // reads *plan.frames.
        plan.frames = options.frames.value_or(scenario->frames);
    }
    // Headless runs default to seed 1, so repeated runs start from the same seed; a window gets a
    // new one each time.
    plan.seed = options.seed.value_or(plan.window ? std::random_device{}() : 1u);
    const auto open = [scenario](engine::Engine& engine, LevelId) { return Open(engine, *scenario); };
    const int code = GameLauncher::RunSession(plan, {open, LevelScreen::Outcome, LevelScreen::Won}, out, err);
    if (code == 0 && !plan.window && !plan.screenshot) {
        out << "The " << scenario->name << " scenario ran for " << *plan.frames << " frames.\n";
    }
    return code;
}

}  // namespace huefall
