#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/FontLibrary.h"
#include "app/SdlHandles.h"

namespace huefall {

// Lays out and draws text in a font slot: white glyphs with their coverage as alpha on a
// transparent surface, so one picture serves every colour. Lines break at "\n" and, given a
// width, between words. Text in an Indian script goes out in runs: the script's letters in the
// slot's font, everything else (Latin letters, digits, signs) in the Latin font, which the
// Indian fonts lack.
class TextPainter {
public:
    enum class Align { Left, Center, Right };
    struct Request {
        std::string text;
        std::string font;  // slot
        int pixelSize = 14;
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0 keeps each line whole
        Align align = Align::Left;
        float lineSpacing = 1;
    };

    explicit TextPainter(FontLibrary& fonts) : fonts_(fonts) {}

    // Null when there is nothing to draw. Throws std::runtime_error when a font fails.
    SurfacePtr Render(const Request& request);

private:
    struct Run {
        TTF_Font* font;
        std::string utf8;
    };
    using Line = std::vector<Run>;

    Line Runs(const FontLibrary::Face& face, std::string_view text, int pixelSize, bool bold);
    int Width(const Line& line) const;
    std::vector<std::string> Wrap(const FontLibrary::Face& face, const Request& r, const std::string& paragraph);

    FontLibrary& fonts_;
};

}  // namespace huefall
