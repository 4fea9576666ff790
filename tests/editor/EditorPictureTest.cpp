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

}  // namespace
}  // namespace huefall
