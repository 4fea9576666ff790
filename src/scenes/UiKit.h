#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace huefall {

// Small builders for screens made in code. Positions and sizes are reference pixels (480 x 800);
// a centred element's position is its centre's offset from its parent's centre.
class UiKit {
public:
    UiKit() = delete;

    // A rect without a picture, centred at `offset`.
    static engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                    engine::Vector2 size);
    // A picture covering its whole parent (a full-screen panel under the canvas).
    static engine::Image* Cover(engine::GameObject* parent, const std::string& name, engine::Color colour);
    static engine::Image* Picture(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                  engine::Vector2 size, engine::Color colour, const std::string& sprite = "");
    // Text that takes no pointer, so what lies below it can be pressed.
    static engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                               engine::Vector2 size, const std::string& text, int fontSize = 18);
    static engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                      engine::Vector2 size, std::function<void()> onClick,
                                      engine::Color colour = engine::Color(0.2f, 0.55f, 0.9f), const std::string& sprite = "");
    // Draws a panel (and takes the pointer for it) over everything built after it on the canvas;
    // higher layers go over lower ones.
    static void DrawOnTop(engine::GameObject* panel, int layer);
    // The label in white, for text on a coloured button or bar.
    static engine::Text* White(engine::Text* label);
};

}  // namespace huefall
