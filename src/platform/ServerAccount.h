#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace huefall {

// This install's account on the operator's server ("server.url"): an install id made once and
// kept in the data dir, and the token the server gives at the first sign-in, kept beside it
// (readable by the player only). Sign-in and requests wait at most `seconds`; a failed sign-in
// is tried again on a later request, not sooner than a pause, so a server that is away costs
// the game nothing but the requests it cannot send. Safe to use from any thread.
class ServerAccount {
public:
    static constexpr const char* kUrlSetting = "server.url";
    static constexpr const char* kSecondsSetting = "server.timeoutSeconds";
    static constexpr const char* kIdFile = "install-id";
    static constexpr const char* kTokenFile = "server-token";
    static constexpr const char* kArmsFile = "server-arms";

    struct Answer {
        int status = 0;  // 0: no answer
        nlohmann::json body;
    };

    ServerAccount(std::string url, std::filesystem::path dataDir, double seconds);

    // The account of this run, when a server is set.
    static ServerAccount* Active() { return active_.get(); }
    static std::shared_ptr<ServerAccount> Shared() { return active_; }
    static void Use(std::shared_ptr<ServerAccount> account) { active_ = std::move(account); }
    // Points remote configuration and the analytics collector at "server.url" when it is set.
    static void ApplyServerSetting();

    const std::string& installId() const { return installId_; }
    // The server's address, without a trailing slash.
    const std::string& url() const { return url_; }
    // The profile's nickname: the first sign-in carries it, and a change after it is sent on a
    // thread of its own (a sign-in again with the kept token, which the server takes as a rename).
    void SetNickname(const std::string& nickname);
    std::string Nickname() const;
    // "Bearer <token>", signing in first when needed; empty while the server cannot be reached.
    std::string Authorization();
    bool SignedIn() const;
    // The experiment arms the configuration answer put this install in, kept in the data dir so
    // the next run's first events carry them before its configuration is fetched.
    void SetArms(nlohmann::json arms);
    nlohmann::json Arms() const;

    // The server's view of a leaderboard (its top and this install's rank), fetched on a thread of
    // its own into a cache, so the panel never waits for the network.
    void RefreshBoard(const std::string& board);
    // How long a fetched board stands for the server's.
    static constexpr std::chrono::seconds kFreshBoard{600};
    // The cached view when it is younger than `maxAge`.
    std::optional<nlohmann::json> Board(const std::string& board, std::chrono::seconds maxAge) const;

    // Runs `work` on a thread of its own; WaitForWork lets what is under way finish at the end
    // of the run (at most `limit`), so the last score of a run is not cut off.
    void InBackground(std::function<void(ServerAccount&)> work);
    void WaitForWork(std::chrono::milliseconds limit);

    Answer Post(const std::string& path, const nlohmann::json& body);
    Answer Get(const std::string& path);

private:
    Answer Send(const std::string& method, const std::string& path, const std::string& body, const std::string& authorization);
    std::optional<std::string> SignIn();
    void SendNickname();
    Answer Forgotten(Answer answer);

    static inline std::shared_ptr<ServerAccount> active_;
    std::string url_;
    std::filesystem::path dataDir_;
    double seconds_;
    std::string installId_;
    mutable std::mutex mutex_;
    std::mutex signInMutex_;  // one sign-in at a time
    std::string token_;
    static constexpr std::size_t kNicknameBytes = 48;
    static constexpr const char* kDefaultNickname = "Player";
    std::string nickname_;  // empty until the profile's is set: then it is sent, whatever it is
    nlohmann::json arms_ = nlohmann::json::object();
    std::chrono::steady_clock::time_point nextTry_{};
    std::map<std::string, std::pair<nlohmann::json, std::chrono::steady_clock::time_point>> boards_;
    int underWay_ = 0;
    std::condition_variable workDone_;
};

}  // namespace huefall
