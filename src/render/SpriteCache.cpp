/*
 * Finds a texture for a picture name, making it on first use and stamping it with the current
 * frame whenever it is asked for. Runtime pictures are looked up before the art folder, so they
 * hide a file of the same name. File textures are keyed by name and rounded size, runtime ones by
 * name alone. EndFrame advances the frame counter and drops textures whose stamp is too old, so
 * callers should ask again each frame instead of keeping the pointer.
 */
#include "render/SpriteCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/Debug.h"
#include "render/SvgRaster.h"

namespace huefall {
namespace {
// Frames a picture may go unused before it is dropped (a couple of seconds).
constexpr std::uint64_t kKeepFrames = 120;
// Largest side rasterised; bigger quads stretch it.
constexpr int kLargestSide = 4096;
constexpr int kExactFrom = 256;
// Expects 32-bit pixels with alpha in the top byte, as RasteriseSvg makes them. Rows are stepped
// by pitch, which may be wider than the pixels in a row.
bool NoTransparentPixel(const SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path artFolder)
    : renderer_(renderer), folder_(std::move(artFolder)) {}

int SpriteCache::RoundedSize(float pixels) {
    const int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, kLargestSide);
    // Large pictures (backgrounds, panels) are made at their size: copied unscaled, they cost a
    // fraction of a stretched copy. Smaller ones go in steps of an eighth of the size's power of
    // two, at most about 12 % too large.
    if (wanted >= kExactFrom) return wanted;
    // Below 8 the division gives 0, so the step is held at 1. For 100 the power of two is 64 and
    // the step 8, which makes 104; 33.2 is first raised to 34 and then, in steps of 4, to 36.
    const int step = std::max(1, static_cast<int>(std::bit_floor(static_cast<unsigned>(wanted))) / 8);
    return (wanted + step - 1) / step * step;
}

bool SpriteCache::Has(const std::string& name) {
    if (name.empty()) return false;
    if (engine::RuntimePictures::Get(name)) return true;
    if (folder_.empty()) return false;
    // The answer from disk is kept for the cache's lifetime, so a file added after the first
    // question is not noticed. Runtime pictures are asked about afresh above because they can come
    // and go.
    auto found = exists_.find(name);
    if (found != exists_.end()) return found->second;
    std::error_code ignored;
    // A name with a slash is refused, so it cannot lead into another folder. The error_code
    // overload turns a file system error into "missing" instead of an exception.
    const bool present = name.find('/') == std::string::npos && std::filesystem::is_regular_file(folder_ / (name + ".svg"), ignored);
    exists_.emplace(name, present);
    return present;
}

float SpriteCache::Aspect(const std::string& name) {
    if (const auto picture = engine::RuntimePictures::Get(name)) return static_cast<float>(picture->width) / static_cast<float>(picture->height);
    if (!Has(name)) return 0;
    auto found = aspects_.find(name);
    if (found == aspects_.end()) found = aspects_.emplace(name, static_cast<float>(SvgAspect(folder_ / (name + ".svg")))).first;
    return found->second;
}

SDL_Texture* SpriteCache::Texture(const std::string& name, float w, float h) {
    if (w < 0.5f || h < 0.5f) return nullptr;
    if (auto picture = engine::RuntimePictures::Get(name)) return RuntimeTexture(name, std::move(picture));
    if (!Has(name)) return nullptr;
    const auto key = std::make_tuple(name, RoundedSize(w), RoundedSize(h));
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        std::string why;
        SdlSurfacePtr surface = RasteriseSvg(folder_ / (name + ".svg"), std::get<1>(key), std::get<2>(key), why);
        TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
        if (!texture) {
            engine::Debug::LogError(surface ? std::string("Cannot make a texture: ") + SDL_GetError() : why);
            // Marks the name as missing, so later calls stop at Has and the failure is neither
            // retried nor logged every frame.
            exists_[name] = false;
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Keyed by address, so EndFrame must remove the entry together with its texture: a later
        // texture could be given the same address.
        opaque_[texture.get()] = NoTransparentPixel(*surface);
        found = textures_.emplace(key, Entry{std::move(texture), opaque_[texture.get()], 0}).first;
    }
    found->second.usedInFrame = frame_;
    return found->second.texture.get();
}

// Made once per picture put under the name; the quad stretches it to the size drawn.
SDL_Texture* SpriteCache::RuntimeTexture(const std::string& name, std::shared_ptr<const engine::RuntimePictures::Picture> picture) {
    Made& made = made_[name];
    // Pictures are compared by identity, not content. Holding the shared pointer keeps the old
    // picture alive, so a new one cannot appear at its address and pass for it.
    if (made.source != picture) {
        made.source = picture;
        // The surface borrows the picture's bytes, four per pixel in R, G, B, A order, and freeing
        // it leaves them alone. Creating the texture copies them.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->rgba.data()), picture->width,
                                                                  picture->height, 32, picture->width * 4, SDL_PIXELFORMAT_RGBA32);
        made.texture.reset(surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr);
        SDL_FreeSurface(surface);
        // Told once per picture; the image falls back to its plain colour.
        if (!made.texture) engine::Debug::LogError(std::string("Cannot make a texture: ") + SDL_GetError());
        if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    }
    made.usedInFrame = frame_;
    return made.texture.get();
}

// Runtime textures are never entered in the map, so they count as not opaque and get blended.
bool SpriteCache::Opaque(SDL_Texture* texture) const {
    auto found = opaque_.find(texture);
    return found != opaque_.end() && found->second;
}

void SpriteCache::EndFrame() {
    ++frame_;
    std::erase_if(textures_, [this](const auto& item) {
        // A texture last used in frame 10 survives until the counter reaches 131.
        if (item.second.usedInFrame + kKeepFrames >= frame_) return false;
        opaque_.erase(item.second.texture.get());
        return true;
    });
    std::erase_if(made_, [this](const auto& item) { return item.second.usedInFrame + kKeepFrames < frame_; });
}

}  // namespace huefall
