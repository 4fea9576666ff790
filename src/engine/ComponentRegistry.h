#pragma once
#include <cstdint>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The live components of each kind that has been looked up, in the order a walk over every object
// would find them (objects in creation order, an object's components in order). A kind is listed
// the first time it is asked for and kept as components come and go, so a lookup made every frame
// costs the components of that kind instead of a cast of every component of every object.
class ComponentRegistry {
public:
    template <class T>
    const std::vector<Component*>& Of(const std::vector<GameObject*>& objects) {
        return Listed(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, objects);
    }
    void Added(Component& component);
    void Removed(Component& component);

private:
    using Test = bool (*)(const Component&);
    struct Kind {
        std::type_index type;
        Test is;
        std::vector<Component*> members;
    };
    const std::vector<Component*>& Listed(std::type_index type, Test is, const std::vector<GameObject*>& objects);

    std::vector<Kind> kinds_;  // few: a lookup walks them
};

}  // namespace engine
