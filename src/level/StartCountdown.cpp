/*
 * Counts down on screen from the seconds given to Begin until End hides it. Update lowers the time
 * and the jump, then redraws through Show; reaching zero does not end the count, so the caller
 * must call End.
 */
#include "level/StartCountdown.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/TextMesh.h"

namespace huefall {

void StartCountdown::Begin(float seconds) {
    counting_ = true;
    left_ = seconds;
    jumpLeft_ = 0;
    gameObject().SetActive(true);
    Show();
}

void StartCountdown::End() {
    counting_ = false;
    left_ = 0;
    gameObject().SetActive(false);
}

void StartCountdown::Jump() {
    if (counting_) jumpLeft_ = jumpSeconds;
}

void StartCountdown::Update() {
    if (!counting_) return;
    const float dt = engine::Time::deltaTime();
    left_ = std::max(0.0f, left_ - dt);
    jumpLeft_ = std::max(0.0f, jumpLeft_ - dt);
    Show();
}

// Whole seconds rounded up: "2" right after the press, "1" in the last second.
void StartCountdown::Show() {
    if (auto* digits = gameObject().GetComponent<engine::TextMesh>()) {
        digits->text = std::to_string(std::max(1, static_cast<int>(std::ceil(left_))));
    }
    // With jumpScale 1.4, jumpSeconds 0.3 and 0.15 s left, the scale is 1 + 0.4 * 0.5 = 1.2. Zero
    // jumpSeconds skips the division and keeps scale 1.
    const float jump = jumpSeconds > 0 ? jumpLeft_ / jumpSeconds : 0;
    const float scale = 1 + (jumpScale - 1) * jump;
    transform().localScale = {scale, scale, 1};
}

}  // namespace huefall
