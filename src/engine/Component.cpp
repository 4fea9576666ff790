/*
 * Reaches the transform through the owner, which must already be set.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

}  // namespace engine
