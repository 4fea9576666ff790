#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace huefall {

// Rides on a leaderboard panel that shows the local boards while the server's are on their way:
// once the server has answered for every board, `arrived` runs (once), on the main thread.
class ServerBoardWatch : public engine::Behaviour {
public:
    std::vector<std::string> boards;
    std::function<void()> arrived;

    void Update() override;
};

}  // namespace huefall
