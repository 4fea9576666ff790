// The keyboard on the level screen: pause, resume and back.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// Sends key presses to a level screen and checks their effect before the start, while running, on
// the pause panel and on the loss panel. The tests go through Tap, which presses and releases a
// key and then steps two frames so the screen can react. Paused() wants the panel, a time scale of
// 0 and a halted timer together. StartPlay has to come before a key can pause.
void Tap(LevelHarness& level, const char* key) {
    level.h.input().KeyDown(key);
    level.h.input().KeyUp(key);
    level.h.Step(2);
}

bool Paused(const GamePlayScreenManager& screen) {
    return screen.resumePanel->activeSelf() && engine::Time::timeScale() == 0 && !screen.isTimerRunning;
}

struct KeyCase {
    const char* name;
    const char* first;   // pauses a running level
    const char* second;  // resumes it
};

class PauseKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PauseKeys, AKeyPausesARunningLevelAndAKeyOnThePausePanelResumesIt) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.StartPlay();
    Tap(level, GetParam().first);
    EXPECT_TRUE(Paused(screen));
    const float left = screen.timeRemaining;
    // The harness keeps stepping while the time scale is 0, so a timer that ignored the pause
    // would lose time here.
    level.h.StepSeconds(3);
    EXPECT_FLOAT_EQ(screen.timeRemaining, left);
    Tap(level, GetParam().second);
    EXPECT_FALSE(screen.resumePanel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(screen.isTimerRunning);
    // Straight after resuming the screen is still held, as it is for a tap.
    Tap(level, GetParam().first);
    EXPECT_FALSE(screen.resumePanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(LevelKeys, PauseKeys,
                         ::testing::Values(KeyCase{"Escape", "escape", "escape"}, KeyCase{"P", "p", "p"},
                                           KeyCase{"PThenEscape", "p", "escape"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelKeys, BeforeTheStartNoKeyPausesAndOtherKeysDoNothing) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    for (const char* key : {"escape", "p"}) Tap(level, key);
    EXPECT_FALSE(screen.resumePanel->activeSelf());
    EXPECT_FALSE(screen.isTimerRunning);
    level.StartPlay();
    // Sent while the level runs, when escape or p would pause, so the lack of effect is due to the
    // key.
    Tap(level, "q");
    EXPECT_FALSE(screen.resumePanel->activeSelf());
    EXPECT_TRUE(screen.isTimerRunning);
}

TEST(LevelKeys, EscapeOnTheLossPanelGoesHome) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.StartPlay();
    screen.LevelLoss(GameEnums::GameLoseReason::DueToTime);
    ASSERT_TRUE(screen.lossPanel->activeSelf());
    // On the pause panel p resumes, but here it must leave the scene as it is; escape then goes to
    // the main screen, after which screen is not used again.
    Tap(level, "p");
    EXPECT_EQ(level.h.engine().GetActiveScene().name, "GamePlayScreen");
    Tap(level, "escape");
    EXPECT_EQ(level.h.engine().GetActiveScene().name, "MainScreen");
}

}  // namespace
}  // namespace huefall::test
