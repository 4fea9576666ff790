/*
 * Checks the main screen's layout by its rects, then draws the home view and six panels to PNGs
 * through the real renderer. The layout test needs no drawing and looks at world rects alone. The
 * picture test remembers the colour in the middle of the Play button and then switches one panel
 * on at a time, expecting another colour near that spot as proof that the panel covers the home
 * view.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MainScreenFixture.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Graphic.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "text/GameFonts.h"

namespace huefall::test {
namespace {

// Every picture and label of the screen, shown or not, lies inside the 480 x 800 frame.
TEST(MainScreenLayoutTest, EveryElementLiesInsideTheReferenceFrame) {
    MainScreenHarness game;
    game.Open();
    engine::GameObject& canvas = game.h->Require("Canvas");
    // True takes in inactive objects, so closed panels are measured as well.
    const auto graphics = canvas.GetComponentsInChildren<engine::Graphic>(true);
    // Keeps the loop from passing on an empty or half-built canvas.
    ASSERT_GT(graphics.size(), 300u);
    for (engine::Graphic* graphic : graphics) {
        const engine::Rect r = graphic->WorldRect();
        // Half a pixel of slack on each side absorbs float rounding in the rects.
        const bool inside = r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= 480.5f && r.yMax() <= 800.5f;
        EXPECT_TRUE(inside) << graphic->gameObject().name << " under " << graphic->gameObject().parent()->name << " at " << r.x << ","
                            << r.y << " " << r.width << "x" << r.height;
    }
}

// Draws the home view and, one at a time, each panel, into PNGs named after them; with
// HUEFALL_PICTURES set they are kept in that folder for a look.
TEST(MainScreenPictureTest, TheHomeViewAndThePanelsDraw) {
    MainScreenHarness game;
    game.Player().Theme->at(1)->ThemeStatus = GameEnums::ProgressStatus::Unlocked;
    MainScreenManager& screen = game.Open();
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas picture(480, 800);
    SceneRenderer renderer(picture.renderer(), fonts);
    const char* keep = std::getenv("HUEFALL_PICTURES");
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : game.dir;
    auto draw = [&](const std::string& name) {
        game.h->Step();
        renderer.Render(engine::DisplayList::Collect(game.h->engine()));
        ASSERT_EQ(picture.SavePng(folder / (name + ".png")), std::nullopt);
    };
    draw("home");
    const SDL_Color play = picture.PixelAt(240, 410);  // the Play button's centre
    // More green than red shows that the sample really hit the button; the panel checks below are
    // worthless against a wrong reference colour.
    EXPECT_GT(play.g, play.r);
    struct Shown {
        const char* name;
        engine::Handle<engine::GameObject> panel;
    };
    screen.Map(true);
    screen.Episode("0");
    for (const Shown& shown : {Shown{"map", screen.parts.mapPanel}, Shown{"levels", screen.parts.levelPanel},
                               Shown{"shop", screen.parts.shopPanel}, Shown{"settings", screen.parts.settingsPanel},
                               Shown{"profile", screen.parts.profilePanel}, Shown{"themes", screen.parts.themePanel}}) {
        shown.panel->SetActive(true);
        draw(shown.name);
        const SDL_Color centre = picture.PixelAt(240, 400);
        // SDL_Color has no comparison of its own, so the three channels are tied together, leaving
        // alpha out.
        EXPECT_NE(std::tie(centre.r, centre.g, centre.b), std::tie(play.r, play.g, play.b)) << shown.name << " does not cover the home view";
        // Switched off again before the next turn, or a panel that fails to draw could pass on the
        // one left open.
        shown.panel->SetActive(false);
    }
}

}  // namespace
}  // namespace huefall::test
