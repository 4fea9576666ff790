#pragma once
#include "engine/Template.h"

namespace huefall {

// A drawn line: tagged "LineDraw", a line renderer that starts with two positions, a solid edge
// collider as thick as the line is drawn that also notices the non-moving objects it touches
// (buckets, filters, pipes, the frame), and the LineCollision behaviour. The line has no
// rigidbody: it is a static body, and Box2D's continuous collision of moving bodies against
// static ones keeps balls from passing through it between two steps, however fast they fall
// and however far apart the stroke's points are.
engine::Template LineTemplate();

// The mark of a refused stroke: the line's width in red, with no collider, tagged for nothing,
// carrying the StrokeMark that flashes and fades it.
engine::Template RefusedStrokeTemplate();

}  // namespace huefall
