#pragma once
#include <box2d/b2_world_callbacks.h>

#include <unordered_map>
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine {

// Listens to Box2D while it steps (and while fixtures go away) and keeps, per pair of colliders,
// how many of their fixture contacts touch. Flush reports only the net change since the last
// flush, so rebuilding a collider's fixtures under a touching body is not an end and a beginning.
class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Flush(std::vector<ContactEvent>& out);

private:
    struct Pair {
        Handle<Collider2D> a, b;
        ContactKind kind = ContactKind::Collision;
        int touching = 0;
        bool reported = false;  // whether behaviours were last told it touches
        bool queued = false;
    };

    void Queue(const ColliderPair& key, Pair& pair);

    std::unordered_map<ColliderPair, Pair, ColliderPairHash> pairs_;
    std::vector<ColliderPair> changed_;
};

}  // namespace engine
