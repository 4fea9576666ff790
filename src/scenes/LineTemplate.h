#pragma once
#include "engine/Template.h"

namespace huefall {

// A drawn line: tagged "LineDraw", a line renderer that starts with two positions, a solid edge
// collider as thick as the line is drawn that also notices the non-moving objects it touches
// (buckets, filters, pipes, the frame), and the LineCollision behaviour.
engine::Template LineTemplate();

}  // namespace huefall
