#pragma once
#include "engine/Component.h"

namespace engine {

class GameObject;

// Fades and locks a user-interface subtree: the alphas of nested groups multiply, and any group
// above that is not interactable (or does not block raycasts) says so for everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static float AlphaAt(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
