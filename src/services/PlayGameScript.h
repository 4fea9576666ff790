#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"

namespace huefall {

// The main screen's link to the game services: signs the local player in, posts scores and
// shows the leaderboards. Without a network, or when nobody is signed in, each does nothing.
class PlayGameScript : public engine::Behaviour {
public:
    // How a sign-in ended, for a control that tells the player.
    enum class SignInAnswer { NoNetwork, Refused, SignedIn };

    void SignIn();
    // The same, with the answer handed on; without a kit the answer is Refused.
    void SignIn(std::function<void(SignInAnswer)> answered);
    static bool IsSignedIn();
    static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t ballcollected);
    // Several boards at once; the operator's server gets them in this order, one after another.
    static void AddScoresToLeaderboards(const std::vector<std::pair<std::string, std::int64_t>>& scores);
    static void ShowLeaderboardsUI();
    // Asks the operator's server for its boards now, so the first opening of the panel shows them.
    static void FetchServerBoards();

    // Makes the local game services of the data dir this run's kit, with the game's leaderboards
    // named for the panel.
    static void UseLocalServices(const std::filesystem::path& dataDir);
};

}  // namespace huefall
