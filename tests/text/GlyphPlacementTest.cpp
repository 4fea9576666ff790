#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <string>
#include <vector>

#include "text/FontAsset.h"

namespace huefall {
namespace {

constexpr int kLatin = 0, kTamil = 8;

int64_t InkOf(const TextImage& image) {
    int64_t sum = 0;
    for (int y = 0; y < image->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < image->w; ++x) sum += row[x] >> 24;
    }
    return sum;
}

// The ink of each glyph of the text drawn alone by FreeType, added up: what a line of glyphs
// that do not touch must hold.
int64_t GlyphInk(const FontAsset& font, const std::string& text, int size) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Face(library, font.PrimaryFile().c_str(), 0, &face), 0);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    int64_t sum = 0;
    for (const ShapedRun& run : font.ShapeUnicode(text, size)) {
        for (const ShapedGlyph& glyph : run.glyphs) {
            if (FT_Load_Glyph(face, glyph.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) != 0) continue;
            const FT_Bitmap& b = face->glyph->bitmap;
            for (unsigned i = 0; i < b.rows * static_cast<unsigned>(b.pitch); ++i) sum += b.buffer[i];
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return sum;
}

struct Case {
    int slot;
    const char* text;
    int size;
};

// Letters that start left of their pen (J, j), end past their advance (f, y), and Tamil words
// whose first glyph is a vowel sign drawn before its consonant, at the reference sizes and larger.
TEST(GlyphPlacement, EveryGlyphKeepsAllOfItsInk) {
    const Case cases[] = {
        {kLatin, "J", 14},     {kLatin, "J", 18},   {kLatin, "Jo", 28},  {kLatin, "j", 14},
        {kLatin, "jar", 36},   {kLatin, "f", 14},   {kLatin, "y", 18},   {kLatin, "Policy", 14},
        {kLatin, "Jury", 22},  {kTamil, "கொ", 18}, {kTamil, "கெ", 14}, {kTamil, "சோ", 28},
        {kTamil, "ஈ", 18},  {kTamil, "ஆ", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.size) + " px");
        auto font = FontAsset::Load(c.slot);
        ASSERT_TRUE(font);
        const TextImage image = font->RenderUnicode(c.text, c.size, SDL_Color{0, 0, 0, 255});
        ASSERT_TRUE(image);
        const double want = static_cast<double>(GlyphInk(*font, c.text, c.size));
        ASSERT_GT(want, 0);
        // Moved by a fraction of a pixel a glyph's coverage changes a little, never by a column.
        EXPECT_NEAR(static_cast<double>(InkOf(image)) / want, 1.0, 0.02);
    }
}

// Columns of ink between blank ones, each as its coverage-weighted centre.
std::vector<double> Strokes(const TextImage& image) {
    std::vector<double> centres;
    double mass = 0, moment = 0;
    for (int x = 0; x <= image->w; ++x) {
        double column = 0;
        for (int y = 0; x < image->w && y < image->h; ++y) {
            column += static_cast<const Uint32*>(image->pixels)[y * image->pitch / 4 + x] >> 24;
        }
        if (column > 0) {
            mass += column, moment += column * x;
        } else if (mass > 0) {
            centres.push_back(moment / mass);
            mass = moment = 0;
        }
    }
    return centres;
}

// A row of one letter is spaced by its true advance, not by each letter's rounding to a pixel.
TEST(GlyphPlacement, LettersSitAtTheirTrueAdvances) {
    for (int size : {14, 18, 20, 26}) {
        SCOPED_TRACE(std::to_string(size) + " px");
        auto font = FontAsset::Load(kLatin);
        ASSERT_TRUE(font);
        const std::string row(10, 'l');
        const auto runs = font->ShapeUnicode(row, size);
        ASSERT_EQ(runs.size(), 1u);
        const double advance = runs[0].glyphs[0].xAdvance / 64.0;
        ASSERT_GT(std::abs(advance - std::round(advance)), 0.1) << "a whole advance shows nothing";
        const std::vector<double> strokes = Strokes(font->RenderUnicode(row, size, SDL_Color{0, 0, 0, 255}));
        ASSERT_EQ(strokes.size(), row.size());
        for (size_t i = 1; i < strokes.size(); ++i) EXPECT_NEAR(strokes[i] - strokes[i - 1], advance, 0.15) << i;
    }
}

// Layout goes by the advance; the picture's margin holds the ink beyond it.
TEST(GlyphPlacement, ThePictureReportsWhereThePenStarts) {
    auto font = FontAsset::Load(kLatin);
    ASSERT_TRUE(font);
    const TextImage image = font->RenderUnicode("Jiffy", 18, SDL_Color{0, 0, 0, 255});
    ASSERT_TRUE(image);
    EXPECT_EQ(image.width, font->Width("Jiffy", 18));
    EXPECT_GE(image.originX, 3);  // J reaches 2 px left of its pen, and a clear column
    EXPECT_GE(image->w, image.originX + image.width + 1);
}

}  // namespace
}  // namespace huefall
