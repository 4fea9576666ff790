#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

#include "data/store/Utf8.h"
#include "engine/Resources.h"
#include "text/CSVFileLoader.h"
#include "text/FontAsset.h"
#include "text/FontLocator.h"
#include "text/GameFonts.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall {
namespace {

constexpr int kSize = 48;

std::shared_ptr<FontAsset> Slot(int slot) {
    std::string error;
    auto font = FontAsset::Load(slot, &error);
    EXPECT_TRUE(font) << error;
    return font;
}

std::vector<std::pair<uint32_t, int32_t>> GlyphsOf(const std::vector<ShapedRun>& runs) {
    std::vector<std::pair<uint32_t, int32_t>> glyphs;
    for (const auto& run : runs) {
        for (const auto& g : run.glyphs) glyphs.emplace_back(g.glyph, g.xAdvance);
    }
    return glyphs;
}

// Three million glyphs of a wide letter pass 2^31 sixty-fourths of a pixel.
TEST(FontWidth, AVeryLongTextIsMeasuredWithoutOverflowing) {
    auto font = Slot(0);
    ASSERT_TRUE(font);
    const int one = font->Width("W", kSize);
    ASSERT_GT(one, 10);
    const int width = font->Width(std::string(3000000, 'W'), kSize);
    EXPECT_GT(width, int64_t{one - 1} * 3000000) << "one W is " << one;  // each W rounded up alone
    EXPECT_LE(width, int64_t{one} * 3000000);
}

TEST(FontSlots, ResolveThroughFontconfigToTheirNotoFamilies) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (int slot = 0; slot < FontSlots::kCount; ++slot) {
        auto font = Slot(slot);
        ASSERT_TRUE(font);
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, font->PrimaryFile().c_str(), 0, &face), 0) << font->PrimaryFile();
        EXPECT_EQ(std::string(face->family_name), FontSlots::Get(slot).family) << slot;
        EXPECT_STREQ(face->style_name, "Regular");
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    EXPECT_EQ(FontSlots::ForLanguage(GameEnums::Language::Marathi), 7);
    EXPECT_EQ(FontSlots::ForLanguage(static_cast<GameEnums::Language>(42)), 0);
}

TEST(FontSlots, AreFoundByNumberOrName) {
    struct Case {
        const char* name;
        int slot;
    } cases[] = {{"", 0}, {"0", 0}, {"Latin", 0}, {"2", 2}, {"hindi", 2}, {"Hindi", 2}, {"Gujrati", 4},
                 {"Gujarati", 4}, {"MARATHI", 7}, {"8", 8}, {"9", -1}, {"Klingon", -1}};
    for (const auto& c : cases) EXPECT_EQ(FontSlots::Find(c.name), c.slot) << c.name;

    GameFonts fonts;
    fonts.Load();
    EXPECT_TRUE(fonts.Errors().empty()) << fonts.Errors().front();
    ASSERT_EQ(fonts.Fonts().size(), static_cast<size_t>(FontSlots::kCount));
    ASSERT_TRUE(fonts.Find("Hindi"));
    EXPECT_TRUE(fonts.Find("Hindi")->Slot().legacyHindi);
    EXPECT_FALSE(fonts.Find("Marathi")->Slot().legacyHindi);
    EXPECT_EQ(fonts.Find("Klingon"), nullptr);
}

TEST(FontSlots, AMissingFamilyIsReportedNotSubstituted) {
    std::string error;
    EXPECT_FALSE(FontLocator::Find("Huefall No Such Family", &error));
    EXPECT_NE(error.find("\"Huefall No Such Family\" is not installed"), std::string::npos) << error;
}

// Shaping is on: the short i is drawn first and the conjunct takes fewer glyphs than characters.
TEST(FontShaping, ReordersTheShortIAndJoinsConjuncts) {
    auto font = Slot(7);
    ASSERT_TRUE(font);
    auto runs = font->Shape("हिन्दी", kSize);
    ASSERT_EQ(runs.size(), 1u);
    const auto& glyphs = runs[0].glyphs;
    EXPECT_LT(glyphs.size(), Utf8::CodePoints("हिन्दी").size());
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.front().cluster, std::string("ह").size());  // the first glyph comes from ि
}

