/*
 * Sends escape presses through the engine's input and checks which panels still show after each.
 * Escape steps two frames after every press, so the checks see the screen once it has reacted.
 */
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "engine/input/InputSystem.h"

namespace huefall::test {
namespace {

void Escape(MainScreenHarness& game) {
    game.h->input().KeyDown("escape");
    game.h->input().KeyUp("escape");
    game.h->Step(2);
}

TEST(MainScreenBackKey, EscapeClosesThePanelOnTopOneAtATimeAndLeavesTheHomeViewAlone) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    game.h->PressButton("Canvas/MapButton");
    game.h->PressButton("Canvas/MapPanel/Card/Episode0");
    ASSERT_TRUE(game.Showing(screen.parts.levelPanel));
    ASSERT_TRUE(game.Showing(screen.parts.mapPanel));
    Escape(game);
    EXPECT_FALSE(game.Showing(screen.parts.levelPanel));
    EXPECT_TRUE(game.Showing(screen.parts.mapPanel));
    Escape(game);
    EXPECT_FALSE(game.Showing(screen.parts.mapPanel));
    // With both panels closed, a third press must neither leave the scene nor ask the engine to
    // quit.
    Escape(game);
    EXPECT_EQ(game.ActiveScene(), "MainScreen");
    EXPECT_FALSE(game.h->engine().QuitRequested());
}

TEST(MainScreenBackKey, EscapeClosesTheSettingsPanel) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    // Shown directly, not through its button, so closing cannot rely on the button press.
    screen.parts.settingsPanel->SetActive(true);
    Escape(game);
    EXPECT_FALSE(game.Showing(screen.parts.settingsPanel));
}

}  // namespace
}  // namespace huefall::test
