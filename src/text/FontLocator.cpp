/*
 * Asks fontconfig for the regular style of a family and returns the path of the font it picks.
 * Since fontconfig answers with a substitute when the family is absent, the result's own names are
 * compared with the request. A failure of any step ends in the same way, with nullopt and a
 * sentence for the user.
 */
#include "text/FontLocator.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <fontconfig/fontconfig.h>

namespace huefall {
namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts keep bytes above 127 from reaching tolower as negative values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// fontconfig always answers with its best match: accept it only if it really is that family.
bool HasFamily(FcPattern* match, std::string_view family) {
    FcChar8* name = nullptr;
    // A font can carry several family names, so each is tried until the index runs out.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (SameName(reinterpret_cast<const char*>(name), family)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::filesystem::path> FontLocator::Find(std::string_view family, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::filesystem::path> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!FcInit()) return fail("Fontconfig could not start, so no font can be found: check the fontconfig setup.");
    std::string name(family);
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    // FcFontMatch expects both substitutions to have been applied to the pattern beforehand.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                  FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || !HasFamily(match.get(), family) || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return fail("The font family \"" + name +
                    "\" is not installed: install the Debian package fonts-noto-core (scripts/install-deps does).");
    }
    // The file string belongs to match, so it is copied into the path before match is destroyed.
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace huefall
