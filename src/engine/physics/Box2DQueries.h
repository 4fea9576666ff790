/*
 * Adapts any callable to Box2D's callback interfaces, so a caller can pass a lambda instead of
 * writing a class.
 */
#pragma once
#include <box2d/b2_world_callbacks.h>

#include <utility>

// Box2D's query and ray callbacks as lambdas.
namespace engine {

template <class F>
class QueryCallback : public b2QueryCallback {
public:
    explicit QueryCallback(F f) : f_(std::move(f)) {}
    // Returning false ends the query.
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

private:
    F f_;
};

template <class F>
class RayCallback : public b2RayCastCallback {
public:
    explicit RayCallback(F f) : f_(std::move(f)) {}
    // The returned number steers the ray: -1 skips the fixture, 0 stops, fraction clips the ray
    // here, 1 continues unclipped.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return f_(fixture, point, normal, fraction);
    }

private:
    F f_;
};

}  // namespace engine
