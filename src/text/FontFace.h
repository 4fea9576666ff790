#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <SDL_pixels.h>

#include "text/InkSpan.h"
#include "text/ShapedRun.h"

struct FT_FaceRec_;
struct FT_Bitmap_;
struct hb_font_t;
struct SDL_Surface;

namespace huefall {

// One font file at one pixel size: HarfBuzz shapes with it, FreeType draws its glyphs.
class FontFace {
public:
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize, std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasGlyph(char32_t codePoint) const;
    // Shapes left to right with the script (ISO 15924, "Deva") and language ("hi") given.
    ShapedRun Shape(std::string_view utf8, std::string_view script, std::string_view language) const;
    // The pixel columns the run's ink covers with its pen starting at pen (1/64 pixel); a glyph
    // may start left of its pen position or end past its advance.
    InkSpan Ink(const ShapedRun& run, int64_t pen) const;
    // Draws the run with its pen starting at pen (1/64 pixel) on the baseline; coverage is
    // blended over the target.
    void Draw(const ShapedRun& run, SDL_Surface* target, int64_t pen, int baseline, SDL_Color colour) const;

    int PixelSize() const { return pixelSize_; }
    int Ascender() const;   // pixels above the baseline
    int Descender() const;  // pixels below it, positive

private:
    FontFace(FT_FaceRec_* face, hb_font_t* font, int pixelSize);
    bool LoadPlaced(const ShapedGlyph& glyph, int64_t pen, int* wholeX) const;
    static void Blend(const FT_Bitmap_& bitmap, SDL_Surface* target, int left, int top, SDL_Color colour);

    FT_FaceRec_* face_;
    hb_font_t* font_;
    int pixelSize_;
};

}  // namespace huefall
