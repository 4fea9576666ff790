#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace huefall {

class FontFace;

// One glyph of a shaped run. Positions are in 1/64 pixel; cluster is the byte offset of the
// character it came from in the run's text.
struct ShapedGlyph {
    uint32_t glyph = 0;  // 0 is the font's "missing glyph" box
    uint32_t cluster = 0;
    int32_t xAdvance = 0;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
};

// A stretch of text shaped with one font.
struct ShapedRun {
    const FontFace* face = nullptr;
    std::string text;  // UTF-8
    std::vector<ShapedGlyph> glyphs;
    int64_t advance = 0;  // 1/64 pixel; a long text's sum passes 32 bits

    int Width() const { return PixelsOf(advance); }
    // 1/64 pixels rounded up to whole ones, at most INT_MAX (no surface is that wide anyway).
    static int PixelsOf(int64_t sixtyFourths) { return static_cast<int>(std::min<int64_t>((sixtyFourths + 63) / 64, INT_MAX)); }
};

}  // namespace huefall
