#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls onClick when the pointer is pressed and released over it, while it is active,
// enabled and interactable.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    void OnPointerClick() override;
};

}  // namespace engine
