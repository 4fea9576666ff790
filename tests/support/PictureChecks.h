#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "render/OffscreenCanvas.h"
#include "text/FontAsset.h"
#include "text/GameFonts.h"

// Checks on a drawn frame of the 480 x 800 reference canvas (one pixel per reference pixel).
namespace huefall::picture_check {

// Where a test's pictures go: HUEFALL_PICTURES when set, else the test's own folder.
inline std::filesystem::path Folder(const std::filesystem::path& own) {
    const char* keep = std::getenv("HUEFALL_PICTURES");
    return keep ? std::filesystem::path(keep) : own;
}

inline SDL_Rect PixelRect(const engine::Graphic& graphic, int frameHeight = 800) {
    const engine::Rect r = graphic.WorldRect();
    return {static_cast<int>(std::lround(r.x)), frameHeight - static_cast<int>(std::lround(r.y + r.height)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

inline bool Near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline SDL_Color ToSdl(engine::Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// Pixels inside `rect` of about `colour`.
inline int PixelsOf(const OffscreenCanvas& canvas, SDL_Rect rect, SDL_Color colour, int tolerance = 40) {
    int count = 0;
    for (int y = std::max(0, rect.y); y < std::min(canvas.height(), rect.y + rect.h); ++y) {
        for (int x = std::max(0, rect.x); x < std::min(canvas.width(), rect.x + rect.w); ++x) count += Near(canvas.PixelAt(x, y), colour, tolerance);
    }
    return count;
}

// The label's letters in its own colour inside its rect.
inline int Ink(const OffscreenCanvas& canvas, const engine::Text& label) { return PixelsOf(canvas, PixelRect(label), ToSdl(label.color)); }

// Characters of the label its font has no glyph for (each would show as the font's empty box).
inline int MissingGlyphs(const GameFonts& fonts, const engine::Text& label) {
    auto font = fonts.Find(label.font);
    if (!font) font = fonts.Fonts().front();
    int missing = 0;
    size_t from = 0;
    while (from <= label.text.size()) {  // line by line: a line break has no glyph of its own
        const size_t end = std::min(label.text.find('\n', from), label.text.size());
        for (const ShapedRun& run : font->Shape(std::string_view(label.text).substr(from, end - from), label.fontSize)) {
            for (const ShapedGlyph& glyph : run.glyphs) missing += glyph.glyph == 0;
        }
        from = end + 1;
    }
    return missing;
}

inline bool InsideFrame(const engine::Graphic& graphic) {
    const engine::Rect r = graphic.WorldRect();
    return r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= 480.5f && r.yMax() <= 800.5f;
}

}  // namespace huefall::picture_check
