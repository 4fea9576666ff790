/*
 * Plays one client of the game server: it signs in, fetches the config and then sends event
 * batches or scores. SignIn has to succeed first, as it stores the token of the player. The
 * counters for events, batches and posts live in the player, so its traffic carries on from one
 * call to the next.
 */
#include "SimulatedPlayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace huefall::load {
namespace {
constexpr const char* kStatuses[] = {"levelStart", "levelFinish", "levelFailed", "levelQuit"};
}  // namespace

bool SimulatedPlayer::SignIn(httplib::Client& client) {
    // The nickname takes the last four characters, so the install id must have at least that many:
    // one ending in "10007" gives "Load 0007".
    const nlohmann::json body = {{"installId", installId_}, {"nickname", "Load " + installId_.substr(installId_.size() - 4)}};
    const auto answer = client.Post("/v1/signin", body.dump(), "application/json");
    if (!answer || answer->status / 100 != 2) return false;
    token_ = nlohmann::json::parse(answer->body, nullptr, false).value("token", "");
    // A good status without a token still counts as a failed sign-in.
    return !token_.empty();
}

bool SimulatedPlayer::FetchConfig(httplib::Client& client) {
    const auto answer = client.Get("/v1/config", Auth());
    return answer && answer->status == 200;
}

int SimulatedPlayer::SendEvents(httplib::Client& client, int count) {
    nlohmann::json events = nlohmann::json::array();
    for (int i = 0; i < count; ++i, ++nextEvent_) {
        // Derived from the running event number, so the load is repeatable: event 41 is level 41 %
        // 20 + 1 = 2 with kStatuses[41 % 4], "levelFinish".
        const int level = static_cast<int>(nextEvent_ % 20) + 1;
        events.push_back({{"id", nextEvent_}, {"name", "Episode_1"},
                          {"parameters", {{"level_" + std::to_string(level), kStatuses[nextEvent_ % 4]}}},
                          {"time", "2027-01-03T14:05:00.123Z"}});
    }
    // The batch number goes up even if the last batch got no answer, so a lost batch is not sent
    // again under its name.
    const nlohmann::json body = {{"batch", "app-" + std::to_string(++batches_)}, {"service", "app"}, {"events", std::move(events)}};
    const auto answer = client.Post("/v1/events", Auth(), body.dump(), "application/json");
    // 0 is no HTTP status, so it stands for no answer at all and is counted under its own key in
    // the results.
    return answer ? answer->status : 0;
}

// As the game after each won level: the levels won, then the red balls, which the server holds
// to what the won levels take in (every level takes more than five).
int SimulatedPlayer::PostScore(httplib::Client& client) {
    // Calls alternate between the two boards. Starting from zero, the scores posted are 1 level, 5
    // balls, 2 levels, 10 balls. Once kMostLevels is reached both values stop rising and the same
    // scores are sent again.
    const bool levels = posts_++ % 2 == 0;
    if (levels) {
        levelsWon_ = std::min<std::int64_t>(levelsWon_ + 1, kMostLevels);
    } else {
        redBalls_ = std::min(redBalls_ + 5, 5 * levelsWon_);
    }
    const nlohmann::json body = {{"score", levels ? levelsWon_ : redBalls_}};
    const char* path = levels ? "/v1/leaderboards/HFlb_total_level01/scores" : "/v1/leaderboards/HFlb_red_ball_0001/scores";
    const auto answer = client.Post(path, Auth(), body.dump(), "application/json");
    return answer ? answer->status : 0;
}

}  // namespace huefall::load
