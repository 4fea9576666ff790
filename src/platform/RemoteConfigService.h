#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string>

namespace huefall {

class RemoteConfigStore;

// The remote-configuration service: registered defaults, a fetch of a JSON object of key ->
// text from an http(s) address or a file, activation of the fetched values, and the status of
// the last fetch. A fetch runs on a thread of its own; its answer is taken on the caller's
// thread with TakeFetch(), so values only ever change on that thread. A web address fails at
// once when the device reports no network; a fetch that cannot finish in time, or whose answer
// is too large or not a JSON object, fails as well and changes nothing. Activated values may be
// kept, so that a later start answers with them before its own fetch.
class RemoteConfigService {
public:
    enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
    enum class FetchFailureReason { None, Error, Throttled };
    // How the fetch task ended.
    enum class TaskState { Completed, Faulted, Canceled };
    struct Limits {
        double seconds = 5;
        std::size_t maxBytes = 64 * 1024;
    };
    struct FetchTask {
        TaskState state = TaskState::Faulted;
        std::string error;  // why it failed, one line
    };

    RemoteConfigService();
    ~RemoteConfigService();
    // Activated values are kept in `file` and are the active ones from here on, until the next
    // activation replaces them.
    void KeepActivatedIn(const std::filesystem::path& file);  // a fetch still running is cancelled, never waited for
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    void SetDefaults(std::map<std::string, std::string> defaults);
    // Asked on the fetch's thread for the Authorization header of a web fetch (it may wait for
    // a sign-in); empty: none.
    void SetAuthorization(std::function<std::string()> provider) { authorization_ = std::move(provider); }
    // The experiment arms ("arms", an object of text) of the activated answer; empty without.
    const nlohmann::json& activeArms() const { return activeArms_; }
    // Starts a fetch of `source` unless one is running, or the last successful one is younger
    // than cacheLifetime (then the task completes at once with the values already fetched).
    void FetchAsync(const std::string& source, std::chrono::seconds cacheLifetime, Limits limits);
    // The fetch's end, once: nullopt while it runs or when none was started.
    std::optional<FetchTask> TakeFetch();
    // Fetched values become the active ones; false when there was nothing new.
    bool Activate();

    // The active value, else the registered default; nullopt for an unknown key.
    std::optional<std::string> GetValue(const std::string& key) const;
    LastFetchStatus lastFetchStatus() const { return status_; }
    FetchFailureReason lastFetchFailureReason() const { return failure_; }
    std::chrono::system_clock::time_point fetchTime() const { return fetchTime_; }
    std::chrono::system_clock::time_point throttledEndTime() const { return throttledEnd_; }

    // The values an answer carries: strings as they are, numbers and true/false as their text;
    // nullopt with the reason when the answer is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ParseAnswer(const std::string& body, std::string& error);
    // The answer's "arms" member when it is an object of text values; else an empty object.
    static nlohmann::json ParseArms(const std::string& body);

private:
    // A fetch under way, shared with whatever answers it (a thread, or the page's fetch).
    struct Job {
        std::mutex mutex;
        bool done = false;
        std::optional<std::map<std::string, std::string>> values;
        nlohmann::json arms = nlohmann::json::object();
        std::string error;
        // The answer's values and arms, or the reason there are none.
        void Take(std::optional<std::string> body, std::string error);
    };
    // Starts job_ on its way (RemoteConfigService_Fetch.cpp; the page's own in web/).
    void StartFetch(const std::string& source, Limits limits);
    // The text of a file source, or nullopt with the reason.
    static std::optional<std::string> ReadFile(const std::string& source, const Limits& limits, std::string& error);
    static bool IsWebAddress(const std::string& source);
    void Finish(Job& job);

    std::unique_ptr<RemoteConfigStore> store_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    nlohmann::json fetchedArms_ = nlohmann::json::object(), activeArms_ = nlohmann::json::object();
    std::function<std::string()> authorization_;
    std::shared_ptr<Job> job_;
    std::optional<FetchTask> cached_;  // a fetch answered from the cache
    LastFetchStatus status_ = LastFetchStatus::NoFetchYet;
    FetchFailureReason failure_ = FetchFailureReason::None;
    std::chrono::system_clock::time_point fetchTime_{};
    std::chrono::system_clock::time_point throttledEnd_{};
    std::optional<std::chrono::steady_clock::time_point> lastSuccess_;
};

}  // namespace huefall
