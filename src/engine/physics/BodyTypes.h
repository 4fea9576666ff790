/*
 * Maps the engine's body types to Box2D's.
 */
#pragma once
#include <box2d/b2_body.h>

#include "engine/physics/Rigidbody2D.h"

namespace engine {

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the three enumerators, which is treated as dynamic.
    return b2_dynamicBody;
}

}  // namespace engine
