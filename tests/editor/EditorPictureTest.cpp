#include <gtest/gtest.h>

#include "editor/CatalogueFile.h"
#include "editor/EditorController.h"
#include "editor/EditorScene.h"
#include "editor/LevelDocument.h"
#include "engine/EngineHarness.h"
#include "engine/render/DisplayList.h"
#include "frontend/VideoDriver.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "text/GameFonts.h"

namespace huefall {
namespace {

// The editor screen as the renderer draws it: a marker sits where its object is in the world.
TEST(EditorPicture, TheMarkersAreDrawnAtTheirObjectsInTheirColours) {
    VideoDriver::UseOffscreen();
    const LevelId slot{0, 3};
    LevelDocument document(*CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), slot), slot, "unused.json");
    engine::EngineHarness h;
    EditorScene::Build(h.engine(), document);
    h.Step(2);
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas canvas{480, 800};
    SceneRenderer renderer{canvas.renderer(), fonts};
    renderer.Render(engine::DisplayList::Collect(h.engine()));
    if (const char* keep = std::getenv("HUEFALL_KEEP_PICTURE")) canvas.SavePng(keep);

    // Object 3 of 0:3: the green bucket at (-1.9, -3.4), drawn 80 pixels a unit from the centre;
    // probed beside its number label.
    const SDL_Color green = canvas.PixelAt(240 - 152 - 20, 400 + 272 + 14);
    EXPECT_GT(green.g, 150);
    EXPECT_LT(green.r, 80);
    // Spawner 1: colour 3 (green) at (0, 3).
    const SDL_Color spawner = canvas.PixelAt(240 + 7, 400 - 240 + 7);
    EXPECT_GT(spawner.g, 150);
    EXPECT_LT(spawner.b, 80);
}

// A status said over a marker reads on its own strip: the marker does not show through the line.
TEST(EditorPicture, TheStatusLineIsDrawnOverTheMarkers) {
    VideoDriver::UseOffscreen();
    const LevelId slot{0, 3};
    LevelDocument document(*CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), slot), slot, "unused.json");
    engine::EngineHarness h;
    EditorController& editor = EditorScene::Build(h.engine(), document);
    editor.Say("Played 0:3.");
    h.Step(2);
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas canvas{480, 800};
    SceneRenderer renderer{canvas.renderer(), fonts};
    renderer.Render(engine::DisplayList::Collect(h.engine()));
    // Objects 0 and 1 of 0:3 are light squares at (-0.7, 3.4) and (0.7, 3.4): pixels (184, 128),
    // (296, 128), inside the status line's band (y 96..136). Their left edge, clear of the text:
    for (const int x : {170, 282}) {
        const SDL_Color c = canvas.PixelAt(x, 134);
        EXPECT_LT(c.r + c.g + c.b, 200) << x << ": a light marker shows through the status line";
    }
    // Further down the same squares show as before.
    const SDL_Color below = canvas.PixelAt(172, 202);
    EXPECT_GT(below.r + below.g + below.b, 500);
}

}  // namespace
}  // namespace huefall
