#include "engine/render/DisplayList.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {
namespace {
std::vector<const Renderer*> WorldOrder(const Engine& engine) {
    std::vector<const Renderer*> world;
    for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (r->enabled()) world.push_back(r);
    }
    std::sort(world.begin(), world.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationSerial() < b->creationSerial();
    });
    return world;
}

// The state tint of the control each graphic shows.
std::map<const Graphic*, Color> Tints(const Engine& engine) {
    std::map<const Graphic*, Color> tints;
    for (Selectable* s : engine.FindObjectsOfType<Selectable>()) {
        if (const Graphic* g = s->targetGraphic.Get(); g && s->enabled()) tints.emplace(g, s->tint());
    }
    return tints;
}
}  // namespace

DisplayList DisplayList::Collect(const Engine& engine) {
    // Screen and canvas sizes are read through the facades of the current engine.
    if (!Engine::HasCurrent() || &Engine::Current() != &engine) {
        throw std::logic_error("A display list is collected from the engine that is current.");
    }
    DisplayList list;
    list.camera = Camera::MainOf(engine);
    list.screenWidth = Screen::width();
    list.screenHeight = Screen::height();
    list.canvasScale = CanvasScaler::scaleFactor();
    if (list.camera) list.world = WorldOrder(engine);
    const auto tints = Tints(engine);
    for (const UiDrawOrder::Entry& e : UiDrawOrder::Collect(engine)) {
        Color c = e.graphic->DisplayColor();
        if (auto it = tints.find(e.graphic); it != tints.end()) c = c * it->second;
        list.ui.push_back({e.graphic, e.canvas, e.graphic->WorldRect(), c});
    }
    return list;
}

}  // namespace engine
