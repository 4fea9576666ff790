/*
 * Drives the main screen's ranks, profile, nicknames and walk-through from a MainScreenHarness.
 * The tests prepare the player's record, call Open, then press buttons by their scene path or call
 * the MainScreenManager directly, and compare the stored player data with what the widgets show.
 * Values that opening itself reads, such as the avatar and the walk-through mode, have to be set
 * before Open. Timed steps are moved on with StepSeconds.
 */
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/UIManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"
#include "text/SystemAlertMessage.h"

namespace huefall::test {
namespace {
using Mode = GameEnums::CheckStatus;

// Opening the profile turns points into ranks, and in these cases the step from rank r to r + 1
// costs 25 * (r + 1) points. With 100 points at rank 0, 25 buy rank 1 and 50 buy rank 2; the 25
// left are short of the 75 for rank 3. The cases with 24 points at rank 0 and 49 at rank 1 are one
// point short, so nothing is spent.
TEST(RankTest, PointsAreSpentRankByRank) {
    struct Case {
        int points, rank, newRank, left;
    };
    for (const Case c : {Case{100, 0, 2, 25}, Case{24, 0, 0, 24}, Case{25, 0, 1, 0}, Case{150, 0, 3, 0}, Case{74, 1, 2, 24}, Case{49, 1, 1, 49},
                         Case{75, 2, 3, 0}, Case{0, 5, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.points) + " points at rank " + std::to_string(c.rank));
        MainScreenHarness game;
        game.Player().UserGamePoints = c.points;
        game.Player().Rank = c.rank;
        MainScreenManager& screen = game.Open();
        screen.Profile(0);
        EXPECT_EQ(game.Player().Rank, c.newRank);
        EXPECT_EQ(game.Player().UserGamePoints, c.left);
        EXPECT_EQ(screen.parts.profileRank->text, std::to_string(c.newRank));
        screen.Profile(0);  // opening again changes nothing
        EXPECT_EQ(game.Player().Rank, c.newRank);
        EXPECT_EQ(game.Player().UserGamePoints, c.left);
    }
}

TEST(ProfileTest, OpeningFillsNameGoldAndAvatar) {
    MainScreenHarness game;
    game.Player().UserNickName = "Asha";
    game.Player().GoldCoins = 321;
    game.Player().Avatar = GameEnums::UserAvatar::Dude;
    MainScreenManager& screen = game.Open();
    // The top bar picture is set by opening alone, before the profile panel has been shown.
    EXPECT_EQ(screen.profileImage->sprite, screen.profieSprite[5]);
    game.h->PressButton("Canvas/TopBar/ProfileButton");
    EXPECT_TRUE(game.Showing(screen.parts.profilePanel));
    EXPECT_EQ(screen.parts.profileName->text, "Asha");
    EXPECT_EQ(screen.parts.profileGold->text, "321");
    // The avatar panel's pictures sit one child further on than their place in the sprite list:
    // Dude is sprite 5 and child 6, and Legend in the next test is sprite 4 and child 5.
    EXPECT_EQ(screen.parts.profileAvatar->sprite, screen.parts.avatarPanel->GetChild(6)->GetComponent<engine::Image>()->sprite);
}

TEST(ProfileTest, ChoosingAnAvatarStoresItAndShowsItsPictures) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    screen.SelectUserAvatar(static_cast<int>(GameEnums::UserAvatar::Legend));
    EXPECT_EQ(game.Player().Avatar, GameEnums::UserAvatar::Legend);
    EXPECT_EQ(screen.profileImage->sprite, screen.profieSprite[4]);
    EXPECT_EQ(screen.parts.profileAvatar->sprite, screen.parts.avatarPanel->GetChild(5)->GetComponent<engine::Image>()->sprite);
    // Numbers on either side of the avatar list must leave the choice made above untouched.
    for (int outside : {-1, 8, 99}) screen.SelectUserAvatar(outside);
    EXPECT_EQ(game.Player().Avatar, GameEnums::UserAvatar::Legend);
}

TEST(ProfileTest, AStoredAvatarOutsideTheListIsIgnored) {
    MainScreenHarness game;
    // The cast does not check its range, so a stored record can carry a number that names no
    // avatar. Opening then has to leave the sprite empty.
    game.Player().Avatar = static_cast<GameEnums::UserAvatar>(12);
    MainScreenManager& screen = game.Open();
    EXPECT_EQ(screen.profileImage->sprite, "");
}

// The shortest accepted name is counted in characters: Jo passes, while é is refused although it
// also takes two bytes. After a refused or empty entry the record and the profile label both read
// Player.
TEST(NickNameTest, ANameOfAnyScriptIsKeptWhole) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"नमस्ते", "नमस्ते"},                 // Hindi, three bytes a character
        {"தமிழ்செல்வி", "தமிழ்செல்வி"},       // Tamil with combining signs
        {"😀🎉", "😀🎉"},                     // two emoji, eight bytes
        {"é", "Player"},                      // one character in two bytes is too short
        {"", "Player"},
        {"Jo", "Jo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MainScreenHarness game;
        MainScreenManager& screen = game.Open();
        screen.PlayerNameEditPanel(true);
        ASSERT_TRUE(game.Showing(screen.userNamePanel));
        screen.parts.nickNameFields[1]->SetText(c.typed);
        game.h->PressButton("Canvas/NameEditor/Card/Done");
        EXPECT_EQ(game.Player().UserNickName, c.kept);
        EXPECT_EQ(screen.parts.profileName->text, c.kept);
        EXPECT_TRUE(game.Showing(screen.userNamePanel));  // the editor stays open
        EXPECT_EQ(screen.userHelpText->instructionText->text, GameManager::Instance()->SystemUiTextMessage->HomeShowText.value_or("?"));
    }
}

