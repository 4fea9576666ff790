#include "level/GearRotation.h"

#include <cmath>

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace huefall {

void GearRotation::Start() {
    if (!gameNonBoosters) return;
    rotateSide = gameNonBoosters->Angle();
    if (gameNonBoosters->IsMovingEnable()) StartCoroutine(MoveObject());
}

void GearRotation::Update() {
    const float turn = engine::Time::deltaTime() * static_cast<float>(rotateSide) * GameConstants::RotationValue;
    if (turn == 0) return;
    engine::Vector3& angles = transform().localEulerAngles;
    // Kept within a turn, so that a long level does not eat the float's precision.
    angles.z = std::fmod(angles.z + turn, 360.0f);
}

}  // namespace huefall
