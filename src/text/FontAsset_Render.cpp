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

}  // namespace

SurfacePtr FontAsset::Render(std::string_view text, int pixelSize, SDL_Color colour) const {
    return RenderDisplayLines({DisplayText(text)}, pixelSize, colour);
}

SurfacePtr FontAsset::RenderUnicode(std::string_view unicode, int pixelSize, SDL_Color colour) const {
    return RenderDisplayLines({std::string(unicode)}, pixelSize, colour);
}

SurfacePtr FontAsset::RenderWrapped(std::string_view text, int pixelSize, SDL_Color colour, int maxWidth) const {
    return RenderDisplayLines(WrapLines(text, pixelSize, maxWidth), pixelSize, colour);
}

// Greedy: as many words as fit on each line; a word wider than the line stands alone.
std::vector<std::string> FontAsset::WrapLines(std::string_view text, int pixelSize, int maxWidth) const {
    const std::string display = DisplayText(text);
    std::vector<std::string> lines;
    size_t paragraphStart = 0;
    while (paragraphStart <= display.size()) {
        size_t paragraphEnd = std::min(display.find('\n', paragraphStart), display.size());
        std::string line;
        size_t wordStart = paragraphStart;
        while (wordStart <= paragraphEnd) {
            size_t wordEnd = std::min(display.find(' ', wordStart), paragraphEnd);
            std::string word = display.substr(wordStart, wordEnd - wordStart);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && DisplayWidth(ShapeUnicode(candidate, pixelSize)) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            wordStart = wordEnd + 1;
        }
        lines.push_back(line);
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

SurfacePtr FontAsset::RenderDisplayLines(const std::vector<std::string>& lines, int pixelSize, SDL_Color colour) const {
    std::vector<std::vector<ShapedRun>> shaped;
    int width = 1;
    for (const std::string& line : lines) {
        shaped.push_back(ShapeUnicode(line, pixelSize));
        width = std::max(width, DisplayWidth(shaped.back()));
    }
    const int lineHeight = LineHeight(pixelSize);
    const int height = std::max(1, lineHeight * static_cast<int>(std::max<size_t>(lines.size(), 1)));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    int baseline = LineAscender(pixelSize);
    for (const auto& runs : shaped) {
        int64_t pen = 0;
        for (const ShapedRun& run : runs) {
            run.face->Draw(run, surface.get(), static_cast<int>((pen + 32) / 64), baseline, colour);
            pen += run.advance;
        }
        baseline += lineHeight;
    }
    return surface;
}

}  // namespace huefall
