#pragma once
#include <array>
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace huefall {

// The win panel's three stars. The star animator on the same object plays the clip of the band
// the player reached ("OneStar", "TwoStar", "ThreeStar"); then the earned stars light one after
// another, each with a small pop of its own animator, counted only while nothing (an
// advertisement) covers them, so the player sees it happen. Unearned stars stay empty.
class WinStars : public engine::Behaviour {
public:
    static constexpr float kFirstStarSeconds = 0.3f;
    static constexpr float kStarStepSeconds = 0.4f;
    static constexpr const char* kLightTrigger = "Light";

    std::array<engine::Handle<engine::GameObject>, 3> lit;  // the lit picture over each empty star

    // The stars the star animator's clip stands for (0 before any).
    int Earned() const;
    int Shown() const;

    void Update() override;

private:
    bool Covered() const;
    std::int64_t seenTicks_ = 0;
};

}  // namespace huefall
