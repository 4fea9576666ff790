/*
 * Checks that text is drawn with the right font for its language slot, by comparing rendered
 * pictures with each other and not with stored images. Draw renders a string at size 32 and InkOf
 * cuts the result down to the box around its visible pixels, so two renderings are equal when
 * their shapes match, wherever the text sat on its surface. FontLibrary picks the face for a slot
 * and TextPainter lays the text out with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FontLibrary.h"
#include "app/TextPainter.h"
#include "text/ModifyHindiText.h"

using namespace huefall;

namespace {

// The coverage inside the box around the ink, row by row: two pictures with the same shapes
// in the same places relative to each other give the same picture, wherever their lines sit.
struct Ink {
    int width = 0, height = 0;
    std::vector<Uint8> alpha;
    bool operator==(const Ink&) const = default;
};

Ink InkOf(const SDL_Surface* s) {
    Ink ink;
    // A null surface gives the same empty ink as a fully transparent one, so callers need not tell
    // them apart.
    if (!s) return ink;
    auto at = [s](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
        return a;
    };
    // The box starts inside out, so the first inked pixel sets all four sides; x1 still at -1
    // afterwards means that nothing was drawn.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (at(x, y) == 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return ink;
    // Both ends are included, hence the + 1: ink from x 3 to 7 is 5 wide.
    ink.width = x1 - x0 + 1;
    ink.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) ink.alpha.push_back(at(x, y));
    }
    return ink;
}

class TextPainterTest : public ::testing::Test {
protected:
    Ink Draw(const std::string& text, const std::string& font, int wrap = 0) {
        // The surface is a temporary that lives until the end of this statement, long enough for
        // InkOf to copy what it needs.
        return InkOf(painter.Render({text, font, 32, false, wrap, TextPainter::Align::Left, 1}).get());
    }
    // Must be declared before the painter, which is constructed from it.
    FontLibrary fonts;
    TextPainter painter{fonts};
};

// Slots may be numbers or names, and empty means Latin. Slots 2 and 7 share one Devanagari font,
// but only 2 treats its text as legacy encoded.
TEST_F(TextPainterTest, SlotsResolveToTheirScriptsFonts) {
    struct Row {
        const char* slot;
        const char* family;
        const char* script;
        bool legacy;
    };
    for (const Row& r : {Row{"", "Noto Sans", "Latn", false}, Row{"0", "Noto Sans", "Latn", false},
                         Row{"Telugu", "Noto Sans Telugu", "Telu", false}, Row{"2", "Noto Sans Devanagari", "Deva", true},
                         Row{"7", "Noto Sans Devanagari", "Deva", false}, Row{"tamil", "Noto Sans Tamil", "Taml", false},
                         Row{"Gujrati", "Noto Sans Gujarati", "Gujr", false}}) {
        const FontLibrary::Face& f = fonts.FaceFor(r.slot);
        EXPECT_EQ(f.family, r.family) << r.slot;
        EXPECT_EQ(f.script, r.script) << r.slot;
        EXPECT_EQ(f.legacyHindi, r.legacy) << r.slot;
    }
}

TEST_F(TextPainterTest, TheHindiSlotShowsLegacyEncodedTextAsTheUnicodeTextWouldShow) {
    const std::string unicode = "हिन्दी खेलें";
    const std::string legacy = ModifyHindiText::UnicodeToKrutiDev(unicode);
    ASSERT_NE(legacy, unicode);
    const Ink shown = Draw(legacy, "2");
    // Two empty pictures would compare equal, so the text must have drawn something before the
    // comparison below means anything.
    EXPECT_GT(shown.width, 0);
    EXPECT_EQ(shown, Draw(unicode, "Marathi"));  // the Devanagari font without the legacy step
    EXPECT_NE(shown, Draw(legacy, "0"));         // the legacy codes drawn as Latin letters
}

TEST_F(TextPainterTest, LatinLettersInAnIndianSlotUseTheLatinFont) {
    EXPECT_EQ(Draw("Level 7", "Telugu"), Draw("Level 7", "0"));
    const Ink mixed = Draw("Level 7 స్థాయి", "Telugu");
    // The margin of 20 pixels shows that the Telugu word is drawn as well, not just the Latin
    // part.
    EXPECT_GT(mixed.width, Draw("Level 7", "0").width + 20);
}

TEST_F(TextPainterTest, AWidthBreaksLinesBetweenWords) {
    const Ink one = Draw("ball ball", "0");
    // The width is 10 pixels too narrow for both words, so the line breaks at the space. If one
    // line were 120 wide, the limit would be 110 and the broken text must stay under 80.
    const Ink two = Draw("ball ball", "0", one.width - 10);
    EXPECT_LT(two.width, one.width * 2 / 3);
    EXPECT_GT(two.height, one.height * 2);
    EXPECT_EQ(Draw("ball\nball", "0"), two);
}

TEST_F(TextPainterTest, NothingToDrawGivesNoPicture) {
    EXPECT_EQ(painter.Render({"", "0", 32, false, 0, TextPainter::Align::Left, 1}), nullptr);
    // Spaces have no ink, so the width is 0 whether or not the painter returns a surface.
    EXPECT_EQ(Draw("   ", "0").width, 0);
}

}  // namespace
