#pragma once
#include "engine/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPair.h"

namespace engine {

enum class ContactKind { Trigger, Collision };

// A beginning or end of touch between two colliders, kept until it can be told to behaviours.
// Handles, because the colliders may be gone by then.
struct ContactEvent {
    Handle<Collider2D> a, b;
    ContactKind kind = ContactKind::Collision;
    bool begins = true;
};

}  // namespace engine
