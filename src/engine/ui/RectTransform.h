#pragma once
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// The place and size of a user-interface object, in reference pixels, relative to its parent's
// rect. The anchors are fractions of the parent rect; with both anchors at one point the size is
// sizeDelta, with anchors apart the size stretches with the parent by sizeDelta more.
// anchoredPosition places the pivot relative to the anchors' point. The object's
// transform.localScale scales it (and its children) about the pivot; its localPosition and
// rotation are not used. A canvas at the top (nothing with a rect above it) fills the canvas.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The object's rect, or a new one when it has none yet.
    static RectTransform& Of(GameObject& object);

    // Own size in unscaled reference pixels.
    Vector2 size() const;
    // The rect on the canvas, reference pixels from the canvas's bottom-left corner.
    Rect WorldRect() const;

private:
    // Own coordinates (pivot at the origin) and the map from them to the canvas.
    struct Frame {
        Rect local;
        Vector2 scale{1, 1};
        Vector2 offset;
    };
    Frame ComputeFrame() const;
    static Frame ParentFrame(const GameObject& object);
};

}  // namespace engine
