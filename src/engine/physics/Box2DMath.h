/*
 * Vectors are copied unscaled, so one engine unit is one Box2D length unit; only angles need a
 * factor.
 */
#pragma once
#include <box2d/b2_math.h>

#include <cmath>
#include <numbers>

#include "engine/Vector.h"

// Conversions between the engine's vectors and angles (degrees) and Box2D's (radians).
namespace engine {

inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Turns counter-clockwise with y up: (1, 0) by 90 degrees gives about (0, 1). Zero degrees returns
// the vector exactly, without rounding.
inline Vector2 RotateDegrees(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegreesToRadians), s = std::sin(degrees * kDegreesToRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
