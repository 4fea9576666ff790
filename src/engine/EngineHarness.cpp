/*
 * Sets up an engine with the standard systems, a preferences store and a seeded generator, then
 * turns requests in seconds or conditions into whole frames. Lookups go straight to the engine,
 * and the Require form throws instead of returning null.
 */
#include "engine/EngineHarness.h"

#include <cmath>
#include <stdexcept>

#include "engine/MemoryPrefs.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/StandardSystems.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

EngineHarness::EngineHarness(std::uint32_t seed, std::shared_ptr<PrefsBackend> prefs)
    : engine_(std::make_unique<Engine>()), frontEnd_(*engine_) {
    // Needed because another engine may already be the current one.
    engine_->MakeCurrent();
    InstallStandardSystems(*engine_);
    Prefs::UseBackend(prefs ? std::move(prefs) : std::make_shared<MemoryPrefs>());
    Random::InitState(seed);
}

EngineHarness::~EngineHarness() { engine_->MakeCurrent(); }

// 1.6 frames' worth steps two frames; 0.4 asks for none.
void EngineHarness::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / HeadlessFrontEnd::kFrameSeconds)));
}

// The predicate is not asked before the first frame, so a limit under half a frame returns false
// without asking it.
bool EngineHarness::StepUntil(const std::function<bool()>& done, double limitSeconds) {
    long long frames = std::llround(limitSeconds / HeadlessFrontEnd::kFrameSeconds);
    for (long long i = 0; i < frames; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

GameObject* EngineHarness::Find(const std::string& path, bool includeInactive) const {
    return engine_->Find(path, includeInactive);
}

GameObject& EngineHarness::Require(const std::string& path, bool includeInactive) const {
    GameObject* o = Find(path, includeInactive);
    if (!o) throw std::runtime_error("No object at \"" + path + "\".");
    return *o;
}

float EngineHarness::Time() const { return Clock::TicksToSeconds(engine_->clock().ticks); }

PhysicsSystem& EngineHarness::physics() const {
    PhysicsSystem* s = engine_->GetSystem<PhysicsSystem>();
    if (!s) throw std::logic_error("This engine has no physics system.");
    return *s;
}

}  // namespace engine
