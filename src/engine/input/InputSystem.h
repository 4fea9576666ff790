#pragma once
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// The engine's port for the front end's input and window size. Events fed between frames are
// stamped for the frame about to run and turned into at most one touch (the pointer is one
// finger) when that frame begins. A touch shows every phase for at least one frame: a press and
// release inside one frame shows Began in that frame and Ended in the next, so nothing is lost.
class InputSystem : public EngineSystem {
public:
    static constexpr int kReferenceWidth = 480;
    static constexpr int kReferenceHeight = 800;

    void PointerDown(Vector2 screen) { Feed({InputEvent::Kind::PointerDown, screen, {}}); }
    void PointerMove(Vector2 screen) { Feed({InputEvent::Kind::PointerMove, screen, {}}); }
    void PointerUp(Vector2 screen) { Feed({InputEvent::Kind::PointerUp, screen, {}}); }
    void Cancel() { Feed({InputEvent::Kind::Cancel, {}, {}}); }
    void KeyDown(const std::string& key) { Feed({InputEvent::Kind::KeyDown, {}, key}); }
    void KeyUp(const std::string& key) { Feed({InputEvent::Kind::KeyUp, {}, key}); }
    void TextInput(const std::string& utf8) { Feed({InputEvent::Kind::Text, {}, utf8}); }
    void Wheel(Vector2 notches) { Feed({InputEvent::Kind::Wheel, notches, {}}); }
    void Feed(const InputEvent& event);
    // A recorded event for its own frame; one whose frame has passed arrives with the next frame.
    void Schedule(const StampedInputEvent& stamped);
    // Every event received so far, with the frame it arrived for.
    const std::vector<StampedInputEvent>& recording() const { return recording_; }

    void BeforeUpdate(Engine& engine) override;

    int touchCount() const { return hasTouch_ ? 1 : 0; }
    const Touch& GetTouch(int index) const;
    Vector2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const;
    bool pointerPressedThisFrame() const { return hasTouch_ && touch_.phase == TouchPhase::Began; }
    bool pointerReleasedThisFrame() const;
    bool GetKey(const std::string& key) const { return keysHeld_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return keysUp_.count(key) > 0; }
    bool anyKey() const { return pointerHeld() || !keysHeld_.empty(); }
    bool anyKeyDown() const { return pointerPressedThisFrame() || !keysDown_.empty(); }
    const std::string& inputString() const { return text_; }  // typed this frame
    Vector2 mouseScrollDelta() const { return scroll_; }        // wheel notches this frame

    // The window's size in pixels; the reference 480 x 800 until the front end says otherwise.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

private:
    void AdvancePointer();
    void AdvanceKeys();

    std::int64_t frame_ = 0;  // the frame last begun
    std::deque<StampedInputEvent> scheduled_;
    std::deque<InputEvent> pointerQueue_;
    std::deque<InputEvent> keyQueue_;
    std::vector<StampedInputEvent> recording_;

    bool hasTouch_ = false;
    Touch touch_;
    Vector2 pointer_;
    std::set<std::string> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    Vector2 scroll_;
    int screenWidth_ = kReferenceWidth;
    int screenHeight_ = kReferenceHeight;
};

}  // namespace engine
