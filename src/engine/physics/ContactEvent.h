#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/Handle.h"
#include "engine/physics/Collider2D.h"

namespace engine {

enum class ContactKind { Trigger, Collision };

// Two colliders, by id, lower first: one entry however many fixtures of theirs touch.
struct ColliderPair {
    std::uint64_t low = 0, high = 0;
    static ColliderPair Of(const Collider2D& a, const Collider2D& b) {
        return a.id() < b.id() ? ColliderPair{a.id(), b.id()} : ColliderPair{b.id(), a.id()};
    }
    bool operator==(const ColliderPair&) const = default;
    auto operator<=>(const ColliderPair&) const = default;
};

struct ColliderPairHash {
    std::size_t operator()(const ColliderPair& p) const {
        return std::hash<std::uint64_t>()(p.low * 0x9E3779B97F4A7C15ull ^ p.high);
    }
};

// A beginning or end of touch between two colliders, kept until it can be told to behaviours.
// Handles, because the colliders may be gone by then.
struct ContactEvent {
    Handle<Collider2D> a, b;
    ContactKind kind = ContactKind::Collision;
    bool begins = true;
};

}  // namespace engine
