/*
 * Finds overlaps between colliders on non-dynamic bodies and turns changes between updates into
 * trigger events. Update gathers the pairs touching now through Collect and Touch, compares them
 * with the pairs kept from the previous call, and then keeps the new set. A pair is keyed the same
 * from either side, so two seekers that overlap each other are reported once.
 */
#include "engine/physics/NonDynamicOverlaps.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/Box2DQueries.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {
namespace {
bool NonDynamic(const b2Fixture* f) { return f->GetBody()->GetType() != b2_dynamicBody && f->GetBody()->IsEnabled(); }

// Compares child 0 only, so it relies on each fixture's shape having a single child.
bool Overlap(const b2Fixture* a, const b2Fixture* b) {
    return b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(), b->GetBody()->GetTransform());
}
// The list must not be empty; Update checks this before it calls Collect.
b2AABB Bounds(const std::vector<b2Fixture*>& fixtures) {
    b2AABB box = fixtures.front()->GetAABB(0);
    for (const b2Fixture* f : fixtures) box.Combine(f->GetAABB(0));
    return box;
}

// Valid only for boxes that overlap, which Touch tests first. Spans 0 to 4 and 3 to 9 give 3 to 4.
b2AABB Intersection(const b2AABB& a, const b2AABB& b) {
    b2AABB box;
    box.lowerBound = b2Max(a.lowerBound, b.lowerBound);
    box.upperBound = b2Min(a.upperBound, b.upperBound);
    return box;
}
}  // namespace

void NonDynamicOverlaps::Collect(Collider2D& seeker, const std::vector<Collider2D*>& colliders, b2World& world,
                                 const LayerCollisionMatrix& layers, std::map<ColliderPair, Pair>& found) {
    const b2Fixture* mine = seeker.fixtures().front();
    if (!NonDynamic(mine)) return;
    const b2AABB reach = Bounds(seeker.fixtures());
    for (Collider2D* other : colliders) {
        if (other == &seeker || other->fixtures().empty()) continue;
        const b2Fixture* theirs = other->fixtures().front();
        if (!NonDynamic(theirs) || theirs->GetBody() == mine->GetBody()) continue;
        if (!layers.Collide(seeker.filterLayer(), other->filterLayer())) continue;
        const ColliderPair key = ColliderPair::Of(seeker, *other);
        // The map lookup comes before the costly shape test, so a pair already found by the other
        // seeker is not tested again.
        if (found.contains(key) || !Touch(seeker, *other, reach, world)) continue;
        // The collider with the lower id goes first, whichever of the two was the seeker.
        found.emplace(key, seeker.id() < other->id() ? Pair{&seeker, other} : Pair{other, &seeker});
    }
}

bool NonDynamicOverlaps::Touch(Collider2D& seeker, const Collider2D& other, const b2AABB& reach, b2World& world) {
    for (const b2Fixture* theirs : other.fixtures()) {
        if (!b2TestOverlap(theirs->GetAABB(0), reach)) continue;
        bool touching = false;
        QueryCallback query([&](b2Fixture* f) {
            if (Collider2D::FromFixture(f) != &seeker) return true;
            touching = Overlap(f, theirs);
            // Returning false ends the tree query at the first real overlap.
            return !touching;
        });
        world.QueryAABB(&query, Intersection(theirs->GetAABB(0), reach));
        if (touching) return true;
    }
    return false;
}

void NonDynamicOverlaps::Update(const std::vector<Collider2D*>& colliders, b2World& world,
                                const LayerCollisionMatrix& layers, std::vector<ContactEvent>& out) {
    std::map<ColliderPair, Pair> found;
    for (Collider2D* c : colliders) {
        if (c->reportNonDynamicOverlaps() && !c->fixtures().empty()) Collect(*c, colliders, world, layers, found);
    }
    // Ends are reported before beginnings. A pair also ends when a collider loses its fixtures,
    // its body is disabled or its layers stop colliding, since Collect then no longer finds it.
    for (auto& [key, pair] : current_) {
        if (!found.contains(key)) out.push_back({pair.a, pair.b, ContactKind::Trigger, false});
    }
    for (auto& [key, pair] : found) {
        if (!current_.contains(key)) out.push_back({pair.a, pair.b, ContactKind::Trigger, true});
    }
    current_ = std::move(found);
}

}  // namespace engine
