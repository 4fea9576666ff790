/*
 * Decides where analytics events are stored and builds the sink that takes them for one service,
 * and reads the availability and remote-config settings. Each setting is read anew on every call,
 * with a fallback for a missing one.
 */
#include "platform/AnalyticsServices.h"

#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SqlitePrefs.h"
#include "platform/AnalyticsEventStore.h"
#include "platform/ServerAccount.h"

namespace huefall {

// An explicit store directory wins; otherwise the store sits beside the preferences file.
// Preferences kept in another kind of backend have no such file, so the result is then empty.
std::optional<std::filesystem::path> AnalyticsServices::StoreFile() {
    if (storeDir_) return *storeDir_ / AnalyticsEventStore::kFileName;
    const auto* prefs = dynamic_cast<const engine::SqlitePrefs*>(&engine::Prefs::Backend());
    if (!prefs) return std::nullopt;
    return prefs->File().parent_path() / AnalyticsEventStore::kFileName;
}

std::unique_ptr<EventSink> AnalyticsServices::OpenSink(const std::string& service) {
    EventSink::Config config;
    config.service = service;
    config.store = StoreFile();
    config.collectorUrl = engine::Settings::GetString(kCollectorSetting, "");
    auto sink = std::make_unique<EventSink>(std::move(config));
    // The callback keeps its own copy of the account handle and asks for the fields each time it
    // is called, not once here. Without an account no callback is set.
    if (auto account = ServerAccount::Shared())
        sink->SetBatchFields([account] { return EventSink::BatchFields{account->Authorization(), account->Arms()}; });
    return sink;
}

AnalyticsServices::DependencyStatus AnalyticsServices::CheckDependencies() {
    return engine::Settings::GetBool(kAvailableSetting, true) ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
}

const char* AnalyticsServices::Name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

std::string AnalyticsServices::RemoteSource() { return engine::Settings::GetString(kRemoteUrlSetting, ""); }

RemoteConfigService::Limits AnalyticsServices::RemoteLimits() {
    RemoteConfigService::Limits limits;
    limits.seconds = engine::Settings::GetNumber(kRemoteSecondsSetting, limits.seconds);
    const double bytes = engine::Settings::GetNumber(kRemoteBytesSetting, static_cast<double>(limits.maxBytes));
    // A negative double cannot be converted to size_t, so -1 leaves the default limit in place,
    // while 1500.7 becomes 1500.
    if (bytes >= 0) limits.maxBytes = static_cast<std::size_t>(bytes);
    return limits;
}

}  // namespace huefall
