/*
 * Adds the input, physics and user interface event systems to an engine; the order of the calls
 * sets their frame order.
 */
#include "engine/StandardSystems.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void InstallStandardSystems(Engine& engine) {
    engine.AddSystem(std::make_unique<InputSystem>());
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<EventSystem>());
}

}  // namespace engine
