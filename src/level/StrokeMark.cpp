/*
 * Grows a line point by point until LetGo, then drives its opacity by the time since, and destroys
 * its own object once AlphaAfter turns negative.
 */
#include "level/StrokeMark.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/render/LineRenderer.h"

namespace huefall {

engine::LineRenderer* StrokeMark::Line() const { return gameObject().GetComponent<engine::LineRenderer>(); }

void StrokeMark::Extend(engine::Vector2 point) {
    engine::LineRenderer* line = Line();
    if (!held_ || !line) return;
    const int n = line->positionCount();
    line->SetPositionCount(n + 1);
    line->SetPosition(n, {point.x, point.y, 0});
}

void StrokeMark::LetGo() {
    // A second call must not reset since_, or the flash would start over.
    if (!held_) return;
    held_ = false;
    since_ = 0;
    if (engine::LineRenderer* line = Line()) colour_ = line->color;
}

int StrokeMark::PointCount() const {
    engine::LineRenderer* line = Line();
    return line ? line->positionCount() : 0;
}

engine::Vector2 StrokeMark::LastPoint() const {
    engine::LineRenderer* line = Line();
    return line && line->positionCount() > 0 ? line->GetPosition(line->positionCount() - 1).xy() : engine::Vector2{};
}

float StrokeMark::Alpha() const {
    engine::LineRenderer* line = Line();
    return line ? line->color.a : 0;
}

float StrokeMark::AlphaAfter(float seconds) const {
    if (seconds < flashSeconds) {
        // Each flash is a bright and a dark half. With 3 flashes in 0.36 s a half lasts 0.06 s, so
        // 0.1 s falls in half 1, which is dimmed.
        const int half = static_cast<int>(std::floor(seconds / flashSeconds * static_cast<float>(2 * flashes)));
        return half % 2 == 0 ? 1.0f : dimmedAlpha;
    }
    // Without a fade the mark goes right after its flashes.
    if (fadeSeconds <= 0) return -1;
    return 1.0f - (seconds - flashSeconds) / fadeSeconds;
}

void StrokeMark::Update() {
    if (held_) return;
    since_ += engine::Time::deltaTime();
    const float alpha = AlphaAfter(since_);
    if (alpha < 0) {
        engine::Destroy(&gameObject());
        return;
    }
    // Scales the alpha saved at LetGo; using the line's current alpha would compound the dimming
    // every frame.
    if (engine::LineRenderer* line = Line()) line->color.a = colour_.a * alpha;
}

}  // namespace huefall
