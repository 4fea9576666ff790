#pragma once

namespace huefall {

// The game service's resource identifiers for this game (18 characters each, as the service
// issues them). The local game services accept any identifier; a deployment to a real service
// puts the issued ones here.
struct VantorGame {
    static constexpr const char* achievement_large_red_ball = "HFach_large_red_01";
    static constexpr const char* leaderboard_totallevel = "HFlb_total_level01";
    static constexpr const char* achievement_game_started = "HFach_started_0001";
    static constexpr const char* achievement_bulk_red_ball = "HFach_bulk_red_001";
    static constexpr const char* achievement_redball = "HFach_red_ball_001";
    static constexpr const char* leaderboard_red_ball = "HFlb_red_ball_0001";
};

}  // namespace huefall
