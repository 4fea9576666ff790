#pragma once
#include <cstdint>
#include <string>

#include <httplib.h>

namespace huefall::load {

// One player as the game behaves towards the server: signs in, fetches its configuration, then
// sends event batches (ids rising) and score posts (never going down; levels won and red balls
// in turn).
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(std::string installId) : installId_(std::move(installId)) {}

    bool SignIn(httplib::Client& client);
    bool FetchConfig(httplib::Client& client);
    // One batch of `count` events, one score post: the answer's HTTP status, 0 for none.
    int SendEvents(httplib::Client& client, int count);
    int PostScore(httplib::Client& client);

private:
    httplib::Headers Auth() const { return {{"Authorization", "Bearer " + token_}}; }

    std::string installId_;
    std::string token_;
    std::int64_t nextEvent_ = 1;
    std::int64_t batches_ = 0;
    static constexpr std::int64_t kMostLevels = 100;  // below the catalogue's count
    std::int64_t posts_ = 0;
    std::int64_t levelsWon_ = 0;
    std::int64_t redBalls_ = 0;
};

}  // namespace huefall::load
