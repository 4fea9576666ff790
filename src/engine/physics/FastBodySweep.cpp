#include "engine/physics/FastBodySweep.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/Box2DQueries.h"

namespace engine {
namespace {
// Describes the motion between two poses by the centre of mass, as Box2D does; localCenter lets
// GetTransform work back to the body's origin. Fraction 0 is the recorded pose and 1 the pose
// after the step.
b2Sweep Sweep(const b2Body& body, b2Vec2 c0, float a0) {
    b2Sweep sweep;
    sweep.localCenter = body.GetLocalCenter();
    sweep.c0 = c0;
    sweep.a0 = a0;
    sweep.c = body.GetWorldCenter();
    sweep.a = body.GetAngle();
    sweep.alpha0 = 0;
    return sweep;
}

// Shapes that already touched when the step began were held apart by the step's contacts; a sweep
// from inside such a contact would only stop a body rolling along a line. A body over a dense line
// has many contacts but touches few of them, so the touching ones are listed once per sweep.
struct Touching {
    const b2Fixture* mine;
    const b2Fixture* theirs;
    int32 theirChild;
    bool operator==(const Touching&) const = default;
};

void TouchingAtStart(b2Body& body, std::vector<Touching>& out) {
    out.clear();
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (!c->IsTouching()) continue;
        if (c->GetFixtureA()->GetBody() == &body) out.push_back({c->GetFixtureA(), c->GetFixtureB(), c->GetChildIndexB()});
        if (c->GetFixtureB()->GetBody() == &body) out.push_back({c->GetFixtureB(), c->GetFixtureA(), c->GetChildIndexA()});
    }
}

b2AABB SweptBox(const b2Shape& shape, int32 child, const b2Sweep& sweep) {
    b2Transform from, to;
    sweep.GetTransform(&from, 0);
    sweep.GetTransform(&to, 1);
    b2AABB a, b, box;
    shape.ComputeAABB(&a, from, child);
    shape.ComputeAABB(&b, to, child);
    box.Combine(a, b);
    return box;
}
}  // namespace

void FastBodySweep::Begin(b2World& world) {
    world_ = &world;
    dynamic_.clear();
    kinematic_.clear();
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) continue;
        auto& list = b->GetType() == b2_dynamicBody ? dynamic_ : kinematic_;
        list.push_back({b, b->GetWorldCenter(), b->GetAngle()});
    }
}

int FastBodySweep::Finish(b2ContactFilter& filter, float sweepTravel) {
    int stopped = 0;
    for (const Start& s : dynamic_) {
        b2Body& body = *s.body;
        // Bullets are swept however little they moved. For others, a limit of 0.05 at 60 steps a
        // second means sweeping starts above 3 m/s.
        if (!body.IsBullet() && b2Distance(s.center, body.GetWorldCenter()) <= sweepTravel) continue;
        const b2Sweep sweep = Sweep(body, s.center, s.angle);
        const float t = FirstTouch(body, sweep, filter);
        if (t >= 1) continue;
        b2Transform at;
        sweep.GetTransform(&at, t);
        // SetTransform wants the body's origin, which at.p is, not the centre of mass. The angle
        // is interpolated like the position: from 0 to 1 radian with t = 0.25 it becomes 0.25.
        // Moving this body cannot affect later ones in the loop, as they are swept against
        // non-dynamic bodies only.
        body.SetTransform(at.p, (1 - t) * sweep.a0 + t * sweep.a);
        ++stopped;
    }
    return stopped;
}

b2Sweep FastBodySweep::SweepOf(const b2Body& body) const {
    for (const Start& k : kinematic_) {
        if (k.body == &body) return Sweep(body, k.center, k.angle);
    }
    // A body not recorded as kinematic gets equal start and end poses, so it stands still during
    // the sweep.
    return Sweep(body, body.GetWorldCenter(), body.GetAngle());
}

// The earliest fraction of the step at which one of the body's shapes meets a non-dynamic one it
// did not touch at the start; 1 when there is none.
float FastBodySweep::FirstTouch(b2Body& body, const b2Sweep& sweep, b2ContactFilter& filter) const {
    float first = 1;
    std::vector<const b2Fixture*> seen;
    // Listed when first needed: most sweeps meet no shape on their way.
    std::vector<Touching> touching;
    bool listed = false;
    auto touchedAtStart = [&](const b2Fixture* mine, const b2Fixture* theirs, int32 child) {
        if (!listed) TouchingAtStart(body, touching);
        listed = true;
        return std::find(touching.begin(), touching.end(), Touching{mine, theirs, child}) != touching.end();
    };
    for (b2Fixture* mine = body.GetFixtureList(); mine; mine = mine->GetNext()) {
        if (mine->IsSensor()) continue;
        const b2Shape& shape = *mine->GetShape();
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            const b2AABB box = SweptBox(shape, child, sweep);
            seen.clear();
            QueryCallback query([&](b2Fixture* theirs) {
                const b2Body& other = *theirs->GetBody();
                if (&other == &body || other.GetType() == b2_dynamicBody || theirs->IsSensor()) return true;
                if (std::find(seen.begin(), seen.end(), theirs) != seen.end()) return true;  // a chain's other child
                seen.push_back(theirs);
                if (!filter.ShouldCollide(mine, theirs)) return true;
                const b2Sweep otherSweep = SweepOf(other);
                for (int32 j = 0; j < theirs->GetShape()->GetChildCount(); ++j) {
                    if (!b2TestOverlap(theirs->GetAABB(j), box) || touchedAtStart(mine, theirs, j)) continue;
                    b2TOIInput in;
                    in.proxyA.Set(&shape, child);
                    in.proxyB.Set(theirs->GetShape(), j);
                    in.sweepA = sweep;
                    in.sweepB = otherSweep;
                    in.tMax = first;
                    b2TOIOutput out;
                    b2TimeOfImpact(&out, &in);
                    // At 0 the shapes were already as close as a touch: the contacts hold them.
                    if (out.state == b2TOIOutput::e_touching && out.t > 0 && out.t < first) first = out.t;
                }
                return true;
            });
            world_->QueryAABB(&query, box);
        }
    }
    return first;
}

}  // namespace engine
