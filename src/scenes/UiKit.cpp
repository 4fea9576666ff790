/*
 * Makes UI elements as child objects with a rect and returns the part a caller is likely to
 * adjust. Node is the base for fixed-size elements: Picture and Label add an image or a text to
 * it, and MakeButton adds a button to a Picture. Cover sets up a rect of its own, because it
 * stretches with its parent.
 */
#include "scenes/UiKit.h"

#include "engine/Objects.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huefall {

engine::GameObject* UiKit::Node(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                engine::Vector2 size) {
    engine::GameObject* node = engine::CreateGameObject(name, parent);
    auto& rect = engine::RectTransform::Of(*node);
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return node;
}

engine::Image* UiKit::Cover(engine::GameObject* parent, const std::string& name, engine::Color colour) {
    engine::GameObject* node = engine::CreateGameObject(name, parent);
    auto& rect = engine::RectTransform::Of(*node);
    // With anchors in opposite corners, the size delta is the difference from the parent's size,
    // so zero keeps both equal even when the parent is resized.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto* image = node->AddComponent<engine::Image>();
    image->color = colour;
    return image;
}

engine::Image* UiKit::Picture(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                              engine::Vector2 size, engine::Color colour, const std::string& sprite) {
    auto* image = Node(parent, name, offset, size)->AddComponent<engine::Image>();
    image->color = colour;
    image->sprite = sprite;
    return image;
}

engine::Text* UiKit::Label(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                           engine::Vector2 size, const std::string& text, int fontSize) {
    auto* label = Node(parent, name, offset, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::black();
    label->raycastTarget = false;
    return label;
}

engine::Button* UiKit::MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                                  engine::Vector2 size, std::function<void()> onClick, engine::Color colour,
                                  const std::string& sprite) {
    engine::Image* image = Picture(parent, name, offset, size, colour, sprite);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    // An empty function is not registered, since calling one would throw std::bad_function_call at
    // the press.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

// Each call adds another canvas component, so call it once per panel.
void UiKit::DrawOnTop(engine::GameObject* panel, int layer) {
    auto* own = panel->AddComponent<engine::Canvas>();
    // Without the override the nested canvas would keep its parent's sorting and the layer would
    // have no effect.
    own->overrideSorting = true;
    own->sortingOrder = layer;
}

// Returns the same label, so a call can be wrapped around Label in one expression.
engine::Text* UiKit::White(engine::Text* label) {
    label->color = engine::Color::white();
    return label;
}

}  // namespace huefall
