#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/Handle.h"
#include "platform/LocalAdHandlers.h"

namespace huefall {

class LocalAdNetwork;
class LocalAdPanel;

// One advertisement object of a local network: created for a placement, loaded, shown once,
// disposed. A load is answered by the network after its delay; a shown advertisement is a panel
// on screen until it ends.
class LocalAd : public std::enable_shared_from_this<LocalAd> {
public:
    enum class Kind { Rewarded, Interstitial, Banner };
    enum class State { Idle, Loading, Loaded, Showing, Disposed };

    LocalAd(std::shared_ptr<LocalAdNetwork> network, Kind kind, std::string placement);

    Kind kind() const { return kind_; }
    const std::string& placement() const { return placement_; }
    State state() const;

    void SetHandlers(LocalAdHandlers handlers);
    // A banner's height in reference pixels (the kit's sizes); full-screen ones ignore it.
    void SetBannerHeight(int height) { bannerHeight_ = height; }
    int bannerHeight() const { return bannerHeight_; }
    // Asks the network for an advertisement; the answer comes after the load delay plus `extraSeconds`.
    void Load(double extraSeconds = 0);
    bool IsLoaded() const;
    // A full-screen advertisement covers the screen until it ends; a banner stays at the bottom
    // until it is disposed. Showing what is not loaded reports failedToShow.
    void Show();
    void Dispose();

    // Answers from the network and the panel.
    void AnswerLoad(bool filled, const std::string& error);
    void Clicked();
    void Finished(bool ranToEnd);
    void ScreenGone();

private:
    bool Move(State from, State to);
    LocalAdHandlers Handlers() const;

    std::shared_ptr<LocalAdNetwork> network_;
    const Kind kind_;
    const std::string placement_;
    mutable std::mutex mutex_;
    State state_ = State::Idle;
    LocalAdHandlers handlers_;
    int bannerHeight_ = 50;
    engine::Handle<LocalAdPanel> panel_;  // main thread only
};

}  // namespace huefall
