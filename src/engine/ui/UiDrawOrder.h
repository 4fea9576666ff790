#pragma once
#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;

// The active, enabled graphics of every enabled canvas in the order they are drawn (the last one
// is on top): canvases by sortingOrder, ties in hierarchy order; inside a canvas, hierarchy order
// (a parent before its children, children in order).
class UiDrawOrder {
public:
    struct Entry {
        Graphic* graphic;
        Canvas* canvas;
    };
    static std::vector<Entry> Collect(const Engine& engine);

private:
    struct Group {
        Canvas* canvas;
        std::vector<Graphic*> graphics;
    };
    static void Walk(GameObject& object, int group, std::vector<Group>& groups);
};

}  // namespace engine
