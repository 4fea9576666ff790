/*
 * Opens a level for a player with a given theme and checks the result twice: by the sprite names
 * in the display list and by the pixels drawn from that list. The theme gets in through a saved
 * profile, which must be stored before the level screen opens. The same display list is then
 * rendered to an offscreen canvas and compared at a few bare spots with the theme's own background
 * picture. The cases run once for each theme in the table at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "engine/EngineHarness.h"
#include "engine/GameObject.h"
#include "engine/MemoryPrefs.h"
#include "engine/input/Screen.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SpriteRenderer.h"
#include "launch/LevelScreen.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "render/SvgRaster.h"
#include "support/ArtTestSupport.h"
#include "text/GameFonts.h"

namespace huefall {
namespace {
using Theme = GameEnums::ThemeType;

struct ThemeCase {
    Theme theme;
    // The part of the picture names that tells themes apart: "space" gives background_space and
    // bucket_space_ followed by the rest. It also names the test and the kept picture.
    const char* word;
};

class ThemedLevel : public ::testing::TestWithParam<ThemeCase> {};

// The level screen of a player with the theme: its background and buckets are the theme's, and
// where nothing stands the screen shows the theme's background picture.
TEST_P(ThemedLevel, TheLevelShowsTheThemesBackgroundAndBuckets) {
    // Prefs held in memory give each theme a clean profile and leave nothing on disk.
    engine::EngineHarness h(1, std::make_shared<engine::MemoryPrefs>());
    engine::Screen::SetResolution(480, 800);
    auto profile = DataLoadSaveManager<UserDataModel>().Load(GameConstants::DefaultUserDataModel).record;
    ASSERT_TRUE(profile);
    // The default profile serves as the base, so the theme is the one thing changed. It is saved
    // under the player's own key, not back over the default.
    profile->CurrentActiveTheme = GetParam().theme;
    ASSERT_EQ(DataLoadSaveManager<UserDataModel>().Save(*profile, GameConstants::UserDataModelState), std::nullopt);
    ASSERT_EQ(LevelScreen::Open(h.engine(), {0, 3}), std::nullopt);
    h.Step(30);

    const std::string word = GetParam().word;
    int buckets = 0;
    bool background = false;
    engine::DisplayList list = engine::DisplayList::Collect(h.engine());
    // Only the list loses its interface entries; the scene itself is untouched. The world entries
    // still point to objects in the harness, which must stay alive until the list is rendered.
    list.ui.clear();  // the opening panel dims the world
    for (const engine::Renderer* r : list.world) {
        auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(r);
        // The world list can hold renderers that are not sprites and so have no picture name to
        // compare.
        if (!sprite) continue;
        background = background || sprite->sprite == "background_" + word;
        // The comparison adds 1 for each match. The closing underscore makes the theme's word
        // match as a whole.
        buckets += sprite->sprite.starts_with("bucket_" + word + "_");
        // Fails on a background of another theme even when the right one is there too, which the
        // flag above would not notice.
        EXPECT_FALSE(sprite->sprite.starts_with("background_") && sprite->sprite != "background_" + word) << sprite->sprite;
    }
    EXPECT_TRUE(background);
    EXPECT_EQ(buckets, 2);

    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas canvas(480, 800);
    SceneRenderer renderer(canvas.renderer(), fonts, art_test::ArtFolder());
    renderer.Render(list);
    art_test::KeepPicture(canvas, "level-" + word);
    std::string why;
    // Rasterised at the canvas size, so a point in one picture is the same point in the other.
    SdlSurfacePtr own = RasteriseSvg(art_test::ArtFolder() / ("background_" + word + ".svg"), 480, 800, why);
    ASSERT_TRUE(own) << why;
    OffscreenCanvas reference(480, 800);
    TexturePtr texture(SDL_CreateTextureFromSurface(reference.renderer(), own.get()));
    SDL_RenderCopy(reference.renderer(), texture.get(), nullptr, nullptr);
    // The corners and the bottom middle, where this level has nothing.
    for (auto [x, y] : {std::pair{20, 20}, {460, 20}, {20, 790}, {240, 790}}) {
        // A small colour distance is let through, as the two backgrounds are drawn by different
        // routes and need not agree to the last bit.
        EXPECT_LE(art_test::Distance(canvas.PixelAt(x, y), reference.PixelAt(x, y)), 6) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemedLevel,
                         ::testing::Values(ThemeCase{Theme::Basic, "basic"}, ThemeCase{Theme::Space, "space"},
                                           ThemeCase{Theme::Beach, "beach"}),
                         [](const auto& info) { return std::string(info.param.word); });

}  // namespace
}  // namespace huefall
