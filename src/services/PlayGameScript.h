#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Behaviour.h"

namespace huefall {

// The main screen's link to the game services: signs the local player in, posts scores and
// shows the leaderboards. Without a network, or when nobody is signed in, each does nothing.
class PlayGameScript : public engine::Behaviour {
public:
    void SignIn();
    static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t ballcollected);
    static void ShowLeaderboardsUI();

    // Makes the local game services of the data dir this run's kit, with the game's leaderboards
    // named for the panel.
    static void UseLocalServices(const std::filesystem::path& dataDir);
};

}  // namespace huefall
