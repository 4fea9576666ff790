#pragma once
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Graphic;
class Renderer;

// What one frame shows, in the order to draw it, for a renderer to walk: first the world (seen
// by the main camera) by sortingOrder then creation order, then the user interface over it
// (see UiDrawOrder). Only active, enabled parts are listed. The engine must be the current one.
struct DisplayList {
    // What a graphic is to the control that owns it, so a renderer can give each its look.
    enum class Part { Plain, Control, SliderTrack, SliderFill, SliderHandle };
    enum class State { Normal, Pressed, Disabled };

    struct UiItem {
        const Graphic* graphic;
        const Canvas* canvas;
        Rect rect;    // canvas reference pixels, origin bottom-left
        Color color;  // as drawn: canvas-group alpha and the control's state tint applied
        Color tint = Color::white();  // the control's state tint alone
        Part part = Part::Plain;
        State state = State::Normal;  // of the control whose target graphic this is
        bool caret = false;           // the text of the focused input field: a caret follows it
        std::optional<Rect> clip = std::nullopt;  // canvas rect it shows in, inside scroll views
        // Set on everything of a button held down (its picture and its label): the canvas point
        // the held look shrinks it towards.
        std::optional<Vector2> heldAround = std::nullopt;
    };

    const Camera* camera = nullptr;  // null: there is no world to draw
    int screenWidth = 0;
    int screenHeight = 0;
    float canvasScale = 1;  // window pixels per reference pixel
    std::vector<const Renderer*> world;
    std::vector<UiItem> ui;

    static DisplayList Collect(const Engine& engine);
};

}  // namespace engine
