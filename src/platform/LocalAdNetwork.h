#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/LocalAd.h"
#include "platform/LocalAdSettings.h"

namespace huefall {

// A local stand-in for one advertisement network's kit: it fills loads by its settings after a
// delay counted on its own clock, which its owner advances once a frame (Tick), so a headless
// run answers on the same frame every time. Tick may be called from any thread; the answers are
// then reported on that thread.
class LocalAdNetwork : public std::enable_shared_from_this<LocalAdNetwork> {
public:
    struct AdapterStatus {
        std::string name;
        bool ready = false;
    };
    using InitializationDone = std::function<void(const std::vector<AdapterStatus>&)>;

    LocalAdNetwork(std::string name, LocalAdSettings settings);

    const std::string& name() const { return name_; }
    LocalAdSettings settings() const;
    void SetSettings(LocalAdSettings settings);

    // Until initialised every load fails. `done` lists the kit's mediation adapters and their state.
    void Initialize(InitializationDone done = {});
    bool initialized() const;
    void SetUrlPrefix(const std::string& prefix);
    std::string urlPrefix() const;
    void SetMediationConsent(const std::string& adapter, bool consent);
    bool MediationConsent(const std::string& adapter) const;

    std::shared_ptr<LocalAd> CreateAd(LocalAd::Kind kind, const std::string& placement);

    void Tick(double seconds);
    int loadsRequested() const;

    static constexpr const char* kNotInitialised = "The advertisement network is not initialised.";

private:
    friend class LocalAd;
    struct PendingLoad {
        std::weak_ptr<LocalAd> ad;
        std::int64_t dueMicros;
    };
    void Schedule(const std::shared_ptr<LocalAd>& ad, double extraSeconds);
    bool DrawFill();

    const std::string name_;
    mutable std::mutex mutex_;
    LocalAdSettings settings_;
    bool initialized_ = false;
    std::string urlPrefix_;
    std::map<std::string, bool> consent_;
    std::vector<PendingLoad> pending_;
    std::int64_t clockMicros_ = 0;
    int loadsRequested_ = 0;
    std::mt19937 fillDraws_;
};

}  // namespace huefall
