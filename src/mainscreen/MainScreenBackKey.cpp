#include "mainscreen/MainScreenBackKey.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawOrder.h"

namespace huefall {

void MainScreenBackKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // While a name is typed the key belongs to the field.
    const auto* events = engine::Engine::Current().GetSystem<engine::EventSystem>();
    if (events && events->focused()) return;
    CloseTopPanel();
}

bool MainScreenBackKey::CloseTopPanel() {
    const auto order = engine::UiDrawOrder::Collect(engine::Engine::Current());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        engine::GameObject& object = it->graphic->gameObject();
        if (object.name != kCloseButton) continue;
        engine::Button* close = object.GetComponent<engine::Button>();
        // A panel under a full-screen overlay cannot be reached by the pointer, so not by the key.
        if (!close || !close->isActiveAndEnabled() || !close->IsInteractable() || !engine::CanvasGroup::AllowsRaycasts(object)) continue;
        close->OnPointerClick();
        return true;
    }
    return false;
}

}  // namespace huefall
