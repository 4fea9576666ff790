// Telling behaviours about contacts, after the step, when the world is free to change.
#include <exception>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
// Destroyed, or asked to go: either way it takes no part in what is still to be told.
bool Live(const Handle<Collider2D>& h) {
    const Collider2D* c = h.Get();
    return c && !c->DestroyRequested() && !c->gameObject().DestroyRequested();
}

void CollectBehaviours(const GameObject& o, std::vector<Handle<Behaviour>>& out) {
    for (const auto& c : o.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->DestroyRequested()) out.emplace_back(b);
    }
}

const char* CallbackName(ContactKind kind, bool begins) {
    if (kind == ContactKind::Trigger) return begins ? "OnTriggerEnter2D" : "OnTriggerExit2D";
    return begins ? "OnCollisionEnter2D" : "OnCollisionExit2D";
}

void Call(Behaviour& b, Collider2D& other, ContactKind kind, bool begins) {
    if (kind == ContactKind::Trigger) {
        begins ? b.OnTriggerEnter2D(other) : b.OnTriggerExit2D(other);
    } else {
        begins ? b.OnCollisionEnter2D(other) : b.OnCollisionExit2D(other);
    }
}
}  // namespace

void PhysicsSystem::Dispatch(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        if (!Live(e.a) || !Live(e.b)) continue;
        Notify(*e.a.Get(), e.b, e.kind, e.begins);
        if (Live(e.a) && Live(e.b)) Notify(*e.b.Get(), e.a, e.kind, e.begins);
    }
}

// To the collider's object, and to the object of its rigidbody when that is a parent.
void PhysicsSystem::Notify(Collider2D& self, const Handle<Collider2D>& other, ContactKind kind, bool begins) {
    std::vector<Handle<Behaviour>>& receivers = receivers_;  // Notify never runs inside itself
    receivers.clear();
    CollectBehaviours(self.gameObject(), receivers);
    if (self.rigidbody_ && &self.rigidbody_->gameObject() != &self.gameObject()) {
        CollectBehaviours(self.rigidbody_->gameObject(), receivers);
    }
    for (const Handle<Behaviour>& h : receivers) {
        Behaviour* b = h.Get();
        if (!b || b->DestroyRequested() || !b->isActiveAndEnabled()) continue;
        if (!Live(other)) return;
        try {
            Call(*b, *other.Get(), kind, begins);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string(CallbackName(kind, begins)) + " of \"" + b->gameObject().name +
                            "\" failed: " + ex.what());
        }
    }
}

}  // namespace engine
