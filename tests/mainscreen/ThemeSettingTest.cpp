/*
 * Checks that ThemeSetting puts a theme's pictures on the main screen's images. The first test and
 * the last choose the theme in the player's data before Open and read the sprites afterwards; the
 * middle one calls ReplacImage on a screen already open.
 */
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "engine/ui/Image.h"
#include "flow/ThemeSetting.h"

namespace huefall::test {
namespace {

TEST(ThemeSettingTest, TheScreenOpensWithTheAppliedThemesPictures) {
    MainScreenHarness game;
    game.Player().CurrentActiveTheme = GameEnums::ThemeType::Beach;
    MainScreenManager& screen = game.Open();
    EXPECT_EQ(screen.currentMainscreenTheme, GameEnums::ThemeType::Beach);
    const ThemeSetting& theme = *ThemeSetting::Instance();
    // More than three images, so that back() is a different one from the two checked by index.
    ASSERT_GT(theme.buttonImage.size(), 3u);
    EXPECT_EQ(theme.buttonImage[0]->sprite, "mainscreen_beach");
    EXPECT_EQ(theme.buttonImage[1]->sprite, "topbar_beach");
    EXPECT_EQ(theme.buttonImage.back()->sprite, "card_beach");
}

TEST(ThemeSettingTest, AThemeWithoutAnEntryOrWithFewerPicturesLeavesTheRest) {
    MainScreenHarness game;
    game.Open();
    ThemeSetting& theme = *ThemeSetting::Instance();
    // Replaces the whole table: Space has one picture and Beach no entry. Pictures are assigned by
    // position, so Space changes image 0 and leaves "topbar_basic" on image 1, and Beach then
    // changes nothing.
    theme.startScreentheme = {Themes{GameEnums::ThemeType::Space, {"only_first"}}};
    theme.ReplacImage(GameEnums::ThemeType::Space);
    EXPECT_EQ(theme.buttonImage[0]->sprite, "only_first");
    EXPECT_EQ(theme.buttonImage[1]->sprite, "topbar_basic");
    theme.ReplacImage(GameEnums::ThemeType::Beach);
    EXPECT_EQ(theme.buttonImage[0]->sprite, "only_first");
}

}  // namespace
}  // namespace huefall::test

namespace huefall::test {
namespace {

// Every card of the screen, the dialogs' and editors' too, wears the card picture of the theme.
TEST(ThemeSettingTest, EveryCardTakesTheThemesCardPicture) {
    MainScreenHarness game;
    game.Player().CurrentActiveTheme = GameEnums::ThemeType::Space;
    game.Open();
    for (const char* path : {"Canvas/SuccessFullPanel/Picture", "Canvas/SuccessFullPanel/Episode", "Canvas/SuccessFullPanel/Alert",
                             "Canvas/NameEditor/Card", "Canvas/NameEditorWalkThrough/Card", "Canvas/LanguagePanel/IndiaPicker/Card",
                             "Canvas/LanguagePanel/WorldPicker/Card", "Canvas/ProfilePanel/Card"}) {
        SCOPED_TRACE(path);
        engine::GameObject& card = game.h->Require(path, true);
        // Fatal, since the next line reads the sprite through this pointer.
        ASSERT_NE(card.GetComponent<engine::Image>(), nullptr);
        EXPECT_EQ(card.GetComponent<engine::Image>()->sprite, "card_space");
    }
}

}  // namespace
}  // namespace huefall::test
