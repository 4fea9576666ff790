/*
 * Each update copies the entry's focus state onto the frame's graphic, and a missing entry hides
 * it.
 */
#include "scenes/EntryFocusLook.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace huefall {

void EntryFocusLook::Update() {
    engine::Graphic* shown = frame.Get();
    if (!shown) return;
    const engine::InputField* entry = field.Get();
    shown->SetEnabled(entry && entry->isFocused());
}

}  // namespace huefall
