/*
 * Turns raw events into per-frame pointer and key state. Events enter a list ordered by frame;
 * BeforeUpdate moves the due ones into a pointer queue and a key queue, then drains each as far as
 * one frame can show. What stays queued is handled next frame ahead of newer events, so the two
 * queues can lag independently. BeforeUpdate has to run every frame, because it also clears what
 * held for the last frame only.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace engine {
namespace {
bool IsKeyEvent(InputEvent::Kind k) {
    return k == InputEvent::Kind::KeyDown || k == InputEvent::Kind::KeyUp || k == InputEvent::Kind::Text ||
           k == InputEvent::Kind::Wheel;
}
}  // namespace

void InputSystem::Feed(const InputEvent& event) { Schedule({frame_ + 1, event}); }

void InputSystem::Schedule(const StampedInputEvent& stamped) {
    StampedInputEvent e = stamped;
    // With frame 10 begun, an event stamped 7 is moved to 11, and the recording keeps 11 as well.
    e.frame = std::max(e.frame, frame_ + 1);
    // upper_bound inserts behind events of the same frame, which keeps their arrival order.
    auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), e.frame,
                               [](std::int64_t f, const StampedInputEvent& s) { return f < s.frame; });
    scheduled_.insert(at, e);
    recording_.push_back(e);
}

void InputSystem::BeforeUpdate(Engine& engine) {
    frame_ = engine.clock().frameCount;
    while (!scheduled_.empty() && scheduled_.front().frame <= frame_) {
        const InputEvent& e = scheduled_.front().event;
        (IsKeyEvent(e.kind) ? keyQueue_ : pointerQueue_).push_back(e);
        scheduled_.pop_front();
    }
    AdvancePointer();
    AdvanceKeys();
}

// Consumes queued pointer events until the touch has a phase that must be seen for a whole
// frame; what is left waits for the next frame.
void InputSystem::AdvancePointer() {
    if (hasTouch_ && (touch_.phase == TouchPhase::Ended || touch_.phase == TouchPhase::Canceled)) hasTouch_ = false;
    const Vector2 before = touch_.position;
    // Taken after an ended touch is dropped, so it is true only for a touch carried over from an
    // earlier frame.
    const bool held = hasTouch_;
    bool ended = false;
    // With a press and a release both due in frame 5, the touch shows Began in 5 and Ended in 6,
    // and is gone in 7 unless another press is queued.
    while (!pointerQueue_.empty() && !ended) {
        const InputEvent e = pointerQueue_.front();
        const bool isEnd = e.kind == InputEvent::Kind::PointerUp || e.kind == InputEvent::Kind::Cancel;
        if (isEnd && hasTouch_ && !held) break;  // began this frame: the end shows next frame
        pointerQueue_.pop_front();
        if (e.kind != InputEvent::Kind::Cancel) pointer_ = e.position;
        if (!hasTouch_) {
            if (e.kind == InputEvent::Kind::PointerDown) {
                hasTouch_ = true;
                touch_ = Touch{0, e.position, {}, TouchPhase::Began};
            }
            continue;  // moves and releases without a press only move the pointer
        }
        if (e.kind != InputEvent::Kind::Cancel) touch_.position = e.position;  // a repeated press moves
        if (isEnd) {
            touch_.phase = e.kind == InputEvent::Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            // Stops the loop, so a press queued behind this release begins its own touch in the
            // next frame.
            ended = true;
        }
    }
    // A touch that began this frame keeps Began and a zero delta, even if moves followed the
    // press.
    if (!hasTouch_ || !held) return;
    touch_.deltaPosition = touch_.position - before;
    if (!ended) touch_.phase = touch_.position == before ? TouchPhase::Stationary : TouchPhase::Moved;
}

void InputSystem::AdvanceKeys() {
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    scroll_ = {};
    while (!keyQueue_.empty()) {
        const InputEvent& e = keyQueue_.front();
        if (e.kind == InputEvent::Kind::KeyUp && keysDown_.count(e.text)) break;  // show the press first
        // insert reports false for a key already held, so a repeated key-down is not a new press.
        if (e.kind == InputEvent::Kind::KeyDown && keysHeld_.insert(e.text).second) keysDown_.insert(e.text);
        if (e.kind == InputEvent::Kind::KeyUp && keysHeld_.erase(e.text)) keysUp_.insert(e.text);
        if (e.kind == InputEvent::Kind::Text) text_ += e.text;
        if (e.kind == InputEvent::Kind::Wheel) scroll_ = scroll_ + e.position;
        keyQueue_.pop_front();
    }
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("Touch " + std::to_string(index) + " does not exist: " + std::to_string(touchCount()) +
                                " touch(es) this frame.");
    }
    return touch_;
}

bool InputSystem::pointerHeld() const {
    return hasTouch_ && touch_.phase != TouchPhase::Ended && touch_.phase != TouchPhase::Canceled;
}

bool InputSystem::pointerReleasedThisFrame() const {
    return hasTouch_ && (touch_.phase == TouchPhase::Ended || touch_.phase == TouchPhase::Canceled);
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("The screen size must be positive, not " + std::to_string(width) + " x " +
                                    std::to_string(height) + ".");
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

}  // namespace engine
