/*
 * Counts touching fixture contacts per collider pair as Box2D reports them, and queues each
 * changed pair once. Flush then compares the count with what was last reported and emits an event
 * only where the two differ.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace engine {

void ContactRecorder::BeginContact(b2Contact* contact) {
    Collider2D* a = Collider2D::FromFixture(contact->GetFixtureA());
    Collider2D* b = Collider2D::FromFixture(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    ColliderPair key = ColliderPair::Of(*a, *b);
    Pair& pair = pairs_[key];
    // Kind and sides are set only while nothing is touching or reported, so a pair whose fixtures
    // are rebuilt ends with the same kind it began with.
    if (pair.touching == 0 && !pair.reported) {
        bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        pair.kind = sensor ? ContactKind::Trigger : ContactKind::Collision;
        pair.a = a->id() < b->id() ? a : b;
        pair.b = a->id() < b->id() ? b : a;
    }
    ++pair.touching;
    Queue(key, pair);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    Collider2D* a = Collider2D::FromFixture(contact->GetFixtureA());
    Collider2D* b = Collider2D::FromFixture(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    ColliderPair key = ColliderPair::Of(*a, *b);
    auto it = pairs_.find(key);
    // An end without a counted beginning is ignored, which keeps the count from going below zero.
    if (it == pairs_.end() || it->second.touching == 0) return;
    --it->second.touching;
    Queue(key, it->second);
}

void ContactRecorder::Queue(const ColliderPair& key, Pair& pair) {
    if (pair.queued) return;
    pair.queued = true;
    changed_.push_back(key);
}

void ContactRecorder::Flush(std::vector<ContactEvent>& out) {
    for (const ColliderPair& key : changed_) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& pair = it->second;
        pair.queued = false;
        bool touching = pair.touching > 0;
        // A rebuild that takes the count from 1 to 0 and back to 1 emits nothing, and neither does
        // a new touch that goes from 0 to 1 to 0 between flushes.
        if (touching != pair.reported) {
            out.push_back({pair.a, pair.b, pair.kind, touching});
            pair.reported = touching;
        }
        // Erased only here, not in EndContact, so the reported state survives until the net change
        // is known.
        if (!touching) pairs_.erase(it);
    }
    changed_.clear();
}

}  // namespace engine
