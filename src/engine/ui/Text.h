#pragma once
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label laid out inside its rect. `font` names a font slot or family that the text renderer
// resolves; empty is the default font. fontSize is in reference pixels.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
};

}  // namespace engine
