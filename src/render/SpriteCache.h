#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL.h>

#include "engine/RuntimePictures.h"
#include "render/SdlHandles.h"

namespace huefall {

// The art folder's SVG pictures as textures of one renderer, rasterised at the size they are
// drawn (so crisp at the window's scale) and kept while they are used. Small sizes are rounded
// up a little so an object that pulses does not make a new picture every frame; the quad they
// are drawn on stretches them the rest of the way. A name without a file is remembered as missing.
// A name of the runtime pictures (a downloaded advertisement) is drawn from those, at its own size.
class SpriteCache {
public:
    // An empty folder: no pictures at all (everything falls back to plain shapes).
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path artFolder);

    // The picture for a quad of w x h pixels; null when the name has no picture.
    SDL_Texture* Texture(const std::string& name, float w, float h);
    // Whether a texture of this cache has no transparent pixel (it may be copied unblended).
    bool Opaque(SDL_Texture* texture) const;
    bool Has(const std::string& name);
    // The picture's own width over its height; 0 when it has none (or no picture).
    float Aspect(const std::string& name);
    // Once a frame: pictures unused for a while are let go.
    void EndFrame();
    size_t textureCount() const { return textures_.size(); }

    // The size a picture of `pixels` is made at.
    static int RoundedSize(float pixels);

private:
    struct Entry {
        TexturePtr texture;
        bool opaque = false;
        std::uint64_t usedInFrame = 0;
    };

    struct Made {
        std::shared_ptr<const engine::RuntimePictures::Picture> source;
        TexturePtr texture;
        std::uint64_t usedInFrame = 0;
    };
    SDL_Texture* RuntimeTexture(const std::string& name, std::shared_ptr<const engine::RuntimePictures::Picture> picture);

    SDL_Renderer* renderer_;
    std::map<std::string, Made> made_;
    std::filesystem::path folder_;
    std::map<std::string, bool> exists_;
    std::map<std::string, float> aspects_;
    std::map<std::tuple<std::string, int, int>, Entry> textures_;
    std::map<SDL_Texture*, bool> opaque_;
    std::uint64_t frame_ = 0;
};

}  // namespace huefall
