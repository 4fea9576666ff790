/*
 * Maps a sprite name to the name of its colour symbol by looking only at the text of the name.
 * ColourSymbolOf checks the prefix, the last word and the number of underscores, and any mismatch
 * gives an empty string.
 */
#include "render/ColourSymbol.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace huefall {
namespace {

// These words must match the endings of both the sprite names and the symbol names, since the
// found word is pasted after "symbol_".
constexpr std::array<std::string_view, 9> kColourWords{"basic", "red",  "yellow", "green", "blue",
                                                       "magenta", "cyan", "black",  "orange"};

// A name shorter than the prefix simply compares unequal, as substr stops at the end.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The last word after '_', when it is a colour word.
std::string_view ColourWord(std::string_view sprite) {
    const size_t cut = sprite.rfind('_');
    if (cut == std::string_view::npos) return {};
    const std::string_view word = sprite.substr(cut + 1);
    for (std::string_view w : kColourWords) {
        if (w == word) return w;
    }
    return {};
}

}  // namespace

std::string ColourSymbolOf(const std::string& sprite) {
    const std::string_view name = sprite;
    const bool coloured = StartsWith(name, "ball_") || StartsWith(name, "bucket_") || StartsWith(name, "filter_") ||
                          StartsWith(name, "gear_");
    const std::string_view word = coloured ? ColourWord(name) : std::string_view{};
    if (word.empty()) return {};
    // Only these shapes of name: ball_W, filter_W, gear_W, bucket_THEME_W.
    const size_t parts = static_cast<size_t>(std::count(name.begin(), name.end(), '_'));
    // "bucket_space_red" has two underscores and passes, while "bucket_red" with one and
    // "gear_big_red" with two give nothing.
    if (parts != (StartsWith(name, "bucket_") ? 2u : 1u)) return {};
    return "symbol_" + std::string(word);
}

bool SymbolDrawnOnTop(const std::string& sprite) {
    return StartsWith(sprite, "bucket_") || StartsWith(sprite, "filter_");
}

}  // namespace huefall
