/*
 * Holds the components of one scene object and answers type lookups on it, its children and its
 * parents. AddComponent passes ownership to the object and hands back a plain pointer. Lookups
 * match by dynamic_cast, so asking for a base class also finds derived components. A component
 * whose destruction was requested is skipped by them at once, although it still sits in the list.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

// A named thing in a scene: tag, layer, active state, transform with ordered children, components.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string objectName);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }
    // Rises with each object the engine makes: the order objects are found in.
    std::uint64_t serial() const { return serial_; }

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    // Walks up the parents on each call; nothing is cached.
    bool activeInHierarchy() const;
    bool CompareTag(const std::string& t) const { return tag == t; }

    GameObject* parent() const;
    // Takes an index from 0 to childCount() - 1, since the child found there is dereferenced
    // without a null test.
    GameObject* GetChild(int index) const;
    int childCount() const { return transform_.childCount(); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        // The engine is told of the component inside Attach, so whatever the caller sets through
        // the returned pointer comes after that.
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->DestroyRequested()) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->DestroyRequested()) found.push_back(t);
        }
        return found;
    }

    // This object first, then its children depth first, in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Tested again at each level, so an inactive child hides its whole subtree while its
        // siblings are still searched.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < childCount(); ++i) {
            if (auto* t = GetChild(i)->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        // One vector is passed through the whole recursion, which gives the same order as
        // GetComponentInChildren.
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        // Active state plays no part here: components on inactive objects are found too.
        for (const GameObject* o = this; o; o = o->parent()) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // The raw list: unlike GetComponents, it includes components already marked for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (int i = 0; i < childCount(); ++i) GetChild(i)->CollectInChildren<T>(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);

    Engine& engine_;
    Transform transform_;
    bool activeSelf_ = true;
    int sceneSerial_ = 0;
    std::uint64_t serial_ = 0;
    // Declared last and so destroyed first: while components are torn down, the name, the
    // transform and the engine reference still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
