#pragma once
#include <vector>

#include <box2d/b2_math.h>

class b2Body;
class b2ContactFilter;
class b2World;

namespace engine {

// Continuous collision for the few bodies that need it. Begin records where every moving body
// starts a step; Finish, after the step, sweeps each dynamic body that travelled far (or is a
// bullet) against the non-dynamic shapes on its way and puts it back where it first touches one.
// Its velocity is kept, so the next step's contact stops or bounces it as if it had landed there.
class FastBodySweep {
public:
    void Begin(b2World& world);
    // Returns how many bodies were stopped.
    int Finish(b2ContactFilter& filter, float sweepTravel);

private:
    struct Start {
        b2Body* body;
        b2Vec2 center;
        float angle;
    };
    b2Sweep SweepOf(const b2Body& body) const;
    float FirstTouch(b2Body& body, const b2Sweep& sweep, b2ContactFilter& filter) const;

    b2World* world_ = nullptr;
    std::vector<Start> dynamic_;
    std::vector<Start> kinematic_;
};

}  // namespace engine
