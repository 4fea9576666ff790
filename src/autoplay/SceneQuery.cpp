/*
 * Finds objects by name and presses buttons through their click handlers, without any pointer
 * event. The search goes depth first and leaves out inactive objects with all below them, so the
 * first match showing wins. Null is accepted as a root or a button, so a failed search can go
 * straight into Press, which answers false.
 */
#include "autoplay/SceneQuery.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace huefall {

engine::GameObject* SceneQuery::FindBelow(engine::GameObject* root, const std::string& name) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name == name) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (engine::GameObject* found = FindBelow(root->GetChild(i), name)) return found;
    }
    return nullptr;
}

engine::GameObject* SceneQuery::FindIn(engine::Engine& engine, const std::string& rootName, const std::string& name) {
    return FindBelow(engine.Find(rootName), name);
}

bool SceneQuery::Press(engine::GameObject* object) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    object->engine().MakeCurrent();
    button->onClick.Invoke();
    return true;
}

bool SceneQuery::Showing(engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace huefall
