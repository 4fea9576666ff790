#pragma once
#include "engine/Behaviour.h"

namespace engine {

// The root of a screen-space user interface. Canvases draw in order of sortingOrder, ties in
// hierarchy order; a canvas inside another one joins its parent's place unless overrideSorting.
// A disabled canvas draws nothing and takes no pointer.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Awake() override;
};

}  // namespace engine
