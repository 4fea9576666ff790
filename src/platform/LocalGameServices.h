#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/Handle.h"
#include "platform/GameServices.h"
#include "platform/LeaderboardPanel.h"
#include "platform/LeaderboardStore.h"

namespace engine {
class GameObject;
}

namespace huefall {

// The game services on this machine: the local player signs in at once, scores are kept in a
// SQLite file of the data dir, and the leaderboards are shown as a panel over the current scene.
// A leaderboard file that cannot be read or written is told in a sentence (debug log and
// lastError); the game goes on without scores.
class ServerAccount;

class LocalGameServices final : public GameServices {
public:
    static constexpr int kShownScores = 10;
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir) { return dataDir / "gameservices.sqlite3"; }

    LocalGameServices(std::filesystem::path file, std::string playerName);

    void Authenticate(std::function<void(bool signedIn)> done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void SignOut() { signedIn_ = false; }
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool posted)> done) override;
    void ShowLeaderboardUI() override;

    // The name a leaderboard is shown under; its id when none is set.
    void SetLeaderboardTitle(const std::string& leaderboardId, const std::string& title) { titles_[leaderboardId] = title; }
    const std::string& playerName() const { return player_; }
    const std::string& lastError() const { return lastError_; }
    LeaderboardStore& store() { return store_; }
    engine::GameObject* panel() const { return panel_.Get(); }

private:
    void Fail(const std::string& sentence);
    bool ServerBoards(const ServerAccount& account, std::vector<LeaderboardPanel::Board>& boards) const;
    void WatchForServerBoards();

    LeaderboardStore store_;
    std::string player_;
    bool signedIn_ = false;
    std::string lastError_;
    std::map<std::string, std::string> titles_;
    engine::Handle<engine::GameObject> panel_;
};

}  // namespace huefall
