/*
 * Calls RectTransform::Of for its effect when the canvas awakes.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine
