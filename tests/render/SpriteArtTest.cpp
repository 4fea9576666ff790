/*
 * Draws the game's pictures through SceneRenderer and checks colours, layering, fading and the
 * colour-blind symbols at known pixels. ArtScene supplies the shared steps: Add places a sprite,
 * Draw steps the engine and renders, At reads a pixel back. The symbol tests draw the same scene
 * more than once and switch the aid in between, so what changes comes from the aid alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/MemoryPrefs.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/ColourBlindAid.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "support/ArtTestSupport.h"
#include "text/GameFonts.h"

namespace huefall {
namespace {
using art_test::Distance;
using art_test::Whitish;

constexpr engine::Color kBackground{0.1f, 0.1f, 0.3f};
// A word's index here also fixes its cell in the 3 x 3 grid of the symbol test.
const std::array<std::string, 9> kWords{"basic", "red", "yellow", "green", "blue", "magenta", "cyan", "black", "orange"};

// The game's art at the reference 480 x 800 (80 pixels a world unit, centre 240, 400).
class ArtScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new store in memory, so a setting kept by one test does not carry over
        // into the next.
        engine::Prefs::UseBackend(std::make_shared<engine::MemoryPrefs>());
        auto* camera = engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
        camera->transform().localPosition = {0, 0, -10};
        // The renderer has already been constructed from these fonts by now; they are loaded here,
        // ahead of any Draw.
        fonts.Load();
    }
    // Runs even after a failed ASSERT in the test body, so the test's store is always let go.
    void TearDown() override { engine::Prefs::UseBackend(nullptr); }

    // The colour is left at its default, so that a picture shows its own colours; callers that
    // want a tint or a fade set it on the returned component.
    engine::SpriteRenderer* Add(const std::string& sprite, engine::Vector2 at, engine::Vector2 size, int order = 0) {
        auto* r = engine::CreateGameObject(sprite)->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->size = size;
        r->sortingOrder = order;
        r->transform().SetPosition(at);
        return r;
    }
    void Draw() {
        // Stepping first brings in what was added or switched since the last drawing, so Draw can
        // be called repeatedly in one test.
        h.Step();
        renderer.Render(engine::DisplayList::Collect(h.engine()));
    }
    SDL_Color At(int x, int y) const { return canvas.PixelAt(x, y); }

    engine::EngineHarness h;
    GameFonts fonts;
    OffscreenCanvas canvas{480, 800};
    SceneRenderer renderer{canvas.renderer(), fonts, art_test::ArtFolder()};
};

struct BallCase {
    const char* sprite;
    bool red, green, blue;  // which channels are strong at the ball's middle
};

TEST_F(ArtScene, EachBallShowsItsColourAtItsPlaceAndNothingAroundIt) {
    const BallCase cases[] = {
        {"ball_red", true, false, false},   {"ball_green", false, true, false}, {"ball_blue", false, false, true},
        {"ball_yellow", true, true, false}, {"ball_cyan", false, true, true},   {"ball_magenta", true, false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Two rows of three, one world unit wide each: centres at x 80, 240, 400; y 240, 400.
        Add(cases[i].sprite, {-2.0f + 2.0f * static_cast<float>(i % 3), 2.0f - 2.0f * static_cast<float>(i / 3)}, {1, 1});
    }
    Draw();
    art_test::KeepPicture(canvas, "balls");
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The same cell as in the loop above, now in pixels: i = 4 is column 1, row 1, world (0,
        // 0), pixel (240, 400).
        const int x = 80 + 160 * static_cast<int>(i % 3), y = 240 + 160 * static_cast<int>(i / 3);
        // Just below the middle, past the highlight.
        const SDL_Color c = At(x + 6, y + 8);
        SCOPED_TRACE(cases[i].sprite);
        EXPECT_EQ(c.r > 150, cases[i].red) << int(c.r);
        EXPECT_EQ(c.g > 150, cases[i].green) << int(c.g);
        EXPECT_EQ(c.b > 150, cases[i].blue) << int(c.b);
        // The ball is round with radius 40: its square's corner and beyond its edge stay clear.
        for (auto [dx, dy] : {std::pair{36, -36}, {44, 0}, {0, 44}, {-44, 0}, {0, -44}}) {
            // The corner probe (36, -36) is 51 px from the middle, so it is inside the square but
            // outside the circle; the others lie 4 px beyond the edge.
            EXPECT_LE(Distance(At(x + dx, y + dy), ShapeDrawer::ToSdl(kBackground)), 3) << dx << "," << dy;
        }
    }
}

// At y 400 the box covers x 176 to 256, the red ball 200 to 280 and the blue one 224 to 304. The
// middle probe at x 244 lies in all three, the left one at x 180 only in the box. Blue and box
// share order 1, but red covers both at the middle, so their order between themselves does not
// matter.
TEST_F(ArtScene, AHigherSortingOrderIsDrawnOverTheBatchBelowIt) {
    Add("ball_red", {0, 0}, {1, 1}, 2);  // made first, drawn last
    Add("ball_blue", {0.3f, 0}, {1, 1}, 1);
    Add("no_such_picture_crate", {-0.3f, 0}, {1, 1}, 1)->color = engine::Color(0, 1, 0);
    Draw();
    const SDL_Color middle = At(240 + 4, 400 + 8);
    EXPECT_GT(middle.r, 150);  // red over blue and the plain green box
    EXPECT_LT(middle.b, 120);
    const SDL_Color left = At(240 - 60, 400);  // only the box reaches here
    EXPECT_GT(left.g, 240);
    EXPECT_LT(left.r, 20);
}

TEST_F(ArtScene, APictureFadesWithItsColoursAlpha) {
    Add("ball_yellow", {0, 0}, {1, 1})->color = engine::Color(1, 1, 1, 0.5f);
    Draw();
    const SDL_Color faded = At(246, 408);
    EXPECT_GT(faded.r, 120);
    EXPECT_LT(faded.r, 200);  // halfway between the yellow and the dark background
    // The background's blue shows through by half: 0.3 * 255 / 2 is about 38, even if the yellow
    // adds none.
    EXPECT_GT(faded.b, 35);
}

// The pixels of a ball's inside that are white: its symbol's shape.
std::vector<bool> WhiteMask(const OffscreenCanvas& c, int cx, int cy, int half) {
    // One flag a pixel, row by row. A half of 40 gives 80 x 80 = 6400 flags in the same order for
    // each ball, so two masks can be compared index by index.
    std::vector<bool> mask;
    for (int y = cy - half; y < cy + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) mask.push_back(Whitish(c.PixelAt(x, y)));
    }
    return mask;
}

TEST_F(ArtScene, TheColourBlindAidGivesEveryColourItsOwnSymbol) {
    // Nine balls two world units wide (160 px) on a 3 x 3 grid, centres x 80/240/400, y 160/400/640.
    for (size_t i = 0; i < kWords.size(); ++i) {
        Add("ball_" + kWords[i], {-2.0f + 2.0f * static_cast<float>(i % 3), 3.0f - 3.0f * static_cast<float>(i / 3)}, {2, 2});
    }
    auto centre = [](size_t i) { return std::pair{80 + 160 * static_cast<int>(i % 3), 160 + 240 * static_cast<int>(i / 3)}; };
    Draw();
    std::vector<std::vector<bool>> without;
    // Taken before the aid is switched on, as the measure of how much white the balls' own
    // pictures hold.
    for (size_t i = 0; i < kWords.size(); ++i) without.push_back(WhiteMask(canvas, centre(i).first, centre(i).second, 40));
    ASSERT_TRUE(SetColourBlindAid(true));
    Draw();
    art_test::KeepPicture(canvas, "colour-symbols");
    std::vector<std::vector<bool>> with;
    for (size_t i = 0; i < kWords.size(); ++i) with.push_back(WhiteMask(canvas, centre(i).first, centre(i).second, 40));
    for (size_t i = 0; i < kWords.size(); ++i) {
        const auto count = [](const std::vector<bool>& m) { return std::count(m.begin(), m.end(), true); };
        // Compared with the ball's own white, so that a highlight is not mistaken for a symbol.
        EXPECT_GT(count(with[i]), count(without[i]) + 150) << kWords[i] << " has no symbol";
        // Going only up to i compares each pair once: 36 pairs for nine colours.
        for (size_t j = 0; j < i; ++j) {
            size_t differ = 0;
            for (size_t k = 0; k < with[i].size(); ++k) differ += with[i][k] != with[j][k];
            EXPECT_GT(differ, 200u) << kWords[i] << " and " << kWords[j] << " look alike";
        }
    }
}

TEST_F(ArtScene, BucketAndFilterSymbolsStayOverTheBallsInThem) {
    ASSERT_TRUE(SetColourBlindAid(true));
    Add("bucket_beach_green", {0, -2}, {1.36f, 1.0f}, 1);
    Add("filter_blue", {0, 2}, {1.0f, 0.25f}, 0);
    // Centred on pixel (240, 560) with a radius of 12 px and a higher order than the bucket. The
    // probe 4 px below its middle is therefore on the ball, and white there means that the symbol
    // was painted after it.
    Add("ball_red", {0, -2}, {0.3f, 0.3f}, 2);  // sits in the middle of the bucket
    Draw();
    art_test::KeepPicture(canvas, "bucket-filter-symbols");
    EXPECT_TRUE(Whitish(At(240, 560 + 4))) << "the bucket's square is hidden by the ball";
    EXPECT_TRUE(Whitish(At(240, 240 + 1))) << "the filter's diamond";
    ASSERT_TRUE(SetColourBlindAid(false));
    Draw();
    // With the aid off the same pixel is no longer white, which shows that the white came from the
    // symbol.
    EXPECT_FALSE(Whitish(At(240, 560 + 4)));
}

}  // namespace
}  // namespace huefall
