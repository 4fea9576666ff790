#pragma once
#include <string>

#include "engine/Vector.h"

namespace engine {

// A declared animation an Animator plays on its own object.
//   Fade:  alpha goes from `from` to `to` over the duration.
//   Slide: the object moves from offsetFrom to offsetTo away from where it rests
//          (reference pixels for a user-interface object, world units otherwise).
//   Pulse: the scale goes from `from` to `to` at half the duration and back to `from`.
//   Blink: alpha is `to` for the first half of each period and `from` for the second; it ends on `to`.
// A looping clip starts over at each duration; the others hold their last pose when done.
struct AnimationClip {
    enum class Kind { Fade, Slide, Pulse, Blink };

    std::string name;
    Kind kind = Kind::Fade;
    float duration = 1;
    float from = 0;
    float to = 1;
    Vector2 offsetFrom;
    Vector2 offsetTo;
    float period = 0.5f;
    bool loop = false;

    static AnimationClip Fade(std::string clipName, float fromAlpha, float toAlpha, float seconds) {
        return {std::move(clipName), Kind::Fade, seconds, fromAlpha, toAlpha, {}, {}, 0.5f, false};
    }
    static AnimationClip Slide(std::string clipName, Vector2 fromOffset, Vector2 toOffset, float seconds) {
        return {std::move(clipName), Kind::Slide, seconds, 0, 1, fromOffset, toOffset, 0.5f, false};
    }
    static AnimationClip Pulse(std::string clipName, float peakScale, float seconds, bool looping = true) {
        return {std::move(clipName), Kind::Pulse, seconds, 1, peakScale, {}, {}, 0.5f, looping};
    }
    static AnimationClip Blink(std::string clipName, float blinkPeriod, float seconds, bool looping = false) {
        return {std::move(clipName), Kind::Blink, seconds, 0, 1, {}, {}, blinkPeriod, looping};
    }
};

}  // namespace engine
