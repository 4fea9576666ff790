#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/HeadlessFrontEnd.h"
#include "engine/PrefsBackend.h"

namespace engine {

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

private:
    std::unique_ptr<Engine> engine_;
    HeadlessFrontEnd frontEnd_;
};

}  // namespace engine