TEST(NickNameTest, TheEntryLimitCountsCharactersNotBytes) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    engine::InputField& field = *screen.parts.nickNameFields[1];
    // A limit of 16 bytes would cut inside the sixth character, as each takes three bytes; the 16
    // characters kept make 48 bytes.
    field.SetText("अआइईउऊऋएऐओऔकखगघङचछ");  // 18 characters, 54 bytes
    EXPECT_EQ(field.text(), "अआइईउऊऋएऐओऔकखगघङ");  // the first 16, none cut in half
}

// The mode is read while the screen opens. It decides whether the overlay and the hidden panel
// show, and whether entry 0 or entry 1 of the name editors becomes userNamePanel.
TEST(WalkThroughTest, TheScreenOpensWithTheWalkThroughOrWithoutIt) {
    MainScreenHarness game;
    game.Player().MainScreenInstructionMode = Mode::Enable;
    MainScreenManager& screen = game.Open();
    EXPECT_TRUE(game.Showing(screen.instructionPanel));
    EXPECT_TRUE(screen.hiddenPanel->gameObject().activeSelf());
    EXPECT_EQ(screen.userNamePanel, screen.userNameEditPanel[0]);
    EXPECT_EQ(screen.userHelpText->instructionText->text, LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::ClickPlayButton));

    game.Player().MainScreenInstructionMode = Mode::Disable;
    MainScreenManager& after = game.Open();
    EXPECT_FALSE(game.Showing(after.instructionPanel));
    EXPECT_FALSE(after.hiddenPanel->gameObject().activeSelf());
    EXPECT_EQ(after.userNamePanel, after.userNameEditPanel[1]);
}

// Opening shows the click-Play text first. The next five taps show the texts in the order of the
// expected array, each locking the button until its animation is over, and the sixth tap closes
// the overlay.
TEST(WalkThroughTest, TapsRunEveryStepAndThenCloseTheOverlay) {
    MainScreenHarness game;
    game.Player().MainScreenInstructionMode = Mode::Enable;
    MainScreenManager& screen = game.Open();
    const SystemAlertMessage& texts = *GameManager::Instance()->SystemUiTextMessage;
    const std::optional<std::string> expected[] = {texts.CoinShowingText, texts.AvatarShowingText, texts.EditnameShowingText,
                                                   texts.InventoryShowText, texts.HomeShowText};
    engine::Button& tap = *screen.parts.instructionButton;
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        game.h->PressButton("Canvas/InstructionPanel");
        EXPECT_FALSE(tap.interactable);
        EXPECT_EQ(screen.userHelpText->instructionText->text, expected[step].value_or("?"));
        // Called directly instead of through the button, so the method has to turn the call down
        // by itself.
        screen.PlayNextAnimation();  // a tap while the step plays does nothing
        EXPECT_EQ(screen.userHelpText->instructionText->text, expected[step].value_or("?"));
        game.h->StepSeconds(1.6);
        EXPECT_TRUE(tap.interactable);
        // The animation played on opening counts as one, so step 0 ends at 2 and step 4 at 6. A
        // play started by the ignored tap would show up here as a higher count.
        EXPECT_EQ(screen.userHelpText->AnimationPlayedCount(), step + 2);
    }
    game.h->PressButton("Canvas/InstructionPanel");
    EXPECT_FALSE(game.Showing(screen.instructionPanel));
}

TEST(WalkThroughTest, TheProfileButtonLeadsIntoTheProfileIntroduction) {
    MainScreenHarness game;
    game.Player().MainScreenInstructionMode = Mode::Enable;
    MainScreenManager& screen = game.Open();
    game.Player().MainScreenInstructionMode = Mode::Enable;  // the click-Play step ended it; run it again
    // Locked by hand, so that finding it unlocked after 2.6 seconds shows that Profile(1) started
    // the introduction and let it finish.
    screen.parts.instructionButton->interactable = false;
    screen.Profile(1);
    EXPECT_FALSE(game.Showing(screen.instructionPanel));
    game.h->StepSeconds(2.6);
    EXPECT_TRUE(screen.parts.instructionButton->interactable);

    game.Player().MainScreenInstructionMode = Mode::Disable;
    // Shown by hand, because the check below needs a visible panel that Profile(1) could have
    // closed.
    screen.instructionPanel->SetActive(true);
    screen.Profile(1);
    EXPECT_TRUE(game.Showing(screen.instructionPanel));  // after the walk-through it only fills the profile
}

}  // namespace
}  // namespace huefall::test
