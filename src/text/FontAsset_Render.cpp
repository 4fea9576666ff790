/*
 * Draws one or more lines of text into a new image. The public render methods first bring their
 * text to display form, then share RenderDisplayLines, which shapes and measures all lines before
 * it creates the surface and draws. From there on only ShapeUnicode is used, so the legacy mapping
 * is not applied a second time.
 */
#include <algorithm>

#include <SDL_surface.h>

#include "text/FontAsset.h"

namespace huefall {
namespace {

int DisplayWidth(const std::vector<ShapedRun>& runs) {
    int64_t advance = 0;
    for (const ShapedRun& run : runs) advance += run.advance;
    return ShapedRun::PixelsOf(advance);
}

// Where the runs' ink lies with their pen starting at 0, joined to what is known already.
InkSpan InkOf(const std::vector<ShapedRun>& runs, InkSpan ink) {
    int64_t pen = 0;
    for (const ShapedRun& run : runs) {
        // Each run is measured at the pen where the previous one ended, just as it is drawn later.
        const InkSpan own = run.face->Ink(run, pen);
        ink.Add(own.left, own.right);
        pen += run.advance;
    }
    return ink;
}

}  // namespace

TextImage FontAsset::Render(std::string_view text, int pixelSize, SDL_Color colour) const {
    return RenderDisplayLines({DisplayText(text)}, pixelSize, colour);
}

TextImage FontAsset::RenderUnicode(std::string_view unicode, int pixelSize, SDL_Color colour) const {
    return RenderDisplayLines({std::string(unicode)}, pixelSize, colour);
}

TextImage FontAsset::RenderWrapped(std::string_view text, int pixelSize, SDL_Color colour, int maxWidth) const {
    return RenderDisplayLines(WrapLines(text, pixelSize, maxWidth), pixelSize, colour);
}

// Greedy: as many words as fit on each line; a word wider than the line stands alone.
std::vector<std::string> FontAsset::WrapLines(std::string_view text, int pixelSize, int maxWidth) const {
    // Widths must be those of the mapped text, and the returned lines are already in display form.
    const std::string display = DisplayText(text);
    std::vector<std::string> lines;
    size_t paragraphStart = 0;
    // The <= lets empty text give one empty line, and "a" with a line feed after it give two.
    while (paragraphStart <= display.size()) {
        size_t paragraphEnd = std::min(display.find('\n', paragraphStart), display.size());
        std::string line;
        size_t wordStart = paragraphStart;
        while (wordStart <= paragraphEnd) {
            // The next space may lie in a later paragraph, so the word is cut at this paragraph's
            // end.
            size_t wordEnd = std::min(display.find(' ', wordStart), paragraphEnd);
            std::string word = display.substr(wordStart, wordEnd - wordStart);
            std::string candidate = line.empty() ? word : line + " " + word;
            // The whole candidate is shaped again, because joined words need not be as wide as the
            // sum of their parts. The test for an empty line lets an overlong word through, so
            // nothing is split inside a word.
            if (!line.empty() && DisplayWidth(ShapeUnicode(candidate, pixelSize)) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            // Skips the space, which is therefore dropped where a line breaks.
            wordStart = wordEnd + 1;
        }
        lines.push_back(line);
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

TextImage FontAsset::RenderDisplayLines(const std::vector<std::string>& lines, int pixelSize, SDL_Color colour) const {
    std::vector<std::vector<ShapedRun>> shaped;
    TextImage image;
    InkSpan ink;
    for (const std::string& line : lines) {
        shaped.push_back(ShapeUnicode(line, pixelSize));
        // The width reported to callers is the widest advance; the surface itself can be wider to
        // hold overhanging ink.
        image.width = std::max(image.width, DisplayWidth(shaped.back()));
        ink = InkOf(shaped.back(), ink);
    }
    // A clear column beyond the ink each side, so a scaled or turned line samples only its own.
    image.originX = ink.Empty() ? 0 : std::max(0, -ink.left) + 1;
    // With ink from -2 to 50 and a width of 48, originX is 3, right is 51 and the surface is 54
    // wide.
    const int right = ink.Empty() ? image.width : std::max(image.width, ink.right) + 1;
    const int lineHeight = LineHeight(pixelSize);
    // No lines count as one, and the size is at least 1 x 1, so empty text still gets a surface.
    const int height = std::max(1, lineHeight * static_cast<int>(std::max<size_t>(lines.size(), 1)));
    image.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, image.originX + right), height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image.surface) return image;
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_BLEND);
    int baseline = LineAscender(pixelSize);
    for (const auto& runs : shaped) {
        // The pen counts 1/64 pixels, and every line starts at originX, so ink left of the pen
        // still lands on the surface.
        int64_t pen = int64_t{image.originX} * 64;
        for (const ShapedRun& run : runs) {
            run.face->Draw(run, image.get(), pen, baseline, colour);
            pen += run.advance;
        }
        baseline += lineHeight;
    }
    return image;
}

}  // namespace huefall
