#pragma once
#include <string>
#include <vector>

#include "platform/LeaderboardStore.h"

namespace engine {
class GameObject;
}

namespace huefall {

// The leaderboard screen: a full-screen panel on a canvas of its own above the scene, one
// section per leaderboard with its best scores in order, or the sentence of what went wrong,
// and a close button. Child positions: 0 the title, 1 the list (one text per line), 2 Close.
class LeaderboardPanel {
public:
    struct Board {
        std::string title;
        std::vector<LeaderboardEntry> entries;
    };
    static constexpr int kSortingOrder = 900;

    // `problem`, when not empty, is shown in place of the missing scores.
    static engine::GameObject* Open(const std::vector<Board>& boards, const std::string& problem);
    // The lines the list shows, in order.
    static std::vector<std::string> Lines(const std::vector<Board>& boards, const std::string& problem);
};

}  // namespace huefall
