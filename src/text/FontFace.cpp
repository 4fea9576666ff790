/*
 * Opens a font file at a fixed size, shapes text with HarfBuzz and draws the glyphs with FreeType.
 * Both libraries work on the same face, and positions are kept in 1/64 pixel until a glyph is
 * placed. Ink and Draw walk a run the same way through LoadPlaced, so the measured columns match
 * what is drawn. LoadPlaced leaves its glyph in the face's single slot, which must be used before
 * the next glyph is loaded.
 */
#include "text/FontFace.h"

#include <algorithm>

#include <SDL_surface.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

namespace huefall {
namespace {

// One FreeType library for the process; it outlives every face on purpose.
FT_Library Library(std::string* error) {
    // Runs once; a failed start is remembered as null and not tried again.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    if (!library && error) *error = "FreeType could not start, so no text can be drawn.";
    return library;
}

// Adding half a pixel before the shift rounds to nearest: 95 gives 1 and 96 gives 2.
int RoundToPixel(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

}  // namespace

FontFace::FontFace(FT_FaceRec_* face, hb_font_t* font, int pixelSize) : face_(face), font_(font), pixelSize_(pixelSize) {}

// The HarfBuzz font holds its own reference to the face, so both calls are needed to free it.
FontFace::~FontFace() {
    hb_font_destroy(font_);
    FT_Done_Face(face_);
}

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int pixelSize, std::string* error) {
    FT_Library library = Library(error);
    if (!library) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        if (error) *error = "The font file " + file.string() + " could not be opened as a font.";
        return nullptr;
    }
    // PixelSize() reports this clamped size, not the one asked for.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        // No FontFace owns the face yet, so it must be released here.
        FT_Done_Face(face);
        if (error) *error = "The font file " + file.string() + " cannot be drawn at " + std::to_string(pixelSize) + " px.";
        return nullptr;
    }
    // HarfBuzz takes its scale from the face's current size, so the size must be set before this
    // call.
    hb_font_t* font = hb_ft_font_create_referenced(face);
    hb_ft_font_set_load_flags(font, FT_LOAD_NO_HINTING);  // shape with the outlines' true advances
    return std::unique_ptr<FontFace>(new FontFace(face, font, pixelSize));
}

// Index 0 is the font's missing-glyph entry.
bool FontFace::HasGlyph(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }

int FontFace::Ascender() const { return RoundToPixel(face_->size->metrics.ascender); }
// FreeType gives the descender as negative below the baseline, hence the sign change.
int FontFace::Descender() const { return RoundToPixel(-face_->size->metrics.descender); }

ShapedRun FontFace::Shape(std::string_view utf8, std::string_view script, std::string_view language) const {
    ShapedRun run;
    run.face = this;
    // The run keeps its own copy of the text, and the glyphs' clusters are byte offsets into it.
    run.text = std::string(utf8);
    hb_buffer_t* buffer = hb_buffer_create();
    // Clusters per character, so a caller can see where each glyph came from after reordering.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_add_utf8(buffer, run.text.data(), static_cast<int>(run.text.size()), 0, static_cast<int>(run.text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(script.data(), static_cast<int>(script.size())));
    hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    hb_shape(font_, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    run.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        run.glyphs.push_back({info[i].codepoint, info[i].cluster, position[i].x_advance, position[i].x_offset,
                              position[i].y_offset});
        run.advance += position[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    return run;
}

// Loads the glyph's outline moved by the pen's fraction of a pixel, so letters sit at their true
// advances at every size; returns the whole pixels left of the outline's origin.
bool FontFace::LoadPlaced(const ShapedGlyph& glyph, int64_t pen, int* wholeX) const {
    const int64_t at = pen + glyph.xOffset;
    // Rounds down for negative positions too, so the remainder stays within 0 to 63: 130 gives 2
    // and 2, while -10 gives -1 and 54.
    const int64_t whole = at >= 0 ? at / 64 : -((63 - at) / 64);
    // Only an outline can be moved by part of a pixel, so embedded bitmaps are refused. Light
    // hinting adjusts shapes vertically and leaves the horizontal placing alone.
    if (FT_Load_Glyph(face_, glyph.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    FT_Outline_Translate(&face_->glyph->outline, static_cast<FT_Pos>(at - whole * 64), 0);
    *wholeX = static_cast<int>(whole);
    return true;
}

InkSpan FontFace::Ink(const ShapedRun& run, int64_t pen) const {
    InkSpan span;
    for (const ShapedGlyph& glyph : run.glyphs) {
        int whole = 0;
        // A space has no points and adds no ink, but its advance still counts below.
        if (LoadPlaced(glyph, pen, &whole) && face_->glyph->outline.n_points > 0) {
            FT_BBox box;
            FT_Outline_Get_CBox(&face_->glyph->outline, &box);
            // The left edge rounds down and the right edge up, so partly covered columns count: 10
            // to 130 becomes columns 0 to 3, with the end exclusive.
            span.Add(whole + static_cast<int>(box.xMin >> 6), whole + static_cast<int>((box.xMax + 63) >> 6));
        }
        pen += glyph.xAdvance;
    }
    return span;
}

void FontFace::Draw(const ShapedRun& run, SDL_Surface* target, int64_t pen, int baseline, SDL_Color colour) const {
    // Blend writes whole 32-bit pixels in this layout, so other surfaces are left untouched.
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    for (const ShapedGlyph& glyph : run.glyphs) {
        int whole = 0;
        if (LoadPlaced(glyph, pen, &whole) && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_LIGHT) == 0 &&
            face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const int left = whole + face_->glyph->bitmap_left;
            // Font heights grow upwards and surface rows downwards, so both are subtracted:
            // baseline 20, yOffset 64 and bitmap_top 8 give row 11.
            const int top = baseline - RoundToPixel(glyph.yOffset) - face_->glyph->bitmap_top;
            Blend(face_->glyph->bitmap, target, left, top, colour);
        }
        // The pen moves on even when a glyph could not be drawn, so later letters keep their
        // places.
        pen += glyph.xAdvance;
    }
}

// Coverage over what is already there, so touching letters keep each other's ink.
void FontFace::Blend(const FT_Bitmap& bitmap, SDL_Surface* target, int left, int top, SDL_Color colour) {
    const Uint32 rgb = (Uint32(colour.r) << 16) | (Uint32(colour.g) << 8) | colour.b;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top + static_cast<int>(row);
        // Rows and columns off the surface are skipped one by one, so a glyph across the edge is
        // drawn in part.
        if (y < 0 || y >= target->h) continue;
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int px = left + static_cast<int>(col);
            if (px < 0 || px >= target->w) continue;
            const Uint32 coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col] * colour.a / 255;
            const Uint32 below = line[px] >> 24;
            // Coverage 128 over alpha 128 gives 128 + 63 = 191, so overlapping ink grows denser
            // without passing 255.
            const Uint32 alpha = coverage + below * (255 - coverage) / 255;
            // Only alpha is combined. The colour is replaced even where coverage is 0, which suits
            // an image drawn in one colour.
            line[px] = (alpha << 24) | rgb;
        }
    }
}

}  // namespace huefall
