#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/HeadlessFrontEnd.h"
#include "engine/PrefsBackend.h"
#include "engine/Vector.h"

namespace engine {

class InputSystem;
class PhysicsSystem;

// A headless engine for tests and tools: its own engine, memory preferences (unless given),
// a seeded generator, and verbs to step frames and read objects.
class EngineHarness {
public:
    explicit EngineHarness(std::uint32_t seed = 1, std::shared_ptr<PrefsBackend> prefs = nullptr);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    Engine& engine() { return *engine_; }

    void Step(int frames = 1) { frontEnd_.Step(frames); }
    void StepSeconds(double seconds);  // whole frames, rounded to the nearest
    // Steps until the predicate holds (checked after each frame) or the game-independent time limit
    // in seconds of frames has passed; returns whether the predicate held.
    bool StepUntil(const std::function<bool()>& done, double limitSeconds);

    GameObject* Find(const std::string& path, bool includeInactive = false) const;
    GameObject& Require(const std::string& path, bool includeInactive = false) const;  // throws when missing

    float Time() const;

    PhysicsSystem& physics() const;

    // Touch verbs feed one pointer event and run one frame, so the frame sees the phase
    // (Began, Moved or Stationary, Ended). World points go through the main camera.
    InputSystem& input() const;
    void TouchDownScreen(Vector2 screen);
    void TouchMoveScreen(Vector2 screen);
    void TouchUpScreen(Vector2 screen);
    void TouchDownWorld(Vector2 world);
    void TouchMoveWorld(Vector2 world);
    void TouchUpWorld(Vector2 world);
    void Tap(Vector2 world);  // press and release: two frames, Began then Ended
    Vector2 WorldToScreen(Vector2 world) const;  // throws when there is no active camera
    // Calls the onClick of the active, interactable button at the path, as a click would.
    void PressButton(const std::string& path);
    // Presses and releases the pointer at the centre of the button at the path through the
    // event system (two frames), so whatever covers the button takes the click instead.
    void ClickUi(const std::string& path);

private:
    std::unique_ptr<Engine> engine_;
    HeadlessFrontEnd frontEnd_;
};

}  // namespace engine
