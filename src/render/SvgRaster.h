#pragma once
#include <filesystem>
#include <string>

#include "render/SdlHandles.h"

namespace huefall {

// An SVG file drawn by librsvg + cairo into a picture of exactly width x height pixels (the
// document stretched or fitted as its preserveAspectRatio says). cairo's pixels carry
// premultiplied alpha; the surface returned has straight alpha (ARGB8888), which SDL's ordinary
// blending expects, so soft edges do not darken. Null with `why` set when the file cannot be read.
SdlSurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height, std::string& why);

// The document's own width over its height (from its size, else its view box); 0 when the file
// cannot be read or gives no size.
double SvgAspect(const std::filesystem::path& file);

}  // namespace huefall
