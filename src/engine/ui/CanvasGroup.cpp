/*
 * Works out what the groups on an object and its ancestors mean for it, by climbing the parents on
 * each call, so changes to a group or the hierarchy show at once.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

// A group of 0.5 inside another of 0.5 gives 0.25; with no group the result is 1.
float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) alpha *= g->alpha;
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->interactable) return false;
        }
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->blocksRaycasts) return false;
        }
    }
    return true;
}

}  // namespace engine