// Every script's font reorders or joins where its script does.
TEST(FontShaping, ShapesEveryIndianScript) {
    struct Case {
        int slot;
        const char* text;
        bool preBase;  // a vowel sign drawn before its consonant
    } cases[] = {
        {1, "క్ష", false}, {1, "స్థి", false}, {3, "ക്ക", false}, {3, "കൊ", true},  {4, "ક્ષ", false},
        {4, "કિ", true},  {5, "ক্ষ", false}, {5, "কি", true},   {6, "ಕ್ಕ", false}, {7, "श्र", false},
        {8, "கொ", true},  {2, "fç", true},  // प्रि through the legacy slot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto font = Slot(c.slot);
        ASSERT_TRUE(font);
        auto runs = font->Shape(c.text, kSize);
        ASSERT_EQ(runs.size(), 1u);
        const auto& glyphs = runs[0].glyphs;
        for (const auto& g : glyphs) EXPECT_NE(g.glyph, 0u);
        if (c.preBase) {
            EXPECT_GT(glyphs.front().cluster, 0u);
        } else {
            EXPECT_LT(glyphs.size(), Utf8::CodePoints(c.text).size());
        }
    }
}

// The legacy slot maps converted text back: it shapes exactly like the Unicode text it came from,
// or like what the legacy font draws where the encoding has no code of its own.
TEST(FontShaping, LegacyHindiShapesLikeItsUnicodeText) {
    auto font = Slot(2);
    ASSERT_TRUE(font);
    struct Case {
        const char* unicode;
        const char* shapesLike;
    } cases[] = {
        {"हिन्दी", "हिन्दी"}, {"कर्म", "कर्म"},   {"धर्मों", "धर्मों"}, {"प्रिय", "प्रिय"},
        {"स्थिति", "स्थिति"}, {"स\u095Cक", "सड़क"}, {"स\u0921\u093Cक", "सड़क"}, {"\u0958लम", "कलम"},
        {"\u0915\u093Cलम", "कलम"}, {"'अ'", "\u2018अ\u2019"}, {"\"अ\"", "\"अ\""}, {"र्क", "र्क"},
        {"", ""}, {"दुःख", "दुःख"}, {"आशीर्वाद", "आशीर्वाद"}, {"मूर्ति", "मूर्ति"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unicode);
        auto legacy = ModifyHindiText::UnicodeToKrutiDev(std::string(c.unicode));
        EXPECT_EQ(GlyphsOf(font->Shape(legacy, kSize)), GlyphsOf(font->ShapeUnicode(c.shapesLike, kSize)));
    }
    // The nukta of क़ is lost in the legacy encoding: the shape really differs from the original.
    EXPECT_NE(GlyphsOf(font->Shape("dye", kSize)), GlyphsOf(font->ShapeUnicode("\u0958लम", kSize)));
}

// Latin letters in an Indian-script text go to Noto Sans, spaces and digits stay with their run.
TEST(FontShaping, SplitsMixedTextIntoRunsOfOneFont) {
    auto font = Slot(1);
    ASSERT_TRUE(font);
    auto runs = font->Shape("Huefall స్థాయి 3", kSize);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Huefall ");
    EXPECT_EQ(runs[1].text, "స్థాయి 3");
    EXPECT_NE(runs[0].face, runs[1].face);
    for (const auto& run : runs) {
        for (const auto& g : run.glyphs) EXPECT_NE(g.glyph, 0u) << run.text;
    }
}

// Every packed text can be drawn by its language's font without a missing-glyph box.
TEST(FontShaping, CoversEveryPackedText) {
    CSVFileLoader loader;
    ASSERT_TRUE(loader.LoadCSV());
    std::vector<std::shared_ptr<FontAsset>> fonts;
    for (int slot = 0; slot < FontSlots::kCount; ++slot) fonts.push_back(Slot(slot));
    for (int value = 0; value <= 10; ++value) {
        auto language = static_cast<GameEnums::Language>(value);
        const std::string code(LocalisationSystem::ColumnCode(language));
        const auto& font = fonts[static_cast<size_t>(FontSlots::ForLanguage(language))];
        ASSERT_TRUE(font);
        for (const auto& [key, text] : loader.GetDictionaryValues(code)) {
            std::string shown = language == GameEnums::Language::Hindi ? ModifyHindiText::UnicodeToKrutiDev(text) : text;
            for (const auto& run : font->Shape(shown, 24)) {
                for (const auto& g : run.glyphs) ASSERT_NE(g.glyph, 0u) << code << " " << key << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace huefall
