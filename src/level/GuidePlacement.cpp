/*
 * Scores each candidate position by the weighted area of placed objects the guide would cover
 * there, and keeps the cheapest. World-space sprite bounds are first converted to canvas pixels,
 * so that they can be compared with the guide's own rectangle. The choice is made in the first
 * Update after the guide is enabled and then stands until the next enable, so objects that move
 * later do not shift it.
 */
#include "level/GuidePlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "level/Bucket.h"
#include "level/NonBoosterBehaviour.h"
#include "level/OutLoaderPipe.h"
#include "level/PlayFeel.h"

namespace huefall {
namespace {
constexpr float kReferenceWidth = 480;
constexpr float kReferenceHeight = 800;
// The reference height spans the full world height, and the same scale serves both axes.
constexpr float kPixelsPerUnit = kReferenceHeight / (2 * PlayFeel::kWorldHalfHeight);
constexpr float kBucketWeight = 10;
constexpr float kSpawnWeight = 3;

// The bounds of an object's pictures; a turned picture counts with its longer side both ways.
bool WorldBounds(const engine::GameObject& object, engine::Vector2& low, engine::Vector2& high) {
    bool any = false;
    for (auto* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Transform& t = sprite->gameObject().transform();
        const engine::Vector3 scale = t.lossyScale();
        float w = std::abs(sprite->size.x * scale.x), h = std::abs(sprite->size.y * scale.y);
        // A 2 by 1 picture turned 90 degrees counts as 2 by 2. At 180 degrees the remainder is 0,
        // so it keeps its own sides, and up to 1 degree of tilt is ignored.
        if (std::fmod(std::abs(t.eulerAngles().z), 180.0f) > 1) w = h = std::max(w, h);
        const engine::Vector2 c = t.position().xy();
        const engine::Vector2 lo{c.x - w / 2, c.y - h / 2}, hi{c.x + w / 2, c.y + h / 2};
        // The first picture sets the box and later ones widen it. With no picture, low and high
        // stay unset, so callers must check the result first.
        low = any ? engine::Vector2{std::min(low.x, lo.x), std::min(low.y, lo.y)} : lo;
        high = any ? engine::Vector2{std::max(high.x, hi.x), std::max(high.y, hi.y)} : hi;
        any = true;
    }
    return any;
}
}  // namespace

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    // Both sides must be positive: rectangles apart on both axes would otherwise give two
    // negatives and a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

engine::Rect CanvasRectOfWorldBox(engine::Vector2 centre, engine::Vector2 size) {
    // The world origin maps to the canvas centre, (240, 400).
    return {kReferenceWidth / 2 + (centre.x - size.x / 2) * kPixelsPerUnit,
            kReferenceHeight / 2 + (centre.y - size.y / 2) * kPixelsPerUnit, size.x * kPixelsPerUnit, size.y * kPixelsPerUnit};
}

std::vector<GuidePlacement::Obstacle> GuidePlacement::Obstacles() const {
    std::vector<Obstacle> found;
    for (NonBoosterBehaviour* placed : gameObject().engine().FindObjectsOfType<NonBoosterBehaviour>()) {
        engine::Vector2 low, high;
        if (!placed->gameObject().activeInHierarchy() || !WorldBounds(placed->gameObject(), low, high)) continue;
        const float weight = dynamic_cast<Bucket*>(placed)        ? kBucketWeight
                             : dynamic_cast<OutLoaderPipe*>(placed) ? kSpawnWeight
                                                                    : 1.0f;
        found.push_back({CanvasRectOfWorldBox((low + high) * 0.5f, high - low), weight});
    }
    return found;
}

void GuidePlacement::Place() {
    // Set before the early return, so an empty list is not tried again every frame.
    placed_ = true;
    if (places.empty()) return;
    auto& rect = engine::RectTransform::Of(gameObject());
    const std::vector<Obstacle> obstacles = Obstacles();
    float best = std::numeric_limits<float>::max();
    engine::Vector2 chosen = places.front();
    for (const engine::Vector2& place : places) {
        // The guide is really moved to each place, because WorldRect measures it where it stands.
        // The chosen place is restored after the loop.
        rect.anchoredPosition = place;
        const engine::Rect at = rect.WorldRect();
        float cost = 0;
        for (const Obstacle& o : obstacles) cost += o.weight * OverlapArea(at, o.rect);
        // Covering 100 square pixels of a bucket costs 1000, as much as 1000 of an object of
        // weight 1. The strict comparison keeps the earlier place on a tie.
        if (cost < best) best = cost, chosen = place;
    }
    rect.anchoredPosition = chosen;
}

void GuidePlacement::Update() {
    if (!placed_) Place();
}

}  // namespace huefall
