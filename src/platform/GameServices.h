#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace huefall {

// The game-services kit as the game calls it: sign the local player in, post a score to a
// leaderboard, show the leaderboards. Answers arrive through the callbacks on the main thread.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool posted)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;

    // The kit of this run; null until one is set (then nobody is signed in and nothing happens).
    static GameServices* Active() { return active_.get(); }
    static void Use(std::shared_ptr<GameServices> services) { active_ = std::move(services); }

private:
    static inline std::shared_ptr<GameServices> active_;
};

}  // namespace huefall
