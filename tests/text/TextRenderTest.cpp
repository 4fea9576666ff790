#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "text/ButtonAndPanelText.h"
#include "text/FontAsset.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall {
namespace {

using Language = GameEnums::Language;

// Pictures go to $HUEFALL_RENDER_OUT, else render-out/ in the working directory, for a person to look at.
std::filesystem::path OutputDir() {
    const char* env = std::getenv("HUEFALL_RENDER_OUT");
    std::filesystem::path dir = env && *env ? env : std::filesystem::current_path() / "render-out";
    std::filesystem::create_directories(dir);
    return dir;
}

bool HasInk(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] >> 24) return true;
        }
    }
    return false;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (!std::equal(rowA, rowA + a->w * 4, rowB)) return false;
    }
    return true;
}

class TextRender : public ::testing::Test {
protected:
    void TearDown() override {
        LocalisationSystem::language = Language::English;
        LocalisationSystem::Reset();
    }
};

// One sentence of the packed table in each language, drawn as the game would draw it.
TEST_F(TextRender, DrawsASentenceInEveryLanguage) {
    const SDL_Color ink{40, 40, 90, 255};
    constexpr int kSize = 28, kWidth = 440;
    for (int value = 0; value <= 10; ++value) {
        auto language = static_cast<Language>(value);
        const std::string code(LocalisationSystem::ColumnCode(language));
        SCOPED_TRACE(code);
        LocalisationSystem::language = language;
        auto text = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::HowToPlayPanel);
        ASSERT_TRUE(text);
        auto font = FontAsset::Load(FontSlots::ForLanguage(language));
        ASSERT_TRUE(font);
        auto lines = font->WrapLines(*text, kSize, kWidth);
        auto surface = font->RenderWrapped(*text, kSize, ink, kWidth);
        ASSERT_TRUE(surface) << SDL_GetError();
        EXPECT_TRUE(HasInk(surface.get()));
        EXPECT_LE(surface.width, kWidth);
        EXPECT_LE(surface.width + 2, surface->w);  // a clear column beyond the ink each side
        EXPECT_EQ(surface->h, font->LineHeight(kSize) * static_cast<int>(lines.size()));
        for (const auto& line : lines) {  // display text: already Unicode
            int32_t advance = 0;
            for (const auto& run : font->ShapeUnicode(line, kSize)) advance += run.advance;
            EXPECT_LE((advance + 63) / 64, kWidth) << line;
        }
        auto file = OutputDir() / ("sentence-" + code + ".png");
        EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << SDL_GetError();
    }
}

// The Hindi language button: the legacy form of हिन्दी, drawn by the legacy slot, gives the very
// pixels of the Unicode text drawn with the same Devanagari font and language.
TEST_F(TextRender, DrawsTheLegacyHindiLabelLikeUnicodeHindi) {
    const SDL_Color ink{0, 0, 0, 255};
    auto font = FontAsset::Load(2);
    ASSERT_TRUE(font);
    for (const char* word : {"हिन्दी", "प्रिय", "धर्मों", "स्थिति", "आशीर्वाद"}) {
        SCOPED_TRACE(word);
        auto fromLegacy = font->Render(ModifyHindiText::UnicodeToKrutiDev(std::string(word)), 64, ink);
        auto fromUnicode = font->RenderUnicode(word, 64, ink);
        ASSERT_TRUE(fromLegacy && fromUnicode);
        EXPECT_TRUE(HasInk(fromLegacy.get()));
        EXPECT_TRUE(SamePixels(fromLegacy.get(), fromUnicode.get()));
    }
    // Read as Unicode, the legacy codes would draw Latin letters instead: the pixels differ.
    auto raw = font->RenderUnicode("fgUnh", 64, ink);
    auto shown = font->Render("fgUnh", 64, ink);
    ASSERT_TRUE(raw && shown);
    EXPECT_FALSE(SamePixels(raw.get(), shown.get()));
    auto label = font->Render(ModifyHindiText::UnicodeToKrutiDev(std::string("हिन्दी")), 64, ink);
    ASSERT_TRUE(label);
    EXPECT_EQ(IMG_SavePNG(label.get(), (OutputDir() / "hindi-label.png").c_str()), 0);
}

// Latin words inside Telugu text share the baseline; the picture shows both fonts on one line.
TEST_F(TextRender, DrawsMixedScriptsOnOneLine) {
    auto font = FontAsset::Load(1);
    ASSERT_TRUE(font);
    auto surface = font->Render("Huefall స్థాయి 12 పూర్తయింది!", 36, SDL_Color{20, 90, 40, 255});
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface.width, font->Width("Huefall స్థాయి 12 పూర్తయింది!", 36));
    EXPECT_EQ(IMG_SavePNG(surface.get(), (OutputDir() / "mixed-telugu-latin.png").c_str()), 0);
}

TEST_F(TextRender, WrapsAtSpacesAndLineFeeds) {
    auto font = FontAsset::Load(0);
    ASSERT_TRUE(font);
    const int width = font->Width("one two", 20);
    EXPECT_EQ(font->WrapLines("one two three", 20, width), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(font->WrapLines("a\n\nb", 20, width), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(font->WrapLines("unbreakablewordhere x", 20, 10), (std::vector<std::string>{"unbreakablewordhere", "x"}));
    EXPECT_EQ(font->WrapLines("", 20, width), std::vector<std::string>{""});
    auto legacy = FontAsset::Load(2);
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->WrapLines("fgUnh deZ", 20, 1000), std::vector<std::string>{"हिन्दी कर्म"});
}

}  // namespace
}  // namespace huefall
