#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class Graphic;
class InputField;
}  // namespace engine

namespace huefall {

// Shows a frame around a text entry while it takes the typing, so the player sees where the
// letters go.
class EntryFocusLook : public engine::Behaviour {
public:
    engine::Handle<engine::InputField> field;
    engine::Handle<engine::Graphic> frame;

    void Update() override;
};

}  // namespace huefall
