#pragma once

namespace engine {

class Component;
class Engine;

// A per-frame service of the engine (input, physics) that runs before the behaviours' Update.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnComponentAdded(Component& /*component*/) {}
    virtual void OnComponentRemoved(Component& /*component*/) {}
    virtual void BeforeUpdate(Engine& /*engine*/) {}
};

}  // namespace engine
