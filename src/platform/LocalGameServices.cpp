/*
 * Signs the local player in without a check, passes scores to the leaderboard store and opens a
 * panel with the best of each board. Store errors go through Fail, and the caller still gets its
 * answer.
 */
#include "platform/LocalGameServices.h"

#include "engine/Debug.h"
#include "engine/Objects.h"
#include "platform/LeaderboardPanel.h"

namespace huefall {

LocalGameServices::LocalGameServices(std::filesystem::path file, std::string playerName)
    : store_(std::move(file)), player_(playerName.empty() ? "Player" : std::move(playerName)) {}

// The last sentence stays until the next failure; a later success does not clear it.
void LocalGameServices::Fail(const std::string& sentence) {
    lastError_ = sentence;
    engine::Debug::LogError(sentence);
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    signedIn_ = true;
    if (done) done(true);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
    std::string error;
    // When signed out the store is not touched: the score is not posted, and no error is logged.
    const bool posted = signedIn_ && store_.Add(leaderboardId, player_, score, error);
    if (!error.empty()) Fail(error);
    if (done) done(posted);
}

void LocalGameServices::ShowLeaderboardUI() {
    // Only one panel is kept, so an open one goes before the next is built.
    if (engine::GameObject* open = panel_.Get()) engine::Destroy(open);
    std::vector<LeaderboardPanel::Board> boards;
    std::string error;
    auto names = store_.Leaderboards(error);
    for (const std::string& id : names ? *names : std::vector<std::string>{}) {
        auto entries = store_.Top(id, kShownScores, error);
        // Boards read before the failure are still shown, together with the error.
        if (!entries) break;
        auto title = titles_.find(id);
        boards.push_back({title == titles_.end() ? id : title->second, std::move(*entries)});
    }
    if (!error.empty()) Fail(error);
    panel_ = LeaderboardPanel::Open(boards, error);
}

}  // namespace huefall
