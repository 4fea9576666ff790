#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/EventSink.h"
#include "platform/RemoteConfigService.h"

namespace huefall {

// How the two analytics services and remote configuration are set up on this machine: events
// go to the analytics file beside the preferences file (none with in-memory preferences) and
// to the collector of "analytics.collectorUrl"; remote values come from "remoteConfig.url".
class AnalyticsServices {
public:
    static constexpr const char* kAppService = "app";        // the app analytics service
    static constexpr const char* kEngineService = "engine";  // the engine's analytics service
    static constexpr const char* kCollectorSetting = "analytics.collectorUrl";
    static constexpr const char* kAvailableSetting = "analytics.available";
    static constexpr const char* kRemoteUrlSetting = "remoteConfig.url";
    static constexpr const char* kRemoteSecondsSetting = "remoteConfig.timeoutSeconds";
    static constexpr const char* kRemoteBytesSetting = "remoteConfig.maxBytes";

    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

    AnalyticsServices() = delete;

    static std::optional<std::filesystem::path> StoreFile();
    // For preferences kept by a wrapper that is no SQLite file of its own (the page's): the
    // analytics file goes in `dataDir`.
    static void KeepStoreIn(std::filesystem::path dataDir) { storeDir_ = std::move(dataDir); }
    static std::unique_ptr<EventSink> OpenSink(const std::string& service);
    // Passes unless the setting "analytics.available" is false.
    static DependencyStatus CheckDependencies();
    static const char* Name(DependencyStatus status);
    static std::string RemoteSource();
    static RemoteConfigService::Limits RemoteLimits();

private:
    static inline std::optional<std::filesystem::path> storeDir_;
};

}  // namespace huefall
