#pragma once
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
    int32_t advance = 0;  // 1/64 pixel

    int Width() const { return (advance + 63) / 64; }
};

}  // namespace huefall
