/*
 * Runs a cycle of load, show and load again for named placements, each backed by one LocalAd.
 * Initialize starts the cycle, and the handlers set in LoadPlacement keep it going after an
 * unfilled load, a failed show or an ended one. The mutex guards the placements and the listener
 * list; it is released before listeners or advertisements are called, since both can come back
 * into this class.
 */
#include "platform/LocalPlacementAds.h"

#include <algorithm>
#include <cctype>

namespace huefall {

LocalPlacementAds::LocalPlacementAds(std::shared_ptr<LocalAdNetwork> network,
                                     std::vector<std::pair<std::string, LocalAd::Kind>> placements)
    : network_(std::move(network)) {
    // If a name is given twice, the later kind replaces the earlier.
    for (auto& [name, kind] : placements) placements_[name].ad = network_->CreateAd(kind, name);
}

void LocalPlacementAds::AddListener(Listener* listener) {
    std::lock_guard lock(mutex_);
    listeners_.push_back(listener);
}

void LocalPlacementAds::RemoveListener(Listener* listener) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_, listener);
}

std::vector<LocalPlacementAds::Listener*> LocalPlacementAds::Listeners() const {
    std::lock_guard lock(mutex_);
    return listeners_;
}

template <class F>
void LocalPlacementAds::Tell(F&& call) const {
    // Goes over a copy, so a listener may add or remove listeners while it is called. One removed
    // during a round is still called in that round and must live until it is over.
    for (Listener* listener : Listeners()) call(*listener);
}

void LocalPlacementAds::Initialize(const std::string& gameId, bool /*testMode*/, bool loadPerPlacement) {
    // Digits only: "12a" and "-5" are refused. The empty id needs its own test because all_of is
    // true for an empty range.
    const bool number = !gameId.empty() && std::all_of(gameId.begin(), gameId.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!number) {
        RaiseServiceError("Initialization failed: the game id \"" + gameId + "\" is not a number.");
        return;
    }
    network_->Initialize();
    if (!loadPerPlacement) return;
    std::vector<std::string> names;
    {
        std::lock_guard lock(mutex_);
        // The names are gathered first because LoadPlacement takes the same mutex.
        for (const auto& [name, placement] : placements_) names.push_back(name);
    }
    for (const std::string& name : names) LoadPlacement(name, 0, PlacementState::Waiting);
}

void LocalPlacementAds::SetState(const std::string& name, PlacementState state) {
    std::lock_guard lock(mutex_);
    placements_[name].state = state;
}

// Keeps the placement loaded: a filled load makes it ready, an unfilled one is asked again
// after a while, a show that ends loads the next advertisement.
void LocalPlacementAds::LoadPlacement(const std::string& name, double extraSeconds, PlacementState whileLoading) {
    std::shared_ptr<LocalAd> ad;
    {
        std::lock_guard lock(mutex_);
        auto it = placements_.find(name);
        if (it == placements_.end()) return;
        ad = it->second.ad;
        it->second.state = whileLoading;
    }
    LocalAdHandlers handlers;
    handlers.loaded = [this, name] {
        // The state changes before the listeners hear of it, so IsReady is already true inside
        // OnPlacementReady.
        SetState(name, PlacementState::Ready);
        Tell([&](Listener& l) { l.OnPlacementReady(name); });
    };
    handlers.failedToLoad = [this, name](const std::string&) {
        // The extra wait adds to the network's delay: with a delay of 1 s the next answer comes
        // after 2 s. The placement reads NoFill until a load is filled.
        LoadPlacement(name, kRetrySeconds, PlacementState::NoFill);
    };
    handlers.opening = [this, name] { Tell([&](Listener& l) { l.OnShowStarted(name); }); };
    handlers.failedToShow = [this, name](const std::string&) {
        Tell([&](Listener& l) { l.OnShowFinished(name, ShowResult::Failed); });
        // After a scripted failure the advertisement is Idle and loads anew. If it was shown while
        // still loading, Load does nothing and the answer under way goes to the new handlers.
        LoadPlacement(name, 0, PlacementState::Waiting);
    };
    // Uses ended and not closed because it carries ranToEnd. LocalAd is back to Idle by then, so
    // the load is accepted.
    handlers.ended = [this, name](bool ranToEnd) {
        Tell([&](Listener& l) { l.OnShowFinished(name, ranToEnd ? ShowResult::Finished : ShowResult::Skipped); });
        LoadPlacement(name, 0, PlacementState::Waiting);
    };
    // The handlers capture this object, so it must outlive any load or showing under way. They are
    // set before Load so that a quick answer finds them.
    ad->SetHandlers(std::move(handlers));
    ad->Load(extraSeconds);
}

bool LocalPlacementAds::IsReady(const std::string& placement) const {
    return GetPlacementState(placement) == PlacementState::Ready;
}

LocalPlacementAds::PlacementState LocalPlacementAds::GetPlacementState(const std::string& placement) const {
    std::lock_guard lock(mutex_);
    auto it = placements_.find(placement);
    return it == placements_.end() ? PlacementState::NotAvailable : it->second.state;
}

void LocalPlacementAds::Show(const std::string& placement) {
    std::shared_ptr<LocalAd> ad;
    {
        std::lock_guard lock(mutex_);
        auto it = placements_.find(placement);
        if (it != placements_.end()) ad = it->second.ad;
    }
    if (!ad) {
        Tell([&](Listener& l) { l.OnServiceError("There is no placement \"" + placement + "\"."); });
        return;
    }
    // Set before Show, which may fail at once and start the next load from its handler; setting it
    // afterwards could overwrite a newer state.
    SetState(placement, PlacementState::Waiting);
    ad->Show();
}

void LocalPlacementAds::RaiseServiceError(const std::string& message) {
    Tell([&](Listener& l) { l.OnServiceError(message); });
}

}  // namespace huefall
