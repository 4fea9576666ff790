#pragma once
#include <filesystem>
#include <string>

#include "app/SdlHandles.h"

namespace huefall {

// An SVG file drawn by librsvg + cairo into a picture of exactly width x height pixels (the
// document stretched or fitted as its preserveAspectRatio says). cairo's pixels carry
// premultiplied alpha; the surface returned has straight alpha (ARGB8888), which SDL's ordinary
// blending expects, so soft edges do not darken. Null with `why` set when the file cannot be read.
SdlSurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height, std::string& why);

}  // namespace huefall
