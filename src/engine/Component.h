#pragma once
#include <cstdint>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part attached to a game object.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // Rises with each component added to any object of the engine.
    std::uint64_t serial() const { return serial_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
