#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace huefall {

// How the main screen's guide reacts to its walk-through triggers: a ring goes round the control
// the bubble talks about, and the guide steps aside so it covers none of it. Once the overlay's
// tap panel has closed and the guide shows the last step (the one that points at Play), the
// first touch anywhere takes the guide away, so it never lingers over the panels.
class GuideSpotlight : public engine::Behaviour {
public:
    struct Spot {
        engine::Handle<engine::GameObject> target;
        float guideY = 0;  // the guide's centre meanwhile, reference pixels from the screen's centre
    };
    struct Stop {
        std::string trigger;  // the animator clip entered by this trigger
        std::vector<Spot> spots;  // the first whose control is showing gets the ring; none: no ring
    };

    engine::Handle<engine::Animator> guide;
    engine::Handle<engine::GameObject> ring;
    engine::Handle<engine::GameObject> tapPanel;  // the overlay's full-screen tap button
    engine::Handle<engine::GameObject> overlay;   // what goes away with the guide
    std::string lastStep;                         // the trigger of the step after which a touch ends it all
    std::vector<Stop> stops;

    void Update() override;

private:
    const Stop* StopFor(const std::string& clip) const;
    void Place(const Stop* stop);
    void MoveGuide(float y);
    std::string shown_;
    const Stop* stop_ = nullptr;
};

}  // namespace huefall
