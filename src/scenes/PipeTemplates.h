#pragma once
#include <vector>

#include "engine/Template.h"

namespace huefall {

// Pipes on the pipe layer, each with a trigger body (balls pass through; drawn lines notice it).
// Spawn pipes (0 full, 1 half) and the exit pipe carry their label at child 0; the entry pipe
// carries its picture at child 0 and its label at child 1.
std::vector<engine::Template> SpawnPipeTemplates();
engine::Template ExitPipeTemplate();
engine::Template EntryPipeTemplate();

}  // namespace huefall
