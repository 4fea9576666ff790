// Point, circle and ray queries against the world.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Box2DQueries.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
constexpr float kLongestRay = 1e5f;  // beyond any scene; keeps Box2D's arithmetic finite
constexpr float kPointBox = 1e-4f;

// The lowest id wins, so the answer does not hang on the order in which Box2D reports fixtures,
// and a collider met through several fixtures does no harm.
void KeepEarliest(Collider2D*& best, Collider2D* candidate) {
    if (candidate && (!best || candidate->id() < best->id())) best = candidate;
}
}  // namespace

bool PhysicsSystem::InMask(const Collider2D& c, int layerMask) const {
    int layer = LayerCollisionMatrix::Clamp(c.gameObject().layer);
    // Bit n stands for layer n: mask 8 shifted right by layer 3 leaves 1, so layer 3 is in. The
    // cast turns a mask of -1 into all ones.
    return (static_cast<std::uint32_t>(layerMask) >> layer) & 1u;
}

Collider2D* PhysicsSystem::OverlapPoint(Vector2 point, int layerMask) {
    // Brings in transforms changed since the last step; without it the query would meet colliders
    // where they used to stand.
    Sync();
    b2Vec2 p = ToB2(point);
    Collider2D* best = nullptr;
    QueryCallback query([&](b2Fixture* f) {
        Collider2D* c = Collider2D::FromFixture(f);
        // The box query only finds candidates by their bounds; TestPoint decides on the exact
        // shape. Edges and chains have no inside, so they never contain a point.
        if (c && InMask(*c, layerMask) && f->TestPoint(p)) KeepEarliest(best, c);
        return true;
    });
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPointBox, kPointBox);
    box.upperBound = p + b2Vec2(kPointBox, kPointBox);
    world_->QueryAABB(&query, box);
    return best;
}

Collider2D* PhysicsSystem::OverlapCircle(Vector2 center, float radius, int layerMask) {
    Sync();
    b2CircleShape circle;
    circle.m_radius = std::fabs(radius);
    b2Transform at(ToB2(center), b2Rot(0));
    Collider2D* best = nullptr;
    QueryCallback query([&](b2Fixture* f) {
        Collider2D* c = Collider2D::FromFixture(f);
        if (!c || !InMask(*c, layerMask)) return true;
        // A chain shape has one child per segment, each tested on its own; one overlap is enough
        // to count the collider.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) {
                KeepEarliest(best, c);
                break;
            }
        }
        // Keeps the search going, since a later fixture may belong to a collider with a lower id.
        return true;
    });
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    world_->QueryAABB(&query, box);
    return best;
}

RaycastHit2D PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    float length = direction.Magnitude();
    distance = std::min(distance, kLongestRay);
    // Written as negations so that NaN is turned away too, along with a zero direction or a
    // distance of zero or less. An infinite distance has already been cut to kLongestRay.
    if (!(length > 0) || !(distance > 0)) return {};
    Sync();
    Vector2 unit = direction * (1.0f / length);
    b2Vec2 from = ToB2(origin), to = ToB2(origin + unit * distance);
    RaycastHit2D hit;
    RayCallback ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
        Collider2D* c = Collider2D::FromFixture(f);
        if (!c || !InMask(*c, layerMask)) return -1.0f;  // pass through
        // Box2D reports hits in no set order, hence the comparison. The fraction runs from 0 to 1
        // along the ray: 0.25 of a distance of 10 gives 2.5.
        if (!hit.collider || fraction < hit.fraction) hit = {c, FromB2(point), FromB2(normal), fraction * distance, fraction};
        return fraction;  // only nearer hits from now on
    });
    world_->RayCast(&ray, from, to);
    return hit;
}

}  // namespace engine
