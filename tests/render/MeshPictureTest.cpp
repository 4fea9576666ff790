#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "render/MeshPicture.h"
#include "render/OffscreenCanvas.h"
#include "render/PolylineMesh.h"
#include "render/ShapeDrawer.h"

namespace huefall {
namespace {

struct Case {
    const char* name;
    std::vector<SDL_FPoint> points;
    float width;
    bool loop;
    SDL_Color color;
    SDL_Color paper;
};

void Paint(OffscreenCanvas& canvas, SDL_Color paper) {
    SDL_SetRenderDrawBlendMode(canvas.renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(canvas.renderer(), paper.r, paper.g, paper.b, 255);
    SDL_RenderClear(canvas.renderer());
}

// The largest difference of any channel of any pixel between the mesh drawn directly and from its
// picture.
int LargestDifference(const Case& c) {
    const std::vector<SDL_Vertex> mesh = PolylineMesh::Build(c.points, c.width, c.width, c.loop, c.color);
    OffscreenCanvas direct(200, 160), copied(200, 160);
    Paint(direct, c.paper);
    Paint(copied, c.paper);
    ShapeDrawer(direct.renderer()).Draw(mesh);
    const MeshPicture picture = MeshPicture::Make(copied.renderer(), mesh, c.color);
    EXPECT_TRUE(picture.ok()) << c.name;
    picture.Draw(copied.renderer());
    int worst = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 200; ++x) {
            const SDL_Color a = direct.PixelAt(x, y), b = copied.PixelAt(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    return worst;
}

// A line drawn from its picture looks as the line drawn directly: its edges fade over the
// scene as before, and where it crosses itself it is no darker.
TEST(MeshPicture, LooksAsTheTrianglesDrawnDirectly) {
    const SDL_Color ink{20, 40, 200, 255}, paper{240, 230, 210, 255};
    const std::vector<Case> cases = {
        {"a gentle curve", {{10, 20}, {60, 30}, {110, 50}, {150, 90}}, 9, false, ink, paper},
        {"a zigzag crossing itself", {{20, 20}, {180, 140}, {180, 20}, {20, 140}, {100, 10}}, 14, false, ink, paper},
        {"a closed loop", {{40, 40}, {160, 40}, {160, 120}, {40, 120}}, 6, true, ink, paper},
        {"half-transparent ink on a dark scene", {{10, 150}, {190, 10}}, 12, false, {250, 200, 30, 128}, {10, 10, 30, 255}},
        {"a hairline", {{5, 80}, {195, 82}}, 1.5f, false, ink, paper},
    };
    // Blending twice in 8 bits rounds twice: a few levels of 255, nowhere more.
    for (const Case& c : cases) EXPECT_LE(LargestDifference(c), 4) << c.name;
}

// A line's picture grown piece by piece, each piece beyond what the picture held, looks as the
// whole line drawn directly.
TEST(MeshPicture, PiecesAddedOneByOneLookAsTheWholeLineDrawnDirectly) {
    const SDL_Color ink{20, 40, 200, 255}, paper{240, 230, 210, 255};
    std::vector<SDL_FPoint> points;
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i);
        points.push_back({8 + 4.6f * t, 12 + 3.4f * t + (i % 2 ? 10.0f : 0.0f)});  // a zigzag out of the corner
    }
    OffscreenCanvas direct(200, 160), copied(200, 160);
    Paint(direct, paper);
    Paint(copied, paper);
    ShapeDrawer(direct.renderer()).Draw(PolylineMesh::Build(points, 7, 7, false, ink));
    MeshPicture picture;
    for (size_t from = 0; from + 1 < points.size(); from += 5) {
        ASSERT_TRUE(picture.Add(copied.renderer(), PolylineMesh::Piece(points, from, from + 5, 7, ink), ink)) << from;
    }
    picture.Draw(copied.renderer());
    int worst = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 200; ++x) {
            const SDL_Color a = direct.PixelAt(x, y), b = copied.PixelAt(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(worst, 4);
}

TEST(MeshPicture, NothingToDrawMakesNoPicture) {
    OffscreenCanvas canvas(10, 10);
    EXPECT_FALSE(MeshPicture::Make(canvas.renderer(), {}, {0, 0, 0, 255}).ok());
}

}  // namespace
}  // namespace huefall
