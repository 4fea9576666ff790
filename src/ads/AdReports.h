#pragma once
#include <string>

#include "data/GameEnums.h"

namespace huefall {

// What the advertising code tells the rest of the game: each report goes to both analytics
// services (those that exist), a status to whoever listens for advertisement outcomes.
struct AdReports {
    AdReports() = delete;

    static void AdStatus(const std::string& name);     // an adapter's step of an advertisement's life
    static void SlotCounter(const std::string& name);  // a mediation counter
    static void CodeStatus(const std::string& name);
    static void Send(GameEnums::AdsStatus status);
};

}  // namespace huefall
