#pragma once

namespace engine {

// How the world keeps fast bodies from passing through thin shapes.
enum class ContinuousCollision {
    // Box2D's own time-of-impact pass: every awake dynamic body against every non-dynamic shape it
    // is near, every step. Exact, but its cost grows with the shapes under resting piles.
    Box2D,
    // Box2D steps discretely; afterwards the engine sweeps only the bodies that travelled further
    // than sweepTravel in the step (and bullets) against non-dynamic shapes, and stops each one
    // where it first touches. Slow bodies cannot tunnel: they are caught by the contacts.
    FastBodies,
};

struct PhysicsSettings {
    ContinuousCollision continuous = ContinuousCollision::FastBodies;
    // Metres per step. Below this a body is trusted to the discrete contacts, which hold as long as
    // it is less than the radius of the smallest moving shape plus the half-thickness of the
    // thinnest still one (0.15 + 0.05 for a ball on a drawn line).
    float sweepTravel = 0.05f;
};

}  // namespace engine
