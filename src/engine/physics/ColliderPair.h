#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/physics/Collider2D.h"

namespace engine {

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

}  // namespace engine
