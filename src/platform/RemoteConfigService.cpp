/*
 * Takes text settings through three stages: a Job fetches and parses them, TakeFetch collects them
 * into fetched_, and Activate makes them the ones GetValue answers with. FetchAsync creates the
 * Job and StartFetch sends it off; Job::Take fills it under the Job's own mutex. The service's
 * other members have no lock, so its calls belong on one thread. A failed fetch leaves both
 * fetched and active values as they were.
 */
#include "platform/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/JsonNesting.h"
#include "engine/LimitedRead.h"
#include "platform/RemoteConfigStore.h"

namespace huefall {

// The comparison is case-sensitive and looks only at the start; any other source is read as a file
// path.
bool RemoteConfigService::IsWebAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

std::optional<std::string> RemoteConfigService::ReadFile(const std::string& source, const Limits& limits, std::string& error) {
    if (source.empty()) {
        error = "no remote configuration address is set";
        return std::nullopt;
    }
    const std::string path = source.rfind("file://", 0) == 0 ? source.substr(7) : source;
    engine::LimitedRead file = engine::LimitedRead::From(path, limits.maxBytes);
    switch (file.problem) {
        case engine::LimitedRead::Problem::None: return std::move(file.text);
        case engine::LimitedRead::Problem::TooLarge: error = path + " is larger than " + std::to_string(limits.maxBytes) + " bytes"; break;
        case engine::LimitedRead::Problem::Folder: error = path + " is a folder"; break;
        default: error = path + ": " + file.reason; break;
    }
    return std::nullopt;
}

// Called with a body, or with no body and the reason. A body that does not parse replaces the
// reason with the parser's and leaves `values` empty, which is how TakeFetch recognises a failure.
void RemoteConfigService::Job::Take(std::optional<std::string> body, std::string reason) {
    std::optional<std::map<std::string, std::string>> parsed;
    nlohmann::json parsedArms = nlohmann::json::object();
    if (body) {
        parsed = ParseAnswer(*body, reason);
        if (parsed) parsedArms = ParseArms(*body);
    }
    // Parsing is over by now, so a caller polling TakeFetch waits only for these moves. Setting
    // `done` under the same lock makes the other fields visible along with it.
    std::lock_guard lock(mutex);
    values = std::move(parsed);
    arms = std::move(parsedArms);
    error = std::move(reason);
    done = true;
}

// Defined here and not in the header, where RemoteConfigStore is incomplete and unique_ptr could
// not delete it.
RemoteConfigService::RemoteConfigService() = default;
RemoteConfigService::~RemoteConfigService() = default;  // a running job keeps its own state alive

// Replaces the active values with whatever the store holds, so call it before the first Activate.
void RemoteConfigService::KeepActivatedIn(const std::filesystem::path& file) {
    store_ = std::make_unique<RemoteConfigStore>(file);
    active_ = store_->Load();
}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) { defaults_ = std::move(defaults); }

std::optional<std::map<std::string, std::string>> RemoteConfigService::ParseAnswer(const std::string& body, std::string& error) {
    constexpr int kDeepest = 8;
    nlohmann::json json;
    try {
        json = engine::ParseJsonNestedAtMost<nlohmann::json>(body, kDeepest);
    } catch (const engine::JsonTooDeep&) {
        error = "the answer nests more than " + std::to_string(kDeepest) + " levels deep, deeper than remote settings are";
        return std::nullopt;
    } catch (const std::exception&) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // {"lives": 3, "ads": true, "arms": {}} yields lives "3" and ads "True"; the object is
    // skipped.
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_boolean()) values[key] = value.get<bool>() ? "True" : "False";
        else if (value.is_number()) values[key] = value.dump();
        // other kinds are no configuration value and are left out
    }
    return values;
}

// Parses the body again on its own, so bad arms never spoil the values. Entries that are not text
// or are too long (name over 64 bytes, arm over 32) are dropped one by one.
nlohmann::json RemoteConfigService::ParseArms(const std::string& body) {
    nlohmann::json arms = nlohmann::json::object();
    try {
        const auto json = engine::ParseJsonNestedAtMost<nlohmann::json>(body, 8);
        // A body that is no object takes the same way out as one without "arms".
        const auto found = json.is_object() ? json.find("arms") : json.end();
        if (found == json.end() || !found->is_object()) return arms;
        for (const auto& [name, arm] : found->items())
            if (arm.is_string() && name.size() <= 64 && arm.get_ref<const std::string&>().size() <= 32) arms[name] = arm;
    } catch (const std::exception&) {
    }
    return arms;
}

void RemoteConfigService::FetchAsync(const std::string& source, std::chrono::seconds cacheLifetime, Limits limits) {
    // job_ stays set until TakeFetch collects it, so a finished but uncollected fetch also blocks
    // a new one.
    if (job_) return;
    // With a lifetime of 3600 s, a success 100 s ago answers from the cache; a lifetime of 0
    // always fetches. The steady clock keeps changes of the system time out of this.
    if (lastSuccess_ && cacheLifetime.count() > 0 && std::chrono::steady_clock::now() - *lastSuccess_ < cacheLifetime) {
        cached_ = FetchTask{TaskState::Completed, {}};
        return;
    }
    status_ = LastFetchStatus::Pending;
    job_ = std::make_shared<Job>();
    if (IsWebAddress(source) && engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        // No lock is needed, as no other thread has this job yet. `values` stays empty, so
        // TakeFetch reports Faulted.
        job_->error = "there is no network";
        job_->done = true;
        return;
    }
    StartFetch(source, limits);
}

std::optional<RemoteConfigService::FetchTask> RemoteConfigService::TakeFetch() {
    if (cached_) return std::exchange(cached_, std::nullopt);
    if (!job_) return std::nullopt;
    std::unique_lock lock(job_->mutex);
    if (!job_->done) return std::nullopt;
    // `done` is the last thing Take writes, so the job can be read without the lock from here on.
    lock.unlock();
    std::shared_ptr<Job> job = std::move(job_);
    Finish(*job);
    // Finish has moved the map out, but a moved-from optional still holds a value, so this test
    // still tells success from failure.
    if (job->values) return FetchTask{TaskState::Completed, {}};
    return FetchTask{TaskState::Faulted, job->error};
}

void RemoteConfigService::Finish(Job& job) {
    if (!job.values) {
        status_ = LastFetchStatus::Failure;
        failure_ = FetchFailureReason::Error;
        return;
    }
    fetched_ = std::move(job.values);
    fetchedArms_ = std::move(job.arms);
    status_ = LastFetchStatus::Success;
    failure_ = FetchFailureReason::None;
    fetchTime_ = std::chrono::system_clock::now();
    lastSuccess_ = std::chrono::steady_clock::now();
}

bool RemoteConfigService::Activate() {
    if (!fetched_) return false;
    // The whole map is replaced: a key absent from the new answer falls back to its default.
    active_ = std::move(*fetched_);
    activeArms_ = std::exchange(fetchedArms_, nlohmann::json::object());
    // Moving the map out left the optional engaged; without the reset a second Activate would
    // install the emptied map.
    fetched_.reset();
    if (store_) store_->Save(active_);
    return true;
}

std::optional<std::string> RemoteConfigService::GetValue(const std::string& key) const {
    // An active value wins even when it is an empty string.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

}  // namespace huefall
