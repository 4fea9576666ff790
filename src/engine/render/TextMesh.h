#pragma once
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Text drawn in the world at its object's position. Its height in world units is
// characterSize * fontSize / 10 before the object's scale.
class TextMesh : public Renderer {
public:
    std::string text;
    std::string font;  // a font slot's name; empty: the default font
    int fontSize = 10;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    float lineHeight() const { return characterSize * static_cast<float>(fontSize) / 10.0f; }
};

}  // namespace engine
