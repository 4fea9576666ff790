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

bool Overlap(const b2Fixture* a, const b2Fixture* b) {
    return b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(), b->GetBody()->GetTransform());
}
}  // namespace

void NonDynamicOverlaps::Collect(Collider2D& seeker, b2World& world, const LayerCollisionMatrix& layers,
                                 std::map<ColliderPair, Pair>& found) {
    for (b2Fixture* mine : seeker.fixtures()) {
        if (!NonDynamic(mine)) return;
        QueryCallback query([&](b2Fixture* theirs) {
            Collider2D* other = Collider2D::FromFixture(theirs);
            if (!other || other == &seeker || theirs->GetBody() == mine->GetBody() || !NonDynamic(theirs)) return true;
            if (!layers.Collide(seeker.filterLayer(), other->filterLayer())) return true;
            ColliderPair key = ColliderPair::Of(seeker, *other);
            if (!found.contains(key) && Overlap(mine, theirs)) found.emplace(key, seeker.id() < other->id() ? Pair{&seeker, other} : Pair{other, &seeker});
            return true;
        });
        world.QueryAABB(&query, mine->GetAABB(0));
    }
}

void NonDynamicOverlaps::Update(const std::vector<Collider2D*>& colliders, b2World& world,
                                const LayerCollisionMatrix& layers, std::vector<ContactEvent>& out) {
    std::map<ColliderPair, Pair> found;
    for (Collider2D* c : colliders) {
        if (c->reportNonDynamicOverlaps() && !c->fixtures().empty()) Collect(*c, world, layers, found);
    }
    for (auto& [key, pair] : current_) {
        if (!found.contains(key)) out.push_back({pair.a, pair.b, ContactKind::Trigger, false});
    }
    for (auto& [key, pair] : found) {
        if (!current_.contains(key)) out.push_back({pair.a, pair.b, ContactKind::Trigger, true});
    }
    current_ = std::move(found);
}

}  // namespace engine
