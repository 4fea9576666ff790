/*
 * Takes an advertisement from Idle through Loading and Loaded to Showing and back to Idle, so the
 * same object can be loaded again. Calls that come at the wrong moment fail the state test and
 * change nothing. Handlers are copied under the lock and called after it is released, so a handler
 * may call back into the advertisement. Disposed is final, as no transition starts from it.
 */
#include "platform/LocalAd.h"

#include "platform/HouseCreatives.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAdPanel.h"

namespace huefall {
namespace {
template <class... Args, class F>
void Call(const F& handler, Args&&... args) {
    // Calling an empty std::function would throw.
    if (handler) handler(std::forward<Args>(args)...);
}
}  // namespace

LocalAd::LocalAd(std::shared_ptr<LocalAdNetwork> network, Kind kind, std::string placement)
    : network_(std::move(network)), kind_(kind), placement_(std::move(placement)) {}

LocalAd::State LocalAd::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void LocalAd::SetHandlers(LocalAdHandlers handlers) {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(handlers);
}

LocalAdHandlers LocalAd::Handlers() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

// Tests and sets under one lock, so when Finished and ScreenGone both come for one showing, the
// first gets true and the second reports nothing.
bool LocalAd::Move(State from, State to) {
    std::lock_guard lock(mutex_);
    if (state_ != from) return false;
    state_ = to;
    return true;
}

bool LocalAd::IsLoaded() const { return state() == State::Loaded; }


void LocalAd::Load(double extraSeconds) {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Idle) return;  // one answer per load; shown or gone: nothing to load
        state_ = State::Loading;
    }
    network_->Schedule(shared_from_this(), extraSeconds);
}

void LocalAd::AnswerLoad(bool filled, const std::string& error) {
    if (!Move(State::Loading, filled ? State::Loaded : State::Idle)) return;  // disposed meanwhile
    if (filled) {
        Call(Handlers().loaded);
    } else {
        Call(Handlers().failedToLoad, error);
    }
}

void LocalAd::Show() {
    const LocalAdSettings settings = network_->settings();
    if (!Move(State::Loaded, State::Showing)) {
        Call(Handlers().failedToShow, std::string("The advertisement is not loaded."));
        return;
    }
    if (settings.headlessOutcome == LocalAdSettings::ScriptedOutcome::Fail && kind_ != Kind::Banner) {
        // The load is used up by the failed showing: IsLoaded is false again before the handler
        // runs, and another Load is needed.
        Move(State::Showing, State::Idle);
        Call(Handlers().failedToShow, std::string("The advertisement could not be shown."));
        return;
    }
    HouseCreatives* house = HouseCreatives::Active();
    const auto creative = house ? house->Pick(HouseCreatives::SlotFor(kind_ == Kind::Banner)) : std::nullopt;
    panel_ = LocalAdPanel::Open(shared_from_this(), network_->name(), settings, creative);
    if (kind_ != Kind::Banner) Call(Handlers().opening);
    Call(Handlers().impression);
    // A creative can only have come from a non-null house, so house needs no test of its own.
    if (creative) house->Shown(*creative);
}

void LocalAd::Clicked() { Call(Handlers().clicked); }

// A full-screen advertisement ends once: reward (when it ran to its end), closed, then its
// screen goes.
void LocalAd::Finished(bool ranToEnd) {
    if (!Move(State::Showing, State::Idle)) return;
    panel_.Reset();
    // One copy serves all four calls, so a handler that calls SetHandlers does not change the rest
    // of this sequence.
    const LocalAdHandlers handlers = Handlers();
    if (ranToEnd && kind_ == Kind::Rewarded) Call(handlers.rewarded);
    Call(handlers.ended, ranToEnd);
    Call(handlers.closed);
    Call(handlers.destroyed);
}

// The screen went without being closed (the app or the scene took it away).
void LocalAd::ScreenGone() {
    if (!Move(State::Showing, State::Idle)) return;
    panel_.Reset();
    Call(Handlers().destroyed);
}

void LocalAd::Dispose() {
    {
        std::lock_guard lock(mutex_);
        state_ = State::Disposed;
    }
    // Dismiss makes the panel forget this advertisement, so disposal calls neither closed nor
    // destroyed.
    if (LocalAdPanel* panel = panel_.Get()) panel->Dismiss();
    panel_.Reset();
}

}  // namespace huefall
