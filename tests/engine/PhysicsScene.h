/*
 * Gives the physics tests short ways to put a ball, a line or a box into the current scene, and a
 * component that records contacts as text. The makers return a pointer through which a test goes
 * on to change layers, bodies or settings.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Writes down every contact callback it receives as "self:Callback:other".
class ContactLog : public engine::Behaviour {
public:
    // The vector is borrowed: it must not be null and must outlive the component's last callback.
    explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(engine::Collider2D& other) override { Note("CollisionEnter", other); }
    void OnCollisionExit2D(engine::Collider2D& other) override { Note("CollisionExit", other); }

private:
    void Note(const char* what, engine::Collider2D& other) {
        log_->push_back(gameObject().name + ":" + what + ":" + other.gameObject().name);
    }
    std::vector<std::string>* log_;
};

// The only maker here that adds a rigidbody, so the ball falls unless the test turns its gravity
// off.
inline engine::GameObject* MakeBall(const std::string& name, engine::Vector2 at, float radius = 0.15f) {
    engine::GameObject* o = engine::CreateGameObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    o->AddComponent<engine::Rigidbody2D>();
    return o;
}

// Without a rigidbody the line stays put until code moves it; a test that wants a moving one adds
// the body through gameObject().
inline engine::EdgeCollider2D* MakeEdge(const std::string& name, std::vector<engine::Vector2> points) {
    auto* edge = engine::CreateGameObject(name)->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(std::move(points));
    return edge;
}

inline engine::BoxCollider2D* MakeBox(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                                      bool trigger = false) {
    engine::GameObject* o = engine::CreateGameObject(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

inline float Y(engine::GameObject* o) { return o->transform().position().y; }
