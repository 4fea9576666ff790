#include "text/KrutiDevFontAdapter.h"

#include <algorithm>
#include <map>

#include "text/ModifyHindiText.h"
#include "data/store/Utf8.h"

namespace huefall {
namespace {

constexpr char16_t kShortI = 0x093F;
constexpr char16_t kVirama = 0x094D;
constexpr std::u16string_view kRaSign = u"\x094D\x0930";

struct Glyphs {
    std::map<std::u16string, std::u16string, std::less<>> toUnicode;
    size_t longest = 1;
};

bool HasPrecomposedNukta(std::u16string_view s) {
    return std::any_of(s.begin(), s.end(), [](char16_t c) {
        return c == 0x0929 || c == 0x0931 || (c >= 0x0958 && c <= 0x095F);
    });
}

// The inverse of the conversion table. Where several rows share a legacy code, the font draws
// the plain letter (it has no nukta except through "+"), so that row wins.
const Glyphs& LegacyGlyphs() {
    static const Glyphs glyphs = [] {
        Glyphs g;
        for (size_t i = 0; i < ModifyHindiText::kRowCount; ++i) {
            std::u16string code(ModifyHindiText::englishStrings[i]);
            auto [it, added] = g.toUnicode.try_emplace(code, ModifyHindiText::hindiStrings[i]);
            if (!added && HasPrecomposedNukta(it->second) && !HasPrecomposedNukta(ModifyHindiText::hindiStrings[i])) {
                it->second = ModifyHindiText::hindiStrings[i];
            }
            g.longest = std::max(g.longest, code.size());
        }
        g.toUnicode.try_emplace(u"+", u"\x093C");
        // Straight double quotes arrive as the same two codes as curly ones, in either order:
        // drawing both as a plain quote keeps every pair the right way round.
        g.toUnicode[u"\x00DF"] = u"\"";
        g.toUnicode[u"\x00DE"] = u"\"";
        return g;
    }();
    return glyphs;
}

bool IsConsonant(char16_t c) { return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F); }

bool IsDependentSign(char16_t c) {
    return (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x093C) || (c >= 0x093E && c <= 0x094C) ||
           c == 0x094E || c == 0x094F || (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963;
}

bool IsHalfForm(std::u16string_view s) { return s.size() >= 2 && s.back() == kVirama && IsConsonant(s[s.size() - 2]); }
bool IsFullConsonant(std::u16string_view s) {
    return !s.empty() && (IsConsonant(s.back()) || (s.back() == 0x093C && s.size() >= 2));
}
bool JoinsConsonant(std::u16string_view s) { return s == kRaSign || s == u"\x093C"; }

// Rebuilds logical order while the legacy codes are read from the left.
class Decoder {
public:
    void Add(std::u16string_view token) {
        if (token == u"f") {
            FlushShortI();
            pending_ = true;
            return;
        }
        if (token == u"Z") {
            FlushShortI();
            PlaceReph();
            return;
        }
        if (pending_) {
            bool continues = consonantSeen_ ? JoinsConsonant(token) : (IsHalfForm(token) || IsFullConsonant(token));
            if (continues) {
                consonantSeen_ = consonantSeen_ || IsFullConsonant(token);
                out_ += token;
                return;
            }
            FlushShortI();
        }
        out_ += token;
    }
    std::u16string Finish() {
        FlushShortI();
        return std::move(out_);
    }

private:
    void FlushShortI() {
        if (pending_) out_ += kShortI;
        pending_ = consonantSeen_ = false;
    }
    // The reph belongs before the consonant that the signs just written hang from.
    void PlaceReph() {
        size_t at = out_.size();
        while (at > 0 && IsDependentSign(out_[at - 1])) --at;
        if (at > 0) --at;
        out_.insert(at, u"\x0930\x094D");
    }

    std::u16string out_;
    bool pending_ = false;
    bool consonantSeen_ = false;
};

}  // namespace

std::u16string KrutiDevFontAdapter::ToUnicode(std::u16string_view legacy) {
    const Glyphs& glyphs = LegacyGlyphs();
    Decoder decoder;
    for (size_t pos = 0; pos < legacy.size();) {
        size_t length = std::min(glyphs.longest, legacy.size() - pos);
        for (; length > 0; --length) {
            auto it = glyphs.toUnicode.find(legacy.substr(pos, length));
            if (it != glyphs.toUnicode.end()) {
                decoder.Add(it->second);
                break;
            }
        }
        if (length == 0) {
            length = 1;
            decoder.Add(legacy.substr(pos, 1));  // f, Z, digits and the rest draw as themselves
        }
        pos += length;
    }
    return decoder.Finish();
}

std::string KrutiDevFontAdapter::ToUnicode(std::string_view legacyUtf8) {
    return Utf8::ToUtf8(ToUnicode(Utf8::ToUtf16(legacyUtf8)));
}

}  // namespace huefall
