#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/Resources.h"
#include "engine/render/Color.h"
#include "render/OffscreenCanvas.h"

namespace huefall::art_test {

inline std::filesystem::path ArtFolder() { return engine::Resources::AssetsDir() / "art"; }

// Saves the picture when HUEFALL_KEEP_PNG names a folder, to look at by eye.
inline void KeepPicture(const OffscreenCanvas& canvas, const std::string& name) {
    if (const char* folder = std::getenv("HUEFALL_KEEP_PNG")) (void)canvas.SavePng(std::filesystem::path(folder) / (name + ".png"));
}

inline bool Whitish(SDL_Color c) { return c.r > 215 && c.g > 215 && c.b > 215; }

inline int Distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace huefall::art_test
