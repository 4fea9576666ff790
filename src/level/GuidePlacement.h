#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Rect.h"

namespace huefall {

// Puts the tutorial guide where it hides least of the level: never over a bucket if it can help
// it, then clear of the spawn pipes, then of the other placed objects. It chooses once each time
// the guide is shown, from a few places on the screen, preferring the earlier ones on a tie.
class GuidePlacement : public engine::Behaviour {
public:
    std::vector<engine::Vector2> places;  // anchored positions to choose from, best first

    // Where each placed object of the level lies, in canvas reference pixels, with how much
    // covering it costs.
    struct Obstacle {
        engine::Rect rect;
        float weight = 1;
    };
    std::vector<Obstacle> Obstacles() const;
    void Place();

    void OnEnable() override { placed_ = false; }
    void Update() override;

private:
    bool placed_ = false;
};

// How much of two rectangles overlaps, in square pixels.
float OverlapArea(const engine::Rect& a, const engine::Rect& b);
// The canvas rectangle (reference pixels, origin bottom left) of a world-space box.
engine::Rect CanvasRectOfWorldBox(engine::Vector2 centre, engine::Vector2 size);

}  // namespace huefall
