#include "platform/LocalGameServices.h"

#include <nlohmann/json.hpp>

#include "platform/ServerAccount.h"

#include "engine/Debug.h"
#include "engine/Objects.h"
#include "platform/LeaderboardPanel.h"
#include "platform/ServerBoardWatch.h"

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
    // The panel the player opens next should find the server's boards already here.
    if (ServerAccount* account = ServerAccount::Active())
        for (const auto& [id, title] : titles_) account->RefreshBoard(id);
    if (done) done(true);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
    std::string error;
    // When signed out the store is not touched: the score is not posted, and no error is logged.
    const bool posted = signedIn_ && store_.Add(leaderboardId, player_, score, error);
    if (!error.empty()) Fail(error);
    if (done) done(posted);
}

// The server's boards, when it answered for every one of them a moment ago: its best scores,
// and the player's own rank below them when it is further down.
bool LocalGameServices::ServerBoards(const ServerAccount& account, std::vector<LeaderboardPanel::Board>& boards) const {
    for (const auto& [id, title] : titles_) {
        const auto view = account.Board(id, ServerAccount::kFreshBoard);
        if (!view) return false;
        LeaderboardPanel::Board board{title, {}};
        for (const auto& entry : view->value("top", nlohmann::json::array())) {
            if (board.entries.size() >= static_cast<std::size_t>(kShownScores)) break;
            board.entries.push_back({entry.value("nickname", ""), entry.value("score", std::int64_t{0}), 0});
        }
        const auto& me = (*view)["me"];
        if (me.is_object() && me.value("rank", 0) > kShownScores)
            board.entries.push_back({"#" + std::to_string(me.value("rank", 0)) + " " + player_, me.value("score", std::int64_t{0}), 0});
        boards.push_back(std::move(board));
    }
    return !boards.empty();
}

void LocalGameServices::ShowLeaderboardUI() {
    if (engine::GameObject* open = panel_.Get()) engine::Destroy(open);
    std::vector<LeaderboardPanel::Board> boards;
    std::string error;
    auto names = store_.Leaderboards(error);
    ServerAccount* account = ServerAccount::Active();
    const bool fromServer = account && ServerBoards(*account, boards);
    if (fromServer) {
        error.clear();
    } else {
        for (const std::string& id : names ? *names : std::vector<std::string>{}) {
            auto entries = store_.Top(id, kShownScores, error);
            if (!entries) break;
            auto title = titles_.find(id);
            boards.push_back({title == titles_.end() ? id : title->second, std::move(*entries)});
        }
    }
    // The next opening shows the server's boards as they are by then.
    if (account)
        for (const auto& [id, title] : titles_) account->RefreshBoard(id);
    if (!error.empty()) Fail(error);
    panel_ = LeaderboardPanel::Open(boards, error);
    if (account && !fromServer) WatchForServerBoards();
}

// The local boards stand in until the server's answer arrives; then the panel shows that.
void LocalGameServices::WatchForServerBoards() {
    engine::GameObject* panel = panel_.Get();
    if (!panel) return;
    auto* watch = panel->AddComponent<ServerBoardWatch>();
    for (const auto& [id, title] : titles_) watch->boards.push_back(id);
    engine::Handle<engine::GameObject> shown = panel;
    watch->arrived = [shown] {
        GameServices* services = GameServices::Active();
        if (shown.Get() && services) services->ShowLeaderboardUI();
    };
}

}  // namespace huefall
