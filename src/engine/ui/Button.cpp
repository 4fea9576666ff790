/*
 * Passes a click on to onClick if the button can take it.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
