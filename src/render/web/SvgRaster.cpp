#include "render/SvgRaster.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL_image.h>

// The page carries no SVG renderer: scripts/web rasterises each picture with the host's tools at
// twice its own size into a PNG beside it, and a picture is scaled from that to the size drawn.
namespace huefall {
namespace {

std::filesystem::path PngOf(const std::filesystem::path& svg) {
    std::filesystem::path png = svg;
    return png.replace_extension(".png");
}

// Only "none" (stretch) and the default (fit, centred) are used by the art.
bool Stretches(const std::filesystem::path& svg) {
    std::ifstream in(svg);
    std::string head(1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t root = head.find("<svg");
    const std::size_t end = root == std::string::npos ? std::string::npos : head.find('>', root);
    return end != std::string::npos && head.substr(root, end - root).find("preserveAspectRatio=\"none\"") != std::string::npos;
}

SdlSurfacePtr LoadStraight(const std::filesystem::path& png, std::string& why) {
    SdlSurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) {
        why = "Cannot read the picture " + png.string() + ": " + IMG_GetError() + ".";
        return nullptr;
    }
    SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) why = std::string("Cannot convert the picture ") + png.string() + ": " + SDL_GetError() + ".";
    return argb;
}

// Scaling mixes neighbours, so it is done on premultiplied pixels: a transparent pixel's colour
// must not bleed into the edge.
void Premultiply(SDL_Surface* s, bool forward) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const std::uint32_t p = row[x], a = p >> 24;
            auto channel = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xFF;
                const std::uint32_t v = forward ? (c * a + 127) / 255 : (a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
                return v << shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

SdlSurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height, std::string& why) {
    if (width <= 0 || height <= 0) {
        why = "A picture needs a size of at least one pixel.";
        return nullptr;
    }
    SdlSurfacePtr source = LoadStraight(PngOf(file), why);
    if (!source) return nullptr;
    SdlSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) {
        why = std::string("No picture of that size can be made: ") + SDL_GetError();
        return nullptr;
    }
    SDL_FillRect(out.get(), nullptr, 0);
    SDL_Rect to{0, 0, width, height};
    if (!Stretches(file)) {  // fitted inside, centred, as the document's default says
        const double scale = std::min(static_cast<double>(width) / source->w, static_cast<double>(height) / source->h);
        to.w = std::max(1, static_cast<int>(source->w * scale + 0.5));
        to.h = std::max(1, static_cast<int>(source->h * scale + 0.5));
        to.x = (width - to.w) / 2;
        to.y = (height - to.h) / 2;
    }
    Premultiply(source.get(), true);
    if (SDL_SoftStretchLinear(source.get(), nullptr, out.get(), &to) != 0) {
        why = std::string("Cannot scale the picture ") + file.string() + ": " + SDL_GetError() + ".";
        return nullptr;
    }
    Premultiply(out.get(), false);
    return out;
}

double SvgAspect(const std::filesystem::path& file) {
    std::string why;
    SdlSurfacePtr png(IMG_Load(PngOf(file).c_str()));
    return png && png->h > 0 ? static_cast<double>(png->w) / png->h : 0;
}

}  // namespace huefall
