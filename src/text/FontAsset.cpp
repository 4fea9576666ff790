/*
 * Turns label text into runs of glyphs from a script font and a Latin font, and measures them.
 * Load resolves both files and opens them once; other sizes are opened when first asked for and
 * kept in faces_. Text passes through DisplayText, then ShapeUnicode, which cuts it by font and
 * has each FontFace shape its piece. The runs point at faces held here, so they must not outlive
 * the asset.
 */
#include "text/FontAsset.h"

#include <algorithm>

#include <SDL_surface.h>

#include "text/FontLocator.h"
#include "text/KrutiDevFontAdapter.h"
#include "data/store/Utf8.h"

namespace huefall {
namespace {

// Characters that both fonts have and that belong to no script: they stay in the current run,
// so spaces and punctuation between two words of one script do not split the shaping.
bool IsNeutral(char32_t c) {
    bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Zero-width joiners and combining marks act on the letters beside them, so a font change
    // there would break the shaping. ASCII letters are left out and may switch font.
    return (c < 0x80 && !asciiLetter) || c == 0xA0 || (c >= 0x200B && c <= 0x200D) || (c >= 0x2010 && c <= 0x2027) ||
           (c >= 0x0300 && c <= 0x036F);
}

}  // namespace

FontAsset::FontAsset(int slot, std::filesystem::path primary, std::filesystem::path fallback)
    : slot_(slot), primaryFile_(std::move(primary)), fallbackFile_(std::move(fallback)) {}

std::shared_ptr<FontAsset> FontAsset::Load(int slot, std::string* error) {
    const FontSlots::Slot& wanted = FontSlots::Get(slot);
    auto primary = FontLocator::Find(wanted.family, error);
    if (!primary) return nullptr;
    std::filesystem::path fallback;
    // When the slot's own family is the fallback family, the path stays empty and Face answers
    // both requests with the primary.
    if (wanted.family != FontSlots::kFallbackFamily) {
        auto latin = FontLocator::Find(FontSlots::kFallbackFamily, error);
        if (!latin) return nullptr;
        fallback = *latin;
    }
    std::shared_ptr<FontAsset> asset(new FontAsset(slot, *primary, fallback));
    // Opening both files at 16 px makes an unusable font fail here with a message, since Face
    // later passes no error string.
    for (bool latin : {false, true}) {
        if (latin && fallback.empty()) continue;
        std::string why;
        auto& face = asset->faces_[{latin, 16}];
        face = FontFace::Open(latin ? fallback : *primary, 16, &why);
        if (!face) {
            if (error) *error = why;
            return nullptr;
        }
    }
    return asset;
}

// A failed open leaves a null entry, so the next call for that size tries again.
const FontFace* FontAsset::Face(bool fallback, int pixelSize) const {
    if (fallback && fallbackFile_.empty()) fallback = false;
    auto& face = faces_[{fallback, pixelSize}];
    if (!face) face = FontFace::Open(fallback ? fallbackFile_ : primaryFile_, pixelSize, nullptr);
    return face.get();
}

std::string FontAsset::DisplayText(std::string_view text) const {
    return Slot().legacyHindi ? KrutiDevFontAdapter::ToUnicode(text) : std::string(text);
}

std::vector<ShapedRun> FontAsset::Shape(std::string_view text, int pixelSize) const {
    return ShapeUnicode(DisplayText(text), pixelSize);
}

// Splits the text where it changes between the script's font and the Latin font.
std::vector<ShapedRun> FontAsset::ShapeUnicode(std::string_view unicode, int pixelSize) const {
    const FontFace* primary = Face(false, pixelSize);
    const FontFace* latin = Face(true, pixelSize);
    std::vector<ShapedRun> runs;
    // Both faces are needed to choose between them, so one missing face gives no runs.
    if (!primary || !latin) return runs;
    std::vector<std::pair<const FontFace*, std::string>> pieces;
    for (char32_t c : Utf8::CodePoints(unicode)) {
        const FontFace* current = pieces.empty() ? nullptr : pieces.back().first;
        // The script's font wins when it has the character and also when neither font does, so a
        // missing glyph is drawn from the primary.
        const FontFace* chosen = primary->HasGlyph(c) || !latin->HasGlyph(c) ? primary : latin;
        // A comma after a Latin word stays in the Latin run even if the script's font has one too.
        if (current && IsNeutral(c) && current->HasGlyph(c)) chosen = current;
        if (chosen != current) pieces.emplace_back(chosen, std::string());
        Utf8::Append(pieces.back().second, c);
    }
    for (const auto& [face, text] : pieces) {
        // Without a fallback both pointers are equal, so the text is one run with the slot's
        // script and language.
        bool isPrimary = face == primary;
        runs.push_back(face->Shape(text, isPrimary ? Slot().script : "Latn", isPrimary ? Slot().language : "en"));
    }
    return runs;
}

int FontAsset::LineAscender(int pixelSize) const {
    const FontFace* primary = Face(false, pixelSize);
    const FontFace* latin = Face(true, pixelSize);
    return primary && latin ? std::max(primary->Ascender(), latin->Ascender()) : pixelSize;
}

int FontAsset::LineHeight(int pixelSize) const {
    const FontFace* primary = Face(false, pixelSize);
    const FontFace* latin = Face(true, pixelSize);
    if (!primary || !latin) return pixelSize;
    // The highest ascent and deepest descent may come from different fonts: 17 and 5 with 16 and 7
    // give 24.
    return LineAscender(pixelSize) + std::max(primary->Descender(), latin->Descender());
}

int FontAsset::Width(std::string_view text, int pixelSize) const {
    // Advances are summed in 1/64 pixel and converted once, so rounding does not build up from run
    // to run.
    int64_t advance = 0;
    for (const ShapedRun& run : Shape(text, pixelSize)) advance += run.advance;
    return ShapedRun::PixelsOf(advance);
}

}  // namespace huefall
