#pragma once

namespace engine {

class Engine;

// The systems every running game has, in frame order: input, then the physics steps, then the
// routing of this frame's touch to the user interface — all before the behaviours' Update.
void InstallStandardSystems(Engine& engine);

}  // namespace engine
