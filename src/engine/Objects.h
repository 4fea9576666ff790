#pragma once
#include "engine/Engine.h"

// The engine's object verbs as free functions on the current engine, as game code calls them.
namespace engine {

inline GameObject* Instantiate(const Template& t, Vector3 position, Vector3 eulerAngles = {}, GameObject* parent = nullptr) {
    return Engine::Current().Instantiate(t, position, eulerAngles, parent);
}
inline GameObject* Instantiate(const Template& t, GameObject* parent = nullptr) {
    return Engine::Current().Instantiate(t, parent);
}
inline GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr) {
    return Engine::Current().CreateGameObject(name, parent);
}
inline void Destroy(GameObject* object, float delaySeconds = 0) { Engine::Current().Destroy(object, delaySeconds); }
inline void Destroy(Component* component) { Engine::Current().Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace engine
