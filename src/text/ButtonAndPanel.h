#pragma once
#include "engine/Handle.h"

namespace engine {
class Text;
}

namespace huefall {

// One localised label of a screen. Screens keep ordered lists of these and fill them by
// position from the keys of ButtonAndPanelText.
struct ButtonAndPanel {
    engine::Handle<engine::Text> textName;
};

}  // namespace huefall
