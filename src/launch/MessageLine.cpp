/*
 * Keeps one line of text above the game by building a canvas of its own on first use and finding
 * it again by object name afterwards. No pointer is kept here, so the engine's objects are the
 * only state. Show creates the label or rewrites it; Showing only reads it.
 */
#include "launch/MessageLine.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huefall {
namespace {

constexpr int kAboveEverything = 10000;
constexpr float kHeight = 120;  // reference pixels: five lines of the text below
constexpr int kFontSize = 16;
constexpr float kMargin = 8;

// A band across the top of the canvas, the full width.
void PlaceAtTop(engine::GameObject& object, float inset) {
    // Both anchors lie on the top edge and span the width, so sizeDelta.x is added to the parent's
    // width: an inset of 8 gives -16, which leaves 8 free on either side, and a height of 120 - 16
    // = 104.
    auto& rect = engine::RectTransform::Of(object);
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -inset};
    rect.sizeDelta = {-2 * inset, kHeight - 2 * inset};
}

engine::Text& Build(engine::Engine& engine) {
    engine::GameObject* root = engine.CreateGameObject(MessageLine::kObjectName);
    root->AddComponent<engine::Canvas>()->sortingOrder = kAboveEverything;
    // Without this a scene load would take the line away with the old scene's objects.
    engine.DontDestroyOnLoad(root);
    engine::GameObject* band = engine.CreateGameObject("Band", root);
    PlaceAtTop(*band, 0);
    auto* image = band->AddComponent<engine::Image>();
    image->color = {0.55f, 0.05f, 0.05f, 0.92f};
    image->raycastTarget = false;  // the game below stays playable
    engine::GameObject* label = engine.CreateGameObject("Text", band);
    PlaceAtTop(*label, kMargin);
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = kFontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return *text;
}

engine::Text* Find(engine::Engine& engine) {
    engine::GameObject* root = engine.Find(MessageLine::kObjectName);
    return root ? root->GetComponentInChildren<engine::Text>() : nullptr;
}

}  // namespace

void MessageLine::Show(engine::Engine& engine, const std::string& text) {
    engine::Text* label = Find(engine);
    if (!label) label = &Build(engine);
    label->text = text;
}

std::string MessageLine::Showing(engine::Engine& engine) {
    engine::Text* label = Find(engine);
    return label ? label->text : std::string();
}

}  // namespace huefall
