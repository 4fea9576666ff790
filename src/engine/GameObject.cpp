/*
 * Keeps an object's components and active state, and tells the engine about changes to either. An
 * object counts as active only when its own switch and those of all its ancestors are on, so
 * SetActive compares that combined state before and after the change and passes only a real
 * difference down the tree.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent()) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

GameObject* GameObject::GetChild(int index) const { return &transform_.GetChild(index)->gameObject(); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Owner, serial and list entry are all in place before the engine hears of the component.
    component->serial_ = engine_.NextSerial();
    Component& added = *component;
    components_.push_back(std::move(component));
    engine_.ComponentAdded(added);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent both readings are false, so only activeSelf_ changes and no
    // behaviour is told.
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

// Children whose own switch is off do not change state with their parent.
void GameObject::PropagateActivation(bool nowActive) {
    for (const auto& c : components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) engine_.ActivationChanged(*b, nowActive);
    }
    for (int i = 0; i < childCount(); ++i) {
        GameObject* child = GetChild(i);
        if (child->activeSelf_) child->PropagateActivation(nowActive);
    }
}

}  // namespace engine
