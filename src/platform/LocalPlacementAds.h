#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/LocalAd.h"
#include "platform/LocalAdNetwork.h"

namespace huefall {

// The kit of a network that works by named placements: once initialised it keeps every
// placement loaded by itself and tells its listeners how each show ended.
class LocalPlacementAds {
public:
    enum class PlacementState { Ready = 0, NotAvailable = 1, Disabled = 2, Waiting = 3, NoFill = 4 };
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

    // Listeners are called on the thread that drives the network.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnPlacementReady(const std::string& placement) = 0;
        virtual void OnShowStarted(const std::string& placement) = 0;
        virtual void OnServiceError(const std::string& message) = 0;
        virtual void OnShowFinished(const std::string& placement, ShowResult result) = 0;
    };

    // The placements the app's account has, each with its kind.
    LocalPlacementAds(std::shared_ptr<LocalAdNetwork> network, std::vector<std::pair<std::string, LocalAd::Kind>> placements);

    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);
    // A game id that is not a number is refused with a service error.
    void Initialize(const std::string& gameId, bool testMode, bool loadPerPlacement);
    bool IsReady(const std::string& placement) const;
    PlacementState GetPlacementState(const std::string& placement) const;
    void Show(const std::string& placement);
    // A fault of the service itself, as a script or a test raises it.
    void RaiseServiceError(const std::string& message);

    LocalAdNetwork& network() { return *network_; }

    static constexpr double kRetrySeconds = 1;  // the kit's own wait after an unfilled load

private:
    struct Placement {
        std::shared_ptr<LocalAd> ad;
        PlacementState state = PlacementState::NotAvailable;
    };
    void LoadPlacement(const std::string& name, double extraSeconds, PlacementState whileLoading);
    void SetState(const std::string& name, PlacementState state);
    std::vector<Listener*> Listeners() const;
    template <class F>
    void Tell(F&& call) const;

    std::shared_ptr<LocalAdNetwork> network_;
    mutable std::mutex mutex_;
    std::map<std::string, Placement> placements_;
    std::vector<Listener*> listeners_;
};

}  // namespace huefall
