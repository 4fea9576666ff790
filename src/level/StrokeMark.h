#pragma once
#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class LineRenderer;
}

namespace huefall {

// What a refused stroke leaves where it was drawn: a line without a collider that follows the
// finger while held, then flashes and fades away. Balls pass through it.
class StrokeMark : public engine::Behaviour {
public:
    float flashSeconds = 0;
    int flashes = 1;
    float fadeSeconds = 0;
    float dimmedAlpha = 0;  // of a flash's dark half

    void Update() override;

    // Adds a point at the end of the mark; a mark that has let go takes no more.
    void Extend(engine::Vector2 point);
    // Starts the flash and the fade; the mark then goes by itself.
    void LetGo();
    bool Held() const { return held_; }
    int PointCount() const;
    engine::Vector2 LastPoint() const;  // the origin when it has none
    float Alpha() const;

private:
    engine::LineRenderer* Line() const;
    // The mark's opacity this long after it let go; below 0 once it has faded out.
    float AlphaAfter(float seconds) const;

    engine::Color colour_;
    bool held_ = true;
    float since_ = 0;
};

}  // namespace huefall
