/*
 * Copies the sprite of the object's own renderer to the other renderers below it, inactive ones
 * included; without its own renderer nothing changes.
 */
#include "level/BackGround.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace huefall {

void BackGround::Start() {
    auto* own = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!own) return;
    for (engine::SpriteRenderer* arm : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (arm != own) arm->sprite = own->sprite;
    }
}

}  // namespace huefall
