/*
 * Finds installed fonts for slot names through fontconfig and opens them with SDL_ttf. FaceFor
 * resolves a name once and keeps the face; Open takes a face and keeps one font for each face,
 * size and bold setting. The library owns the opened fonts, so a pointer from Open is valid only
 * while the library lives.
 */
#include "app/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include <fontconfig/fontconfig.h>

#include "engine/Debug.h"

namespace huefall {
namespace {

struct Slot {
    const char* number;
    const char* language;
    const char* family;
    const char* script;
    const char* lang;  // fontconfig language, for a fallback when the family is missing
    bool legacyHindi;
};

// Rows are also addressed by position: Latin must stay at index 0 and Gujarati at 4. The language
// names must be lower case, because SlotNamed lowers the name before comparing.
constexpr Slot kSlots[] = {
    {"0", "latin", "Noto Sans", "Latn", "en", false},
    {"1", "telugu", "Noto Sans Telugu", "Telu", "te", false},
    {"2", "hindi", "Noto Sans Devanagari", "Deva", "hi", true},
    {"3", "malayalam", "Noto Sans Malayalam", "Mlym", "ml", false},
    {"4", "gujarati", "Noto Sans Gujarati", "Gujr", "gu", false},
    {"5", "bengali", "Noto Sans Bengali", "Beng", "bn", false},
    {"6", "kannada", "Noto Sans Kannada", "Knda", "kn", false},
    {"7", "marathi", "Noto Sans Devanagari", "Deva", "mr", false},
    {"8", "tamil", "Noto Sans Tamil", "Taml", "ta", false},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

const Slot* SlotNamed(const std::string& name) {
    const std::string n = Lower(name);
    if (n.empty()) return &kSlots[0];
    for (const Slot& s : kSlots) {
        if (n == s.number || n == s.language) return &s;
    }
    if (n == "gujrati") return &kSlots[4];  // the game's own spelling of the language
    // Null tells Resolve to treat the name as a font family.
    return nullptr;
}

struct Match {
    std::string family;
    std::filesystem::path file;
    int index = 0;
};

// The best installed font for a family (or, without one, for a language); nullopt when the
// best match is not what was asked for.
std::optional<Match> FindFont(const char* family, const char* lang) {
    FcPattern* pattern = FcPatternCreate();
    if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    // Both substitutions have to be applied before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    FcChar8* file = nullptr;
    FcChar8* foundFamily = nullptr;
    int index = 0;
    std::optional<Match> match;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // The strings and the language set belong to found, so what is kept is copied before found
        // is destroyed.
        std::string name = reinterpret_cast<const char*>(foundFamily);
        FcLangSet* langs = nullptr;
        const bool speaks = !lang || (FcPatternGetLangSet(found, FC_LANG, 0, &langs) == FcResultMatch &&
                                      FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang);
        // Fontconfig offers its nearest font even when nothing fits, so the answer is compared
        // with the request. A font for the same language in another territory is accepted.
        if ((!family || Lower(name) == Lower(family)) && speaks) {
            match = Match{name, reinterpret_cast<const char*>(file), index};
        }
    }
    FcPatternDestroy(found);
    return match;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("The text renderer cannot start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf still runs; left to the member's own destruction,
    // they would be closed after TTF_Quit.
    open_.clear();
    TTF_Quit();
}

FontLibrary::Face FontLibrary::Resolve(const std::string& slotName) {
    const Slot* slot = SlotNamed(slotName);
    std::optional<Match> m;
    if (slot) {
        m = FindFont(slot->family, slot->lang);
        // Without the preferred family, any font that covers the slot's language will do.
        if (!m) m = FindFont(nullptr, slot->lang);
    } else {
        m = FindFont(slotName.c_str(), nullptr);
    }
    // The Latin slot is excluded because Latin() would resolve that same slot again and recurse
    // without end. FaceFor stores the substitute under the name asked for, so the error is logged
    // once per name.
    if (!m && slot != &kSlots[0]) {
        engine::Debug::LogError("No installed font for the font \"" + slotName + "\"; its text uses the Latin font.");
        return Latin();
    }
    if (!m) throw std::runtime_error("No Latin font is installed: install fonts-noto-core.");
    return Face{m->family, slot ? slot->script : "Latn", slot && slot->legacyHindi, m->file, m->index};
}

const FontLibrary::Face& FontLibrary::FaceFor(const std::string& slot) {
    if (auto it = faces_.find(slot); it != faces_.end()) return it->second;
    Face face = Resolve(slot);
    // Entries are not erased and a std::map does not move them, so the returned reference stays
    // valid as more faces are added.
    return faces_.emplace(slot, std::move(face)).first->second;
}

TTF_Font* FontLibrary::Open(const Face& face, int pixelSize, bool bold) {
    // Sizes below 1 are raised before the lookup, so 0 and 1 share one entry.
    FontKey key{face, std::max(1, pixelSize), bold};
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), key.pixelSize, face.index);
    if (!font) {
        throw std::runtime_error("The font " + face.file.string() + " cannot be opened: " + TTF_GetError());
    }
    TTF_SetFontScriptName(font, face.script.c_str());
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_.emplace(key, std::unique_ptr<TTF_Font, FontClose>(font));
    return font;
}

}  // namespace huefall
