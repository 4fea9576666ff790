#pragma once
#include <map>
#include <vector>

#include "engine/physics/ContactEvent.h"

struct b2AABB;
class b2World;

namespace engine {

class LayerCollisionMatrix;

// Box2D never pairs two bodies that are not dynamic. For colliders that ask for it, this finds
// their overlaps with colliders on other non-dynamic bodies itself (broad phase through the
// world's tree, then Box2D's shape overlap test) and reports each beginning and end once.
// A seeker may be a line of thousands of segments, so the tree is asked around the few shapes of
// the others that come near it, not around each of the seeker's own.
class NonDynamicOverlaps {
public:
    void Update(const std::vector<Collider2D*>& colliders, b2World& world, const LayerCollisionMatrix& layers,
                std::vector<ContactEvent>& out);

private:
    struct Pair {
        Handle<Collider2D> a, b;
    };
    static void Collect(Collider2D& seeker, const std::vector<Collider2D*>& colliders, b2World& world,
                        const LayerCollisionMatrix& layers, std::map<ColliderPair, Pair>& found);
    static bool Touch(Collider2D& seeker, const Collider2D& other, const b2AABB& reach, b2World& world);

    std::map<ColliderPair, Pair> current_;
};

}  // namespace engine
