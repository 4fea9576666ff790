/*
 * Answers a graphic's rect and drawn colour afresh from its object on each call; Awake fetches the
 * RectTransform early so that one exists from then on.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Rect Graphic::WorldRect() const { return rectTransform().WorldRect(); }

Color Graphic::DisplayColor() const { return color.WithAlpha(color.a * CanvasGroup::AlphaAt(gameObject())); }

}  // namespace engine
