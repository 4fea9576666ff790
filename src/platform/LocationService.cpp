/*
 * Keeps one process-wide status, which Start sets from the chosen behaviour and Stop resets.
 */
#include "platform/LocationService.h"

namespace huefall {
namespace {
LocationService::Status current = LocationService::Status::Stopped;
LocationService::Behaviour behaviour = LocationService::Behaviour::Ready;
}  // namespace

void LocationService::Start() {
    // NeverReady stays at Initializing because nothing advances it later. A behaviour set after
    // Start shows only at the next Start.
    switch (behaviour) {
        case Behaviour::Ready: current = Status::Running; break;
        case Behaviour::Fails: current = Status::Failed; break;
        case Behaviour::NeverReady: current = Status::Initializing; break;
    }
}

void LocationService::Stop() { current = Status::Stopped; }

LocationService::Status LocationService::status() { return current; }

void LocationService::SetBehaviour(Behaviour value) { behaviour = value; }

}  // namespace huefall
