/*
 * Drives the main screen's walk-through and checks where its guide lands. Instruction mode is
 * enabled before Open, then steps are reached either by tapping the instruction panel or by
 * setting the animator's triggers directly. After each wait the tests compare world rectangles:
 * the ring must enclose the control and the speech bubble must stay off it. Two of the tests also
 * render the screen and save a picture of each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameConstants.h"
#include "support/PictureChecks.h"
#include "MainScreenFixture.h"
#include "engine/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/UIManager.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "text/ButtonAndPanelText.h"
#include "text/GameFonts.h"
#include "text/LocalisationSystem.h"
#include "text/SystemAlertMessage.h"

namespace huefall::test {
namespace {
using Mode = GameEnums::CheckStatus;
namespace check = picture_check;

engine::Rect RectOf(engine::GameObject& object) { return engine::RectTransform::Of(object).WorldRect(); }

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 give 10 < 10, which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Edges may coincide here, so a ring exactly as large as its control still encloses it.
bool Encloses(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.xMin() <= inner.xMin() && outer.yMin() <= inner.yMin() && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

// A player taps the overlay through every step; each step's picture shows the ring round the
// control the bubble talks about, the guide clear of that control and inside the frame.
TEST(WalkThroughPictureTest, EveryStepRingsTheControlItTalksAbout) {
    MainScreenHarness game;
    // Has to be set before Open, which starts the walk-through from it.
    game.Player().MainScreenInstructionMode = Mode::Enable;
    MainScreenManager& screen = game.Open();
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas picture(480, 800);
    SceneRenderer renderer(picture.renderer(), fonts, engine::Resources::AssetsDir() / "art");
    const auto folder = check::Folder(game.dir);
    const SystemAlertMessage& texts = *GameManager::Instance()->SystemUiTextMessage;
    struct Step {
        const char* name;
        // Absent when the text has no value; the check below then expects "?".
        std::optional<std::string> text;
        const char* target;
    };
    // In the order the taps bring them up. Consecutive steps can share a control, as avatar and
    // name do, so the text is compared as well as the ring.
    const Step steps[] = {
        {"walkthrough-0-play", LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::ClickPlayButton), "Canvas/PlayButton"},
        {"walkthrough-1-coins", texts.CoinShowingText, "Canvas/TopBar/CoinPanel"},
        {"walkthrough-2-avatar", texts.AvatarShowingText, "Canvas/TopBar/ProfileButton"},
        {"walkthrough-3-name", texts.EditnameShowingText, "Canvas/TopBar/ProfileButton"},
        {"walkthrough-4-inventory", texts.InventoryShowText, "Canvas/InventoryButton"},
        {"walkthrough-5-home", texts.HomeShowText, "Canvas/PlayButton"},
    };
    engine::GameObject& ring = game.h->Require("Canvas/HiddenPanel/Ring", true);
    engine::GameObject& guide = game.h->Require("Canvas/HiddenPanel/Guide", true);
    engine::GameObject& bubble = game.h->Require("Canvas/HiddenPanel/Guide/Bubble", true);
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.name);
        // The first step is on show as soon as the screen opens, so six steps take five taps.
        if (i > 0) game.h->PressButton("Canvas/InstructionPanel");
        // Gives the guide time to reach its new place; the rectangles and the picture below are
        // taken from where it stands then.
        game.h->StepSeconds(1.6);
        renderer.Render(engine::DisplayList::Collect(game.h->engine()));
        ASSERT_EQ(picture.SavePng(folder / (std::string(step.name) + ".png")), std::nullopt);
        EXPECT_EQ(screen.userHelpText->instructionText->text, step.text.value_or("?"));
        // Fatal, because an inactive ring would still have a rectangle and could pass the checks
        // below without being visible.
        ASSERT_TRUE(ring.activeInHierarchy());
        const engine::Rect target = RectOf(game.h->Require(step.target));
        EXPECT_TRUE(Encloses(RectOf(ring), target));
        EXPECT_FALSE(Overlap(RectOf(bubble), target)) << "the bubble covers the control it talks about";
        EXPECT_TRUE(check::InsideFrame(*bubble.GetComponent<engine::Image>()));
        EXPECT_TRUE(check::InsideFrame(*ring.GetComponent<engine::Image>()));
        EXPECT_TRUE(check::InsideFrame(*guide.GetChild(0)->GetComponent<engine::Image>()));
        // The ring's gold shows at its top edge, over the middle of the control.
        const SDL_Rect edge = check::PixelRect(*ring.GetComponent<engine::Image>());
        // A strip 20 wide and 8 high, centred on the ring: with x = 100 and w = 80 it starts at
        // 100 + 40 - 10 = 130. More than 20 of its 160 pixels must be gold, which proves that the
        // ring is drawn and not just placed.
        EXPECT_GT(check::PixelsOf(picture, {edge.x + edge.w / 2 - 10, edge.y, 20, 8}, {255, 210, 63, 255}, 60), 20);
    }
}

// The tap after the last step ends the walk-through as it always ends: the guide points at Play
// over an undimmed screen, and the first touch after that takes it away.
TEST(WalkThroughTest, TheClosingTapLeavesThePlayStepUntilTheNextTouch) {
    MainScreenHarness game;
    game.Player().MainScreenInstructionMode = Mode::Enable;
    MainScreenManager& screen = game.Open();
    // Five taps lead to the last step and the sixth closes the walk-through.
    for (int tap = 0; tap < 6; ++tap) {
        game.h->PressButton("Canvas/InstructionPanel");
        game.h->StepSeconds(1.6);
    }
    EXPECT_FALSE(game.Showing(screen.instructionPanel));
    // Compared with the optional itself, so a missing translation counts as a mismatch here.
    EXPECT_EQ(screen.userHelpText->instructionText->text, LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::ClickPlayButton));
    // Only the component that dims the screen is off. Its object stays active, because the ring
    // and the guide are its children and would vanish with it.
    EXPECT_FALSE(screen.hiddenPanel->enabled()) << "the screen stays dimmed";
    engine::GameObject& ring = game.h->Require("Canvas/HiddenPanel/Ring", true);
    ASSERT_TRUE(ring.activeInHierarchy());
    EXPECT_TRUE(Encloses(RectOf(ring), RectOf(game.h->Require("Canvas/PlayButton"))));

    // The touch lands away from the profile, and the last check makes sure that it closes the
    // guide without opening that panel.
    game.h->TouchDownScreen({240, 700});
    game.h->TouchUpScreen({240, 700});
    EXPECT_FALSE(screen.hiddenPanel->gameObject().activeInHierarchy()) << "the guide lingers";
    // Get() comes first so that a panel reference that is not set counts as closed instead of
    // being followed.
    EXPECT_EQ(screen.parts.profilePanel.Get() && screen.parts.profilePanel->activeInHierarchy(), false);
}

}  // namespace
}  // namespace huefall::test

namespace huefall::test {
namespace {

// With the profile open (and then its name editor), each step rings the profile's own control.
TEST(WalkThroughPictureTest, InTheProfileTheRingGoesRoundTheProfilesOwnControls) {
    MainScreenHarness game;
    game.Player().MainScreenInstructionMode = Mode::Enable;
    MainScreenManager& screen = game.Open();
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas picture(480, 800);
    SceneRenderer renderer(picture.renderer(), fonts, engine::Resources::AssetsDir() / "art");
    // The tap overlay is put away and the profile opened by hand, since the steps below are
    // triggered directly instead of being tapped through.
    screen.instructionPanel->SetActive(false);
    screen.parts.profilePanel->SetActive(true);
    struct Step {
        const char* trigger;
        const char* target;
        // Separates the two uses of OpenNameEditPanel: with the editor closed the ring belongs
        // round the edit button, with it open round the entry field.
        bool editorOpen;
    };
    const Step steps[] = {
        {GameConstants::OpenCoinsHighLighting, "Canvas/ProfilePanel/Card/GoldLine", false},
        {GameConstants::OpenAvatarHighlighting, "Canvas/ProfilePanel/Card/Avatar", false},
        {GameConstants::OpenNameEditPanel, "Canvas/ProfilePanel/Card/EditName", false},
        {GameConstants::OpenInventoryHighlighter, "Canvas/ProfilePanel/Card/Inventory", false},
        {GameConstants::OpenHomeClickHighlight, "Canvas/ProfilePanel/Card/Home", false},
        {GameConstants::OpenNameEditPanel, "Canvas/NameEditorWalkThrough/Card/Entry", true},
    };
    engine::GameObject& ring = game.h->Require("Canvas/HiddenPanel/Ring", true);
    engine::GameObject& bubble = game.h->Require("Canvas/HiddenPanel/Guide/Bubble", true);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.trigger) + (step.editorOpen ? " with the editor open" : ""));
        // Set before the trigger, so that the step starts with the editor already in the state
        // that decides its target.
        screen.userNamePanel->SetActive(step.editorOpen);
        screen.userHelpText->animator->SetTrigger(step.trigger);
        game.h->StepSeconds(0.7);
        renderer.Render(engine::DisplayList::Collect(game.h->engine()));
        // The same trigger occurs twice, so the "-editor" suffix keeps the second picture from
        // overwriting the first.
        ASSERT_EQ(picture.SavePng(check::Folder(game.dir) / ("walkthrough-profile-" + std::string(step.trigger) + (step.editorOpen ? "-editor" : "") + ".png")),
                  std::nullopt);
        ASSERT_TRUE(ring.activeInHierarchy());
        const engine::Rect target = RectOf(game.h->Require(step.target));
        EXPECT_TRUE(Encloses(RectOf(ring), target));
        EXPECT_FALSE(Overlap(RectOf(bubble), target)) << "the bubble covers the control it talks about";
        EXPECT_TRUE(check::InsideFrame(*bubble.GetComponent<engine::Image>()));
    }
}

}  // namespace
}  // namespace huefall::test
