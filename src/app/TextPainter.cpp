/*
 * Renders a text request into one white surface whose alpha carries the glyph shapes. Render
 * converts the text to Unicode for a legacyHindi face and splits it at newlines; Wrap breaks each
 * paragraph at spaces, and Runs divides each line between the slot's font and the Latin one. Width
 * adds up a line's runs and serves wrapping, the picture's size and alignment alike, so the three
 * agree. The runs are then blitted left to right on a common baseline.
 */
#include "app/TextPainter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "text/KrutiDevFontAdapter.h"
#include "text/Utf.h"

namespace huefall {
namespace {

struct Range {
    char32_t from, to;
};

// The letters each Indian script's font draws (its Unicode blocks).
std::vector<Range> ScriptRanges(const std::string& script) {
    if (script == "Deva") return {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}, {0x1CD0, 0x1CFF}};
    if (script == "Beng") return {{0x0980, 0x09FF}};
    if (script == "Gujr") return {{0x0A80, 0x0AFF}};
    if (script == "Taml") return {{0x0B80, 0x0BFF}, {0x11FC0, 0x11FFF}};
    if (script == "Telu") return {{0x0C00, 0x0C7F}};
    if (script == "Knda") return {{0x0C80, 0x0CFF}};
    if (script == "Mlym") return {{0x0D00, 0x0D7F}};
    // An empty list tells Runs not to split the text at all.
    return {};
}

bool InRanges(const std::vector<Range>& ranges, char32_t c) {
    // Joiners and the dotted circle shape with the script's letters.
    if (c == 0x200C || c == 0x200D || c == 0x25CC) return true;
    // Both ends of a range belong to it.
    return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return c >= r.from && c <= r.to; });
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x00A0; }

// The largest ascent and line skip among the fonts a text may use, so baselines and spacing do not
// depend on which runs a line happens to hold.
struct LineMetrics {
    int ascent = 0;
    int skip = 0;
};

LineMetrics Metrics(const std::vector<TTF_Font*>& fonts) {
    LineMetrics m;
    for (TTF_Font* f : fonts) {
        m.ascent = std::max(m.ascent, TTF_FontAscent(f));
        m.skip = std::max(m.skip, TTF_FontLineSkip(f));
    }
    return m;
}

}  // namespace

TextPainter::Line TextPainter::Runs(const FontLibrary::Face& face, std::string_view text, int pixelSize, bool bold) {
    TTF_Font* latin = fonts_.Open(fonts_.Latin(), pixelSize, bold);
    TTF_Font* own = fonts_.Open(face, pixelSize, bold);
    const std::vector<Range> ranges = ScriptRanges(face.script);
    // With nothing to split, the whole text is one run in the slot's font, and that run exists
    // even when the text is empty.
    if (ranges.empty() || own == latin) return {{own, std::string(text)}};
    Line line;
    for (char32_t c : Utf::CodePoints(text)) {
        // With a Deva face, two Devanagari letters, a space and "12" make two runs: the letters
        // and the space in own, the digits in latin. A space that opens the line has no run to
        // join and starts one in latin.
        TTF_Font* font = latin;
        if (InRanges(ranges, c)) font = own;
        if (IsSpace(c) && !line.empty()) font = line.back().font;  // a space goes with the run it is in
        if (line.empty() || line.back().font != font) line.push_back({font, {}});
        Utf::Append(line.back().utf8, c);
    }
    return line;
}

int TextPainter::Width(const Line& line) const {
    int total = 0;
    for (const Run& r : line) {
        int w = 0, h = 0;
        if (!r.utf8.empty() && TTF_SizeUTF8(r.font, r.utf8.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

std::vector<std::string> TextPainter::Wrap(const FontLibrary::Face& face, const Request& r, const std::string& paragraph) {
    if (r.wrapWidth <= 0) return {paragraph};
    std::vector<std::string> lines;
    std::string current;
    size_t start = 0;
    // The <= lets the piece after a final space through as an empty word, and gives an empty
    // paragraph its one empty line.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(start, end - start);
        // While current is empty an empty word adds nothing, so leading spaces vanish; later
        // double spaces survive, since the empty word between them still brings its own space.
        const std::string tried = current.empty() ? word : current + " " + word;
        // A word with nothing before it is never broken, so one wider than wrapWidth gets a line
        // that exceeds the limit.
        if (!current.empty() && Width(Runs(face, tried, r.pixelSize, r.bold)) > r.wrapWidth) {
            lines.push_back(std::exchange(current, word));
        } else {
            current = tried;
        }
        start = end + 1;
    }
    lines.push_back(current);
    return lines;
}

SurfacePtr TextPainter::Render(const Request& r) {
    if (r.text.empty() || r.pixelSize < 1) return nullptr;
    const FontLibrary::Face& face = fonts_.FaceFor(r.font);
    const std::string text = face.legacyHindi ? KrutiDevFontAdapter::ToUnicode(r.text) : r.text;
    std::vector<Line> lines;
    size_t start = 0;
    while (start <= text.size()) {
        // npos is larger than any size, so min turns "no newline" into the end of the text. A
        // trailing newline yields one more, empty line.
        size_t end = std::min(text.find('\n', start), text.size());
        for (const std::string& l : Wrap(face, r, text.substr(start, end - start))) {
            lines.push_back(Runs(face, l, r.pixelSize, r.bold));
        }
        start = end + 1;
    }
    const LineMetrics m = Metrics({fonts_.Open(face, r.pixelSize, r.bold), fonts_.Open(fonts_.Latin(), r.pixelSize, r.bold)});
    // Rounds to the nearest pixel: a skip of 15 at spacing 1.5 gives 22.5 + 0.5, so 23. The floor
    // of 1 keeps lines moving down, and the height positive, even at a spacing of 0.
    const int step = std::max(1, static_cast<int>(m.skip * r.lineSpacing + 0.5f));
    int width = 0;
    for (const Line& l : lines) width = std::max(width, Width(l));
    if (width == 0) return nullptr;
    // The last line takes its full skip whatever the spacing, so tight spacing does not cut it
    // off: three lines with step 30 and skip 20 need 80 pixels.
    const int height = step * static_cast<int>(lines.size() - 1) + m.skip;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) throw std::runtime_error(std::string("No memory for a text picture: ") + SDL_GetError());
    // White at zero alpha below: blending white glyphs onto it keeps them white at every edge.
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (size_t i = 0; i < lines.size(); ++i) {
        const int w = Width(lines[i]);
        int x = r.align == Align::Left ? 0 : r.align == Align::Center ? (width - w) / 2 : width - w;
        for (const Run& run : lines[i]) {
            if (run.utf8.empty()) continue;
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255}));
            if (!glyphs) continue;  // only white space
            // A font with a smaller ascent is moved down by the difference: 16 beside 20 starts 4
            // pixels lower, and the baselines meet.
            SDL_Rect at{x, static_cast<int>(i) * step + m.ascent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(glyphs.get(), nullptr, out.get(), &at);
            // The blit rewrites at to the clipped area, so the advance is taken from the glyph
            // surface.
            x += glyphs->w;
        }
    }
    return out;
}

}  // namespace huefall
