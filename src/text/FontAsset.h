#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_pixels.h>

#include "text/FontFace.h"
#include "text/FontSlots.h"
#include "text/ShapedRun.h"
#include "text/TextImage.h"

namespace huefall {

// The font of one slot: its script's Noto font, with Noto Sans for Latin letters that the
// script's font lacks, shaped by HarfBuzz. The legacy Hindi slot maps its KrutiDev codes back
// to Unicode first, so the Devanagari font shapes them like any Hindi text.
class FontAsset {
public:
    static std::shared_ptr<FontAsset> Load(int slot, std::string* error = nullptr);

    int SlotNumber() const { return slot_; }
    const FontSlots::Slot& Slot() const { return FontSlots::Get(slot_); }
    const std::filesystem::path& PrimaryFile() const { return primaryFile_; }

    // The Unicode text this font shows for a label's text.
    std::string DisplayText(std::string_view text) const;
    // Runs of one font each, in order; text is as a label holds it.
    std::vector<ShapedRun> Shape(std::string_view text, int pixelSize) const;
    // The same for text already in Unicode (no legacy mapping).
    std::vector<ShapedRun> ShapeUnicode(std::string_view unicode, int pixelSize) const;

    int LineAscender(int pixelSize) const;
    int LineHeight(int pixelSize) const;
    int Width(std::string_view text, int pixelSize) const;

    // One line on a transparent ARGB8888 surface, LineHeight tall; null only if SDL fails.
    TextImage Render(std::string_view text, int pixelSize, SDL_Color colour) const;
    TextImage RenderUnicode(std::string_view unicode, int pixelSize, SDL_Color colour) const;
    // Lines of display text that fit maxWidth, broken at spaces and line feeds.
    std::vector<std::string> WrapLines(std::string_view text, int pixelSize, int maxWidth) const;
    TextImage RenderWrapped(std::string_view text, int pixelSize, SDL_Color colour, int maxWidth) const;

private:
    FontAsset(int slot, std::filesystem::path primary, std::filesystem::path fallback);
    const FontFace* Face(bool fallback, int pixelSize) const;
    TextImage RenderDisplayLines(const std::vector<std::string>& lines, int pixelSize, SDL_Color colour) const;

    int slot_;
    std::filesystem::path primaryFile_, fallbackFile_;  // fallback empty: the primary covers Latin
    mutable std::map<std::pair<bool, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace huefall
