#pragma once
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
    struct UiItem {
        const Graphic* graphic;
        const Canvas* canvas;
        Rect rect;    // canvas reference pixels, origin bottom-left
        Color color;  // as drawn: canvas-group alpha and the control's state tint applied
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
