#pragma once
#include <string>

#include "engine/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

// A picture drawn at its object's position, rotation and scale, centred on the object.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;          // the picture's name (an art file without its extension)
    Vector2 size{1, 1};          // world units before the object's scale
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
