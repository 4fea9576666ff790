/*
 * Checks that recorded pointer input can be played back when the interface is not the same as it
 * was during recording. A press that fell on an interface element is marked, and ReplayDriver
 * leaves it out if nothing takes the pointer there on replay. The first test makes its recording
 * in a tiny scene, the second plays a level's stored solution twice. Each replay gets a fresh
 * harness, so what carries over is the recording and, in the second test, the prefs file on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/GameDataModel.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/SqlitePrefs.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "launch/LevelScreen.h"
#include "replay/InputRecorder.h"
#include "replay/ReplayDriver.h"
#include "support/SqliteFile.h"

using namespace huefall;
using engine::Vector2;
using namespace std::chrono_literals;

namespace {

// A camera, and a 100 x 100 guide image in the middle of the canvas that takes the pointer.
engine::GameObject* AddGuide() {
    engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>()->transform().localPosition = {0, 0, -10};
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* guide = engine::CreateGameObject("Guide", canvas);
    engine::RectTransform::Of(*guide).sizeDelta = {100, 100};
    guide->AddComponent<engine::Image>();
    return guide;
}

using Kind = engine::InputEvent::Kind;

TEST(SolutionReplay, APressOnTheInterfaceIsMarkedAndLeftOutWhenNothingIsThereOnReplay) {
    // Lives outside the block below because it has to outlast the engine it was recorded from.
    InputRecording recorded;
    {
        engine::EngineHarness h;
        AddGuide();
        h.Step();
        InputRecorder recorder(h.engine());
        h.input().PointerDown({240, 400});  // on the guide
        h.input().PointerUp({240, 400});
        // One Capture takes in both the press and the release queued before it. With the three
        // events of the drag captured later this makes five: 0 and 1 are the tap on the guide, 2
        // to 4 the drag on the play field.
        recorder.Capture();
        h.Step(2);
        h.input().PointerDown({40, 700});  // on the play field
        h.input().PointerMove({60, 690});
        h.input().PointerUp({60, 690});
        recorder.Capture();
        recorded = recorder.recording();
    }
    // The exact count is asserted since the next lines index into the list.
    ASSERT_EQ(recorded.events.size(), 5u);
    EXPECT_TRUE(recorded.events[0].ui);
    EXPECT_FALSE(recorded.events[2].ui);

    // With the guide there the tap plays; with it gone the tap is left out, press to release.
    for (const bool guideShown : {true, false}) {
        SCOPED_TRACE(guideShown ? "guide shown" : "guide gone");
        engine::EngineHarness h;
        engine::GameObject* guide = AddGuide();
        guide->SetActive(guideShown);
        h.Step();
        ReplayDriver replay(h.engine(), recorded);
        int presses = 0;
        for (int frame = 0; frame < 10; ++frame) {
            // The driver has to hand over its events before the step, because the step is what
            // makes the engine process them for that frame.
            replay.BeforeFrame();
            h.Step();
            if (h.input().pointerPressedThisFrame()) ++presses;
        }
        // With the guide gone only the press on the play field is left, so one press instead of
        // two.
        EXPECT_EQ(presses, guideShown ? 2 : 1);
        const auto& got = h.input().recording();
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back().event.kind, Kind::PointerUp);
        // The tap goes as a pair: 5 events less its press and release leaves 3. A lone release
        // would make it 4.
        EXPECT_EQ(got.size(), guideShown ? 5u : 3u);
    }
}

// The level's solution on a real data dir, run after run: the second run finds the level's
// lesson already shown, so the guide the solution tapped in the first is not there.
TEST(SolutionReplay, ALevelsSolutionWinsAgainOnceItsLessonHasBeenShown) {
    const std::filesystem::path dir = engine::test::FreshTempDir("huefall-solution-replay-");
    const LevelId level{0, 1};
    const InputRecording solution = InputRecording::Load(InputRecording::SolutionFile(level));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // The prefs object is new in each run but opens the same file, which is how the second run
        // learns what the first one stored.
        auto prefs = std::make_shared<engine::SqlitePrefs>(dir / "prefs.sqlite3", engine::SqlitePrefs::Options{false, 50ms});
        // The harness starts from the seed kept with the solution, as other random draws could
        // make the same input play out differently.
        engine::EngineHarness h(solution.seed, prefs);
        ASSERT_EQ(LevelScreen::Open(h.engine(), level), std::nullopt);
        // Indices count from 0, so episode 0 and level 1 are the level opened above. The mode is
        // read before the replay, while it still shows what this run started with.
        const auto& shown = GameManager::DataModelInstance->EpisodeList->at(0)->LevelList->at(1)->InstructionMode;
        EXPECT_EQ(shown, run == 1 ? GameEnums::CheckStatus::Enable : GameEnums::CheckStatus::Disable);
        ReplayDriver replay(h.engine(), solution);
        ASSERT_TRUE(replay.Play(h, [&] { return LevelScreen::Outcome(h.engine()).has_value(); }, 200));
        // A search with rfind limited to position 0 can match only at the start, so this asks
        // whether the outcome begins with "0:1 won".
        EXPECT_EQ(LevelScreen::Outcome(h.engine()).value_or("").rfind("0:1 won", 0), 0u) << *LevelScreen::Outcome(h.engine());
        // An empty result means no record failed to save. The second run depends on this, since it
        // opens with what is on disk.
        EXPECT_TRUE(GameManager::Instance()->SaveRecords().empty());
    }
    std::error_code ec;
    // The overload with an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
