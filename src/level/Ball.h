#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "level/SpawneeBehaviour.h"

namespace engine {
class Rigidbody2D;
}

namespace huefall {

// A ball: its pictures by colour, its body, and the objects whose triggers it has handled.
// When it first runs it gets one small random push so that balls from one spot spread.
class Ball : public SpawneeBehaviour {
public:
    std::vector<std::string> ballImage;
    engine::Handle<engine::Rigidbody2D> ballRigidBody;
    std::vector<engine::Handle<engine::GameObject>> hitobjectname;
    engine::Handle<engine::GameObject> defaultBall;

    void Start() override;
};

}  // namespace huefall
