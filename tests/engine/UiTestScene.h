#pragma once
#include <string>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A headless engine with helpers that build canvases, images and buttons. At the reference
// 480 x 800 window, screen pixels and canvas pixels are the same, centre (240, 400).
class UiTestScene {
public:
    engine::EngineHarness h;

    static engine::GameObject* AddCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject* o = engine::CreateGameObject(name);
        o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }

    // An image of `size` whose centre is `offset` from the centre of its parent.
    static engine::Image* AddImage(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                   engine::Vector2 size) {
        engine::GameObject* o = engine::CreateGameObject(name, parent);
        auto& rect = engine::RectTransform::Of(*o);
        rect.anchoredPosition = offset;
        rect.sizeDelta = size;
        return o->AddComponent<engine::Image>();
    }

    // A button that counts its clicks into *clicks.
    static engine::Button* AddButton(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                     engine::Vector2 size, int* clicks) {
        engine::Image* image = AddImage(parent, name, offset, size);
        auto* button = image->gameObject().AddComponent<engine::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    void Press(engine::Vector2 screen) { h.TouchDownScreen(screen); }
    void Release(engine::Vector2 screen) { h.TouchUpScreen(screen); }
};
