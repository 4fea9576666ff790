/*
 * Opens the real main screen, renders it into an offscreen 480 x 800 picture and checks it by
 * counting or sampling pixels of known colours at the rects of named objects. A drawing test first
 * sets the player's records and prefs, then opens the screen, presses its way to a panel and calls
 * Draw, and reads pixels last, because a reading shows the state of the latest Draw. The theme
 * test runs the same steps once per theme. The packing test looks at sprite names and the label
 * test at font measurements, so neither reads the picture, and the label test builds a harness of
 * its own for each language.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/ThemeSetting.h"
#include "level/LevelMarkers.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "render/SvgRaster.h"
#include "support/PictureChecks.h"
#include "text/FontSlots.h"
#include "text/GameFonts.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {
namespace check = picture_check;
using Language = GameEnums::Language;
using Theme = GameEnums::ThemeType;

// Draws the main screen with the packed pictures and keeps each PNG.
class MainScreenLookTest : public ::testing::Test {
protected:
    // Members are built before SetUp runs, so the renderer is handed the font object while it is
    // still unloaded; this fills it before the first Draw.
    void SetUp() override { fonts.Load(); }
    void Draw(const std::string& name) {
        // A frame is stepped first, so that what the last press or record change set going can
        // reach the display list collected next.
        game.h->Step();
        renderer.Render(engine::DisplayList::Collect(game.h->engine()));
        // SavePng gives an error text or nothing, so nullopt means the file was written. A failed
        // ASSERT leaves Draw alone; the calling test carries on.
        ASSERT_EQ(picture.SavePng(check::Folder(game.dir) / (name + ".png")), std::nullopt);
    }
    // The object at the path must carry a Graphic, as its component is dereferenced directly.
    SDL_Rect RectOf(const std::string& path) const { return check::PixelRect(*game.h->Require(path).GetComponent<engine::Graphic>()); }
    // Counts what ended up inside the object's rect, including children and things drawn over it.
    // Checks that expect zero pass a tighter tolerance than the default 30, so that a merely
    // similar colour does not count.
    int PixelsOf(const std::string& path, SDL_Color colour, int tolerance = 30) const {
        return check::PixelsOf(picture, RectOf(path), colour, tolerance);
    }

    // The order of these members matters: the renderer's initialiser uses the fonts and the
    // picture, so both must be declared before it, and it is destroyed before them.
    MainScreenHarness game;
    GameFonts fonts;
    OffscreenCanvas picture{480, 800};
    SceneRenderer renderer{picture.renderer(), fonts, engine::Resources::AssetsDir() / "art"};
};

// The two golds differ by just 5, 15 and 1 in red, green and blue, so at a tolerance of 30 a star
// can pass for a lock. Checks that must tell them apart use 12.
const SDL_Color kLockGold{242, 182, 50, 255};
const SDL_Color kStarGold{247, 197, 49, 255};

// A locked button shows its lock, an open one its number on the open tile, a won one its best
// win's stars lit over the three slots.
TEST_F(MainScreenLookTest, LevelButtonsShowTheirLockNumberAndStars) {
    // Levels 0 and 1 are won and 2 is open. The others keep their loaded status, which the checks
    // below expect to be locked for 3, 17 and 39.
    game.LevelAt(0, 0).LevelStatus = Status::Completed;
    game.LevelAt(0, 1).LevelStatus = Status::Completed;
    game.LevelAt(0, 2).LevelStatus = Status::Unlocked;
    // The stars come from these prefs and not from the level's record, so a won level needs both
    // its status and its marker set before the screen opens.
    engine::Prefs::SetInt(LevelMarkerKey(GameConstants::BestStarsLevel, 0, 0), 3);
    engine::Prefs::SetInt(LevelMarkerKey(GameConstants::BestStarsLevel, 0, 1), 1);
    game.Open();
    game.h->PressButton("Canvas/MapButton");
    game.h->PressButton("Canvas/MapPanel/Card/Episode0");
    Draw("level-buttons");
    const std::string level = "Canvas/LevelPanel/Card/Level";
    // Indices count from zero while the player sees them from one: 3 is the neighbour straight
    // after the open level, shown as number 4.
    for (int locked : {3, 17, 39}) {
        EXPECT_GT(PixelsOf(level + std::to_string(locked) + "/Lock", kLockGold), 150) << "level " << locked << " shows no lock";
        EXPECT_EQ(PixelsOf(level + std::to_string(locked), kStarGold, 12), 0) << "locked level " << locked << " shows stars";
    }
    EXPECT_EQ(PixelsOf(level + "2/Content", kLockGold, 20), 0) << "the open level 3 shows a lock";
    EXPECT_GT(PixelsOf(level + "2/Content/Number", {255, 255, 255, 255}), 20) << "the open level 3 shows no number";
    struct Won {
        int level;
        int lit;
    };
    for (const Won& won : {Won{0, 3}, Won{1, 1}}) {
        for (int s = 0; s < 3; ++s) {
            const SDL_Rect star = RectOf(level + std::to_string(won.level) + "/Content/Stars");
            // Cuts the star strip into three equal slots and insets each by 3 pixels to keep a
            // neighbour's edge out. A strip 60 wide gives slots starting at 3, 23 and 43, each 14
            // wide.
            const SDL_Rect slot{star.x + s * star.w / 3 + 3, star.y + 3, star.w / 3 - 6, star.h - 6};
            const int gold = check::PixelsOf(picture, slot, kStarGold, 40);
            // Checks both directions: a lit star needs more than 15 gold pixels and an unlit one
            // must have at most 15. For level 1 with one star, slot 0 must pass the mark while
            // slots 1 and 2 must not.
            EXPECT_EQ(gold > 15, s < won.lit) << "level " << won.level + 1 << " star " << s << ": " << gold << " gold pixels";
        }
    }
}

// The episode map: the open episode's card with its number, the locked ones under their lock.
TEST_F(MainScreenLookTest, TheMapShowsOpenAndLockedEpisodes) {
    // No status is set here, so the loaded records themselves must leave episode 0 open and
    // episodes 1 to 3 locked.
    game.Open();
    game.h->PressButton("Canvas/MapButton");
    Draw("episode-map");
    const std::string card = "Canvas/MapPanel/Card/Episode";
    EXPECT_GT(PixelsOf(card + "0/Label", {255, 255, 255, 255}), 100) << "the first episode shows no number";
    EXPECT_EQ(PixelsOf(card + "0", kLockGold, 12), 0) << "the open episode shows a lock";
    for (int e = 1; e < 4; ++e) EXPECT_GT(PixelsOf(card + std::to_string(e), kLockGold, 12), 300) << "episode " << e + 1 << " shows no lock";
}

// The expected colours of one theme. Each is compared with a single pixel, so the sampled spot has
// to be free of pictures and text.
struct ThemeLook {
    Theme theme;
    SDL_Color background;  // at the foot of the screen
    SDL_Color bar;         // in the top bar, clear of its buttons
    SDL_Color card;        // inside a panel's card
};

// Takes WithParamInterface rather than TestWithParam, because the drawing fixture already derives
// from Test and a second Test base would clash.
class MainScreenThemeTest : public MainScreenLookTest, public ::testing::WithParamInterface<ThemeLook> {};

TEST_P(MainScreenThemeTest, BackgroundBarAndCardsFollowTheTheme) {
    const ThemeLook& look = GetParam();
    // Set before Open(), so the screen comes up in this theme without a press in the theme panel.
    game.Player().CurrentActiveTheme = look.theme;
    MainScreenManager& screen = game.Open();
    Draw("home-" + std::string(EnumName(look.theme)));
    // Picture rows count from the top, so y = 795 lies five rows above the foot of the 800-row
    // picture.
    EXPECT_TRUE(check::Near(picture.PixelAt(140, 795), look.background, 40)) << "background";
    EXPECT_TRUE(check::Near(picture.PixelAt(14, 80), look.bar, 40)) << "bar";
    screen.parts.settingsPanel->SetActive(true);
    Draw("settings-" + std::string(EnumName(look.theme)));
    const SDL_Rect card = RectOf("Canvas/SettingsPanel/Card");
    EXPECT_TRUE(check::Near(picture.PixelAt(card.x + 30, card.y + card.h - 60), look.card, 30)) << "card";
}

// The generator names each run after its theme; gtest needs these names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Themes, MainScreenThemeTest,
                         ::testing::Values(ThemeLook{Theme::Basic, {255, 244, 226, 255}, {38, 64, 125, 255}, {255, 255, 255, 255}},
                                           ThemeLook{Theme::Space, {53, 32, 95, 255}, {20, 15, 61, 255}, {241, 238, 255, 255}},
                                           ThemeLook{Theme::Beach, {241, 207, 134, 255}, {15, 127, 165, 255}, {255, 249, 234, 255}}),
                         [](const auto& info) { return std::string(EnumName(info.param.theme)); });

// Every picture of the home view, the map and the level panel, in any theme, is packed and draws.
TEST_F(MainScreenLookTest, EveryPictureOfTheHomeViewAndMapIsPacked) {
    game.Open();
    std::set<std::string> names;
    for (const char* root : {"Canvas/Background", "Canvas/TopBar", "Canvas/Title", "Canvas/MapButton", "Canvas/PlayButton",
                             "Canvas/ThemesButton", "Canvas/InventoryButton", "Canvas/ShieldButton", "Canvas/CoinsButton",
                             "Canvas/MapPanel", "Canvas/LevelPanel"}) {
        // Both true arguments take in inactive objects, since no panel has been opened here and
        // their pictures would otherwise be missed.
        for (auto* image : game.h->Require(root, true).GetComponentsInChildren<engine::Image>(true)) {
            if (!image->sprite.empty()) names.insert(image->sprite);
        }
    }
    // The scene holds the sprites of the theme in use; those of the other themes have to be added
    // from the theme setting.
    const ThemeSetting* themes = ThemeSetting::Instance();
    ASSERT_TRUE(themes);
    for (const Themes& theme : themes->startScreentheme) names.insert(theme.spriteImage.begin(), theme.spriteImage.end());
    std::erase_if(names, [](const std::string& name) { return name.starts_with("avatar_"); });  // the profile's own set
    // Guards the loop below, which would pass without checking anything if no names had been
    // gathered.
    EXPECT_GT(names.size(), 15u);
    for (const std::string& name : names) {
        std::string why;
        // A 32 x 32 raster is enough to show that the file is there and can be drawn; the reason
        // for a failure comes back in why.
        EXPECT_TRUE(RasteriseSvg(engine::Resources::AssetsDir() / "art" / (name + ".svg"), 32, 32, why)) << name << ": " << why;
    }
}

class HomeLabelFitTest : public ::testing::TestWithParam<Language> {};

// No word of the home view runs past its button, whatever the language.
TEST_P(HomeLabelFitTest, EveryLabelFitsItsButton) {
    MainScreenHarness game;
    MainScreenManager& screen = game.Open();
    GameFonts fonts;
    fonts.Load();
    // Language and font are changed together before the texts are refreshed, because each label is
    // then measured in the font it names.
    LocalisationSystem::language = GetParam();
    GameManager::Instance()->LoadedFontAsset = std::string(FontSlots::Get(FontSlots::ForLanguage(GetParam())).name);
    screen.UpdateButtonAndPanelText();
    for (const char* path : {"Canvas/TopBar/ShopButton/Text", "Canvas/TopBar/SettingsButton/Text", "Canvas/MapButton/Text",
                             "Canvas/PlayButton/Text", "Canvas/ThemesButton/Text", "Canvas/InventoryButton/Text",
                             "Canvas/ShieldButton/Text", "Canvas/CoinsButton/Text", "Canvas/MapPanel/Card/Title",
                             "Canvas/LevelPanel/Card/Title"}) {
        const auto& label = *game.h->Require(path, true).GetComponent<engine::Text>();
        const auto font = fonts.Find(label.font);
        ASSERT_TRUE(font) << label.font;
        ASSERT_FALSE(label.text.empty()) << path;
        std::string longest;
        // A wrap width of 1 leaves no room for two words on a line, so the lines come back as
        // single words and the widest of them is kept.
        for (const std::string& word : font->WrapLines(label.text, label.fontSize, 1)) {
            if (font->Width(word, label.fontSize) > font->Width(longest, label.fontSize)) longest = word;
        }
        const SDL_Rect box = check::PixelRect(label);
        EXPECT_LE(font->Width(longest, label.fontSize), box.w) << path << " \"" << label.text << "\"";
        // Nor do its lines, wrapped at its width, run past its top and bottom.
        const int lines = static_cast<int>(font->WrapLines(label.text, label.fontSize, box.w).size());
        // The height is one full line plus a spaced step for each further line. With a line height
        // of 20, a spacing of 1.2 and three lines that is 24 * 2 + 20 = 68.
        const int tall = font->LineHeight(label.fontSize);
        EXPECT_LE(static_cast<int>(std::lround(tall * label.lineSpacing)) * (lines - 1) + tall, box.h)
            << path << " \"" << label.text << "\" takes " << lines << " lines";
    }
    // The language is static and would carry over into later tests in the same process.
    LocalisationSystem::language = Language::English;
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeLabelFitTest,
                         ::testing::Values(Language::English, Language::Hindi, Language::Telugu, Language::Tamil, Language::Kannada,
                                           Language::Bengali, Language::Malayalam, Language::Marathi, Language::Gujrati,
                                           Language::Portuguese, Language::Spanish),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace huefall::test
