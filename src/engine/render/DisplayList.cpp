/*
 * Builds the list of what one frame draws from the state of the engine's objects. Collect reads
 * the camera and sizes, sorts the enabled world renderers, then walks the graphics in UiDrawOrder.
 * Looks runs once before that walk and maps graphics to the state of their controls, so each
 * graphic needs just a lookup to get its tint, part and caret. The list holds plain pointers to
 * the objects, so it must not be used after they are gone.
 */
#include "engine/render/DisplayList.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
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
        // std::sort may reorder equals, so the serial, different for each constructed renderer,
        // settles ties the same way every frame.
        return a->creationSerial() < b->creationSerial();
    });
    return world;
}

struct ControlLook {
    Color tint = Color::white();
    DisplayList::Part part = DisplayList::Part::Control;
    DisplayList::State state = DisplayList::State::Normal;
    bool caret = false;
};

DisplayList::State StateOf(const Selectable& s) {
    switch (s.state()) {
        case Selectable::State::Normal: return DisplayList::State::Normal;
        case Selectable::State::Pressed: return DisplayList::State::Pressed;
        case Selectable::State::Disabled: return DisplayList::State::Disabled;
    }
    return DisplayList::State::Normal;
}

// Gives null both when the handle holds no rect and when the rect's object has no graphic.
const Graphic* GraphicOn(const Handle<RectTransform>& rect) {
    const RectTransform* r = rect.Get();
    return r ? r->gameObject().GetComponent<Graphic>() : nullptr;
}

// The state tint and the part of the control each graphic shows.
std::map<const Graphic*, ControlLook> Looks(const Engine& engine) {
    using Part = DisplayList::Part;
    std::map<const Graphic*, ControlLook> looks;
    for (Selectable* s : engine.FindObjectsOfType<Selectable>()) {
        if (!s->enabled()) continue;
        const auto* slider = dynamic_cast<const Slider*>(s);
        if (const Graphic* g = s->targetGraphic.Get()) {
            // emplace does not overwrite, so when two controls share a graphic the first one found
            // decides its look.
            looks.emplace(g, ControlLook{s->tint(), slider ? Part::SliderTrack : Part::Control, StateOf(*s)});
        }
        if (slider) {
            // The fill and handle get a white tint, so the slider's state tint colours only its
            // target graphic; the handle still carries the state.
            if (const Graphic* fill = GraphicOn(slider->fillRect)) looks.emplace(fill, ControlLook{Color::white(), Part::SliderFill});
            if (const Graphic* handle = GraphicOn(slider->handleRect)) {
                looks.emplace(handle, ControlLook{Color::white(), Part::SliderHandle, StateOf(*s)});
            }
        }
        if (const auto* field = dynamic_cast<const InputField*>(s); field && field->isFocused()) {
            // operator[] adds an entry if the text has none and otherwise keeps its tint. The part
            // is set because a new entry would start as Control.
            if (const Graphic* text = field->textComponent.Get()) looks[text].caret = true, looks[text].part = Part::Plain;
        }
    }
    return looks;
}
// The centre of the held button the object belongs to, if any.
std::optional<Vector2> HeldAround(const GameObject& object) {
    // The climb starts at the object itself and goes up, so a label finds the button above it, and
    // of nested held buttons the nearest counts.
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const Button* b : o->GetComponents<Button>()) {
            if (b->enabled() && b->state() == Selectable::State::Pressed) {
                return RectTransform::Of(const_cast<GameObject&>(*o)).WorldRect().center();
            }
        }
    }
    return std::nullopt;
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
    // Without a camera the world list stays empty while the user interface is still collected.
    if (list.camera) list.world = WorldOrder(engine);
    const auto looks = Looks(engine);
    for (const UiDrawOrder::Entry& e : UiDrawOrder::Collect(engine)) {
        UiItem item{e.graphic, e.canvas, e.graphic->WorldRect(), e.graphic->DisplayColor()};
        item.clip = ScrollRect::ClipOf(e.graphic->gameObject());
        item.heldAround = HeldAround(e.graphic->gameObject());
        if (auto it = looks.find(e.graphic); it != looks.end()) {
            // The tint multiplies the graphic's own colour: a red of 0.5 under a pressed tint of
            // 0.78 is drawn as 0.39. Graphics without a look keep the Plain defaults and a white
            // tint.
            item.color = item.color * it->second.tint;
            item.tint = it->second.tint;
            item.part = it->second.part;
            item.state = it->second.state;
            item.caret = it->second.caret;
        }
        list.ui.push_back(item);
    }
    return list;
}

}  // namespace engine
