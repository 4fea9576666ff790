/*
 * Checks how an SVG file becomes pixels and how those pixels are kept as textures. The fixture
 * writes one good and one broken picture into a folder of its own; the tests read them through
 * RasteriseSvg directly or through SpriteCache with an offscreen renderer. They cover straight
 * alpha, refused names and sizes, sharing between nearby sizes, and the dropping of textures no
 * longer asked for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <unistd.h>

#include "render/OffscreenCanvas.h"
#include "render/SpriteCache.h"
#include "render/SvgRaster.h"
#include "support/ArtTestSupport.h"

namespace huefall {
namespace {

class SvgFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name give each test its own folder, so tests run at the same
        // time do not remove each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("huefall-svg-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Left half: white at half opacity; right half: opaque red.
        std::ofstream(folder / "halves.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10" preserveAspectRatio="none">
<rect x="0" y="0" width="10" height="10" fill="#ffffff" fill-opacity="0.5"/><rect x="10" y="0" width="10" height="10" fill="#ff0000"/></svg>)";
        std::ofstream(folder / "broken.svg") << "<svg this is not";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static SDL_Color At(const SDL_Surface& s, int x, int y) {
        // pitch is the row length in bytes, so it is divided by 4 to count Uint32 pixels; the
        // surface must have 4 bytes a pixel.
        const Uint32 p = static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(p, s.format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    std::filesystem::path folder;
};

TEST_F(SvgFolder, HalfTransparentWhiteStaysWhiteWithHalfItsAlpha) {
    std::string why;
    // The 20 x 10 picture is stretched to 40 x 10, so the halves meet at x = 20: column 5 is in
    // the white one, column 35 in the red.
    SdlSurfacePtr s = RasteriseSvg(folder / "halves.svg", 40, 10, why);
    ASSERT_TRUE(s) << why;
    ASSERT_EQ(s->w, 40);
    const SDL_Color white = At(*s, 5, 5), red = At(*s, 35, 5);
    // cairo keeps 128,128,128 for it; straight alpha must give the colour back.
    EXPECT_GE(white.r, 253);
    EXPECT_GE(white.g, 253);
    EXPECT_NEAR(white.a, 128, 2);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.a, 255);
}

TEST_F(SvgFolder, DrawnOverDarkTheHalfWhiteIsHalfwayNotDarker) {
    OffscreenCanvas canvas(40, 10);
    SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 100, 255);
    SDL_RenderClear(canvas.renderer());
    SpriteCache cache(canvas.renderer(), folder);
    SDL_Texture* t = cache.Texture("halves", 40, 10);
    ASSERT_NE(t, nullptr);
    SDL_RenderCopy(canvas.renderer(), t, nullptr, nullptr);
    const SDL_Color c = canvas.PixelAt(5, 5);
    EXPECT_NEAR(c.r, 128, 3);  // premultiplied pixels blended as straight ones would give about 64
    // Half of white plus half of the blue 100 behind it: 127.5 + 50 is about 178.
    EXPECT_NEAR(c.b, 178, 3);
}

TEST_F(SvgFolder, MissingAndBrokenPicturesGiveNoTexture) {
    OffscreenCanvas canvas(8, 8);
    SpriteCache cache(canvas.renderer(), folder);
    EXPECT_EQ(cache.Texture("absent", 8, 8), nullptr);
    EXPECT_EQ(cache.Texture("broken", 8, 8), nullptr);
    EXPECT_EQ(cache.Texture("../halves", 8, 8), nullptr);  // names never leave the folder
    EXPECT_EQ(cache.Texture("halves", 0.2f, 8), nullptr);   // nothing to draw
    SpriteCache none(canvas.renderer(), {});
    EXPECT_EQ(none.Texture("halves", 8, 8), nullptr);
    std::string why;
    EXPECT_FALSE(RasteriseSvg(folder / "broken.svg", 8, 8, why));
    EXPECT_NE(why.find("broken.svg"), std::string::npos) << why;
}

TEST_F(SvgFolder, NearbySizesShareAPictureAndUnusedOnesAreDropped) {
    OffscreenCanvas canvas(8, 8);
    SpriteCache cache(canvas.renderer(), folder);
    SDL_Texture* a = cache.Texture("halves", 100, 50);
    EXPECT_EQ(cache.Texture("halves", 101.5f, 50.5f), a);  // a pulse does not make a new picture
    EXPECT_NE(cache.Texture("halves", 200, 100), a);
    EXPECT_EQ(cache.textureCount(), 2u);
    // Only the larger size is asked for during these 200 frames, so the 100 x 50 picture goes
    // unused long enough to be dropped.
    for (int frame = 0; frame < 200; ++frame) {
        cache.Texture("halves", 200, 100);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST(SpriteCacheSize, RoundsUpByLessThanAnEighth) {
    int previous = 0;
    for (float px = 1; px < 3000; px *= 1.07f) {
        const int size = SpriteCache::RoundedSize(px);
        EXPECT_GE(size, static_cast<int>(std::ceil(px))) << px;
        // For px = 100 the bound is 100 * 1.125 + 1 = 113.5, so the size may be at most 113.
        EXPECT_LE(size, std::ceil(px) * 1.125f + 1) << px;
        EXPECT_GE(size, previous) << px;
        previous = size;
    }
    // Results are held within 1 to 4096, also for a negative size or a huge one.
    EXPECT_EQ(SpriteCache::RoundedSize(-4), 1);
    EXPECT_EQ(SpriteCache::RoundedSize(1e9f), 4096);
}

}  // namespace
}  // namespace huefall
