/*
 * Keeps one sorted list of live components for each type looked up. The first lookup fills the
 * list by walking the objects; after that, Added and Removed maintain it by binary search on the
 * same serial order.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

// The object's serial decides first: object 2 with component 9 comes before object 3 with
// component 4.
bool Before(const Component* a, const Component* b) {
    const std::uint64_t oa = a->gameObject().serial(), ob = b->gameObject().serial();
    return oa != ob ? oa < ob : a->serial() < b->serial();
}

}  // namespace

// A first lookup of another type may reallocate kinds_, so don't hold the returned reference
// across one.
const std::vector<Component*>& ComponentRegistry::Listed(std::type_index type, Test is,
                                                          const std::vector<GameObject*>& objects) {
    for (const Kind& k : kinds_) {
        if (k.type == type) return k.members;
    }
    Kind kind{type, is, {}};
    for (const GameObject* o : objects) {
        if (!o) continue;
        for (const auto& c : o->components()) {
            if (is(*c)) kind.members.push_back(c.get());
        }
    }
    kinds_.push_back(std::move(kind));
    return kinds_.back().members;
}

void ComponentRegistry::Added(Component& component) {
    for (Kind& k : kinds_) {
        if (!k.is(component)) continue;
        // Nearly always the newest of all: it goes at the end.
        k.members.insert(std::upper_bound(k.members.begin(), k.members.end(), &component, Before), &component);
    }
}

void ComponentRegistry::Removed(Component& component) {
    for (Kind& k : kinds_) {
        // Before reads the serials of the component and its object, so both must still be alive
        // here.
        auto [from, to] = std::equal_range(k.members.begin(), k.members.end(), &component, Before);
        k.members.erase(std::remove(from, to, &component), to);
    }
}

}  // namespace engine
