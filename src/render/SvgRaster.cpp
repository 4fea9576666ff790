/*
 * Reads an SVG file with librsvg, draws it through cairo into an image of the requested size, and
 * converts that into an SDL surface with straight alpha. A second entry point loads the file just
 * to learn its proportions. Failures are returned, not thrown: rasterising gives null and fills in
 * the reason, while the aspect is simply 0. The library objects are held by unique_ptr, so early
 * returns release them.
 */
#include "render/SvgRaster.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace huefall {
namespace {

// librsvg handles are GObjects, so they are released by dropping a reference, not by delete.
struct GObjectFree {
    void operator()(void* o) const { g_object_unref(o); }
};
struct CairoSurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// cairo stores each channel multiplied by alpha; undo it, rounding to the nearest value.
void CopyStraight(cairo_surface_t* from, SDL_Surface* to) {
    // Drawing still pending in cairo must reach the memory before the pixels are read directly.
    cairo_surface_flush(from);
    const unsigned char* source = cairo_image_surface_get_data(from);
    const int sourcePitch = cairo_image_surface_get_stride(from);
    for (int y = 0; y < to->h; ++y) {
        // Each side uses its own row length, as the two libraries may pad rows differently. Both
        // formats hold a pixel as one 32-bit value with alpha in the top byte, so no channels need
        // swapping.
        const auto* in = reinterpret_cast<const std::uint32_t*>(source + y * sourcePitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < to->w; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t a = p >> 24;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            // Adding half of alpha before dividing does the rounding: a stored 64 at alpha 128
            // gives (16320 + 64) / 128 = 128. The limit of 255 stops a channel larger than its
            // alpha from spilling into the next one.
            auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            out[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
        }
    }
}

}  // namespace

SdlSurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height, std::string& why) {
    if (width <= 0 || height <= 0) {
        why = "A picture needs a size of at least one pixel.";
        return nullptr;
    }
    GError* error = nullptr;
    // The error is set only on failure and then belongs to the caller, hence the g_error_free.
    // After success it is still null and can be reused for drawing.
    std::unique_ptr<RsvgHandle, GObjectFree> handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) {
        why = "Cannot read the picture " + file.string() + ": " + (error ? error->message : "unknown reason") + ".";
        if (error) g_error_free(error);
        return nullptr;
    }
    std::unique_ptr<cairo_surface_t, CairoSurfaceFree> image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Declared after the image, so the drawing context is destroyed before the surface it draws
    // on.
    std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(image.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        why = "Cannot draw the picture " + file.string() + ": " + (error ? error->message : "unknown reason") + ".";
        if (error) g_error_free(error);
        return nullptr;
    }
    // Must have the same size as the cairo image, since CopyStraight takes its loop bounds from
    // this surface.
    SdlSurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) {
        why = std::string("No picture of that size can be made: ") + SDL_GetError();
        return nullptr;
    }
    CopyStraight(image.get(), out.get());
    return out;
}

double SvgAspect(const std::filesystem::path& file) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectFree> handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (error) g_error_free(error);
    if (!handle) return 0;
    double w = 0, h = 0;
    // Fails when the document gives no width and height that convert to pixels. The viewBox then
    // supplies the proportions: 200 by 100 gives 2.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
        if (!hasViewBox) return 0;
        w = box.width, h = box.height;
    }
    // An empty or zero-height box yields 0 instead of a division by zero.
    return w > 0 && h > 0 ? w / h : 0;
}

}  // namespace huefall
