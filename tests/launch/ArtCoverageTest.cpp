/*
 * Checks that the pictures the game names have an SVG file that draws something visible. The names
 * are gathered from built game content where possible: level templates are instantiated, the main
 * screen is built and a level is opened, and their sprite names are collected into sets. Symbols,
 * boosters and other interface pictures come from a list written out here. Each name then goes to
 * one helper that rasterises the file and measures how much of it is solid. The engine harness has
 * to exist before any objects are built.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/EngineHarness.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "launch/LevelScreen.h"
#include "level/Ball.h"
#include "level/GamePlayScreenManager.h"
#include "level/PrefabLoading.h"
#include "mainscreen/MainScreenManager.h"
#include "render/SvgRaster.h"
#include "scenes/LevelTemplates.h"
#include "scenes/MainScreenScene.h"
#include "scenes/Palette.h"
#include "support/ArtTestSupport.h"

namespace huefall {
namespace {

// The share of a picture's pixels that are not transparent.
double Coverage(const SDL_Surface& s) {
    int solid = 0;
    for (int y = 0; y < s.h; ++y) {
        // The pitch is in bytes, so it is divided by 4 to index 32-bit pixels. The top byte is
        // read as alpha, which holds only for a surface with alpha in its highest bits. A pixel
        // counts from alpha 129 up, so faint shading adds nothing.
        for (int x = 0; x < s.w; ++x) solid += (static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x] >> 24) > 128;
    }
    return static_cast<double>(solid) / (s.w * s.h);
}

// The fatal assertion returns from this helper only, so a caller's loop goes on and one run
// reports every bad picture.
void ExpectDrawable(const std::string& name) {
    std::string why;
    SdlSurfacePtr picture = RasteriseSvg(art_test::ArtFolder() / (name + ".svg"), 64, 64, why);
    ASSERT_TRUE(picture) << name << ": " << why;
    // At 64 x 64 there are 4096 pixels and 5 percent is 204.8, so at least 205 must be solid. This
    // catches a file that loads but comes out blank.
    EXPECT_GT(Coverage(*picture), 0.05) << name << " draws next to nothing";
}

// Every picture a placed object of any theme can show.
std::set<std::string> LevelPictureNames() {
    PrefabLoading resources;
    FillPrefabLoading(resources);
    // These are pointers into the resources above, so the resources must stay alive and their
    // lists unchanged while the pointers are in use.
    std::vector<const engine::Template*> all{&resources.inloaderPipe, &resources.outLoaderPipe, &resources.movingRigidBar};
    for (const auto* list : {&resources.basicBucketList, &resources.spaceBucketList, &resources.beachBucketList,
                             &resources.colorFilterList, &resources.backGroundList, &resources.gearList, &resources.ballList,
                             &resources.loaderPipe}) {
        for (const engine::Template& t : *list) all.push_back(&t);
    }
    std::set<std::string> names(resources.levelBackground.begin(), resources.levelBackground.end());
    for (const engine::Template* t : all) {
        // Sprites are read from a placed copy, so what gets checked is what the components hold
        // once an object really exists.
        engine::GameObject* placed = engine::Instantiate(*t, engine::Vector3{});
        for (auto* r : placed->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            // An empty name means the renderer shows no picture. Kept in the set, it would send
            // the helper looking for a file called just ".svg".
            if (!r->sprite.empty()) names.insert(r->sprite);
        }
        // A ball carries a list of further images besides the one its renderer shows now, so these
        // are added separately.
        if (auto* ball = placed->GetComponent<Ball>()) names.insert(ball->ballImage.begin(), ball->ballImage.end());
    }
    // These names are put together from the theme's word and are added for each of the three
    // themes. The set drops any already there.
    for (auto theme : {GameEnums::ThemeType::Basic, GameEnums::ThemeType::Space, GameEnums::ThemeType::Beach}) {
        names.insert("background_" + ThemeWord(theme));
    }
    return names;
}

TEST(ArtCoverage, EveryPictureALevelNamesExistsAndDraws) {
    engine::EngineHarness h;
    const std::set<std::string> names = LevelPictureNames();
    // A floor on the count, since a collection that came back nearly empty would otherwise pass
    // with hardly anything checked.
    ASSERT_GT(names.size(), 60u);  // nine balls, 27 buckets, filters, gears, pipes, frames...
    for (const std::string& name : names) ExpectDrawable(name);
}

TEST(ArtCoverage, EveryColourHasASymbolAndTheInterfaceItsPictures) {
    const char* names[] = {"symbol_basic", "symbol_red", "symbol_yellow", "symbol_green", "symbol_blue", "symbol_magenta",
                           "symbol_cyan", "symbol_black", "symbol_orange", "coin", "star", "star_empty", "stars", "lock",
                           "tick", "guide_figure", "guide_hand", "guide_bubble", "fillme_bubble", "icon",
                           "booster_glue", "booster_bar_coater", "booster_colour_changer", "booster_double_target",
                           "booster_negative_guard", "booster_shield", "booster_time_capsule", "booster_extra_lines",
                           "booster_undo", "booster_line_clearer", "booster_filters", "booster_slow_motion",
                           "booster_fast_motion", "booster_trophy", "booster_hint", "clock", "home", "points", "quit",
                           "restart", "resume", "spark", "tutorial_first_line", "guide_card", "shield_glow"};
    for (const char* name : names) ExpectDrawable(name);
}

// Every picture the main screen's panels show, whether or not they are open, and the pictures
// the purchase dialogs, the avatar and the themes put on them.
std::set<std::string> PanelPictureNames(engine::EngineHarness& h) {
    BuildMainScreen(h.engine());
    std::set<std::string> names;
    // The manager's lists hold pictures that panels may not show yet. Without a manager they are
    // left out, and the panels are still searched.
    if (const MainScreenManager* screen = MainScreenManager::Instance()) {
        for (const auto* list : {&screen->boosterSprite, &screen->themeSprite, &screen->profieSprite}) names.insert(list->begin(), list->end());
    }
    for (const char* panel : {"ShopPanel", "ThemePanel", "InventoryPanel", "ShieldPanel", "OfflineEarningsPanel", "SuccessFullPanel",
                              "SettingsPanel", "HowToPlayPanel", "LanguagePanel", "ProfilePanel", "AvatarPanel", "NameEditor",
                              "NameEditorWalkThrough"}) {
        engine::GameObject* root = h.Find(std::string("Canvas/") + panel, true);
        // This function returns a value, so gtest's fatal assertions cannot be used in it. A
        // missing panel is reported and skipped, and the other panels are still collected.
        EXPECT_NE(root, nullptr) << panel;
        if (!root) continue;
        for (auto* image : root->GetComponentsInChildren<engine::Image>(true)) {
            if (!image->sprite.empty()) names.insert(image->sprite);
        }
    }
    for (auto theme : {GameEnums::ThemeType::Basic, GameEnums::ThemeType::Space, GameEnums::ThemeType::Beach}) {
        names.insert("card_" + ThemeWord(theme));  // the themed card behind every panel
    }
    return names;
}

TEST(ArtCoverage, EveryPictureTheMainScreenPanelsShowExistsAndDraws) {
    engine::EngineHarness h;
    h.engine().MakeCurrent();
    const std::set<std::string> names = PanelPictureNames(h);
    // A sample of names that must have been collected. Without it, a source that silently gave
    // nothing would go unnoticed, as the loop below tests only what is in the set.
    for (const char* expected : {"avatar_7", "theme_beach", "howto_5", "switch_on", "switch_off", "slider_knob", "booster_time_capsule"}) {
        EXPECT_TRUE(names.contains(expected)) << expected;
    }
    for (const std::string& name : names) ExpectDrawable(name);
}

// Every picture the level screen's guide can show in its picture slot.
TEST(ArtCoverage, EveryGuidePictureExistsAndDraws) {
    engine::EngineHarness h;
    // An empty optional means the level opened. The assertion is fatal because the manager and its
    // list are read right after it.
    ASSERT_EQ(LevelScreen::Open(h.engine(), {0, 0}), std::nullopt);
    const GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    ASSERT_NE(screen, nullptr);
    // The minimum keeps the loop from passing on an empty or shortened list. Entries are not
    // filtered, so an empty name among them fails too.
    ASSERT_GE(screen->objectSprite.size(), 21u);
    for (const std::string& name : screen->objectSprite) ExpectDrawable(name);
}

}  // namespace
}  // namespace huefall
