#pragma once
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part attached to a game object.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace engine
