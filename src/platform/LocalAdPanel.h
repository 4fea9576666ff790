#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "platform/HouseCreative.h"
#include "platform/LocalAdSettings.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace huefall {

class LocalAd;

// A shown local advertisement on screen. Full-screen: a panel with the network's name, a
// countdown and a close button; it ends by itself when the countdown runs out (a rewarded one
// then earns its reward), and the close button ends it early. A banner: a strip at the bottom
// that stays until its advertisement is disposed. Pressing the advertisement is a click.
// It survives scene changes, as the phone's advertisement screen would. With one of the
// operator's creatives it shows that (its picture and line) in place of the network's name,
// and a press on it opens the creative's address.
class LocalAdPanel : public engine::Behaviour {
public:
    static LocalAdPanel* Open(const std::shared_ptr<LocalAd>& ad, const std::string& network, const LocalAdSettings& settings,
                              const std::optional<HouseCreative>& creative = std::nullopt);

    void Close();    // the close button
    void Click();    // the advertisement itself
    void Dismiss();  // taken away by its advertisement: reports nothing
    double secondsLeft() const;
    bool fullScreen() const { return !banner_; }

    void Update() override;
    void OnDestroy() override;

    static constexpr int kSortingOrder = 1000;        // above every screen of the game
    static constexpr int kBannerSortingOrder = 900;   // below a full-screen advertisement

private:
    void Build(const std::string& network);
    void BuildBanner(const std::string& network, float height);
    void BuildHouseBanner(const HouseCreative& creative, float height);
    void End(bool ranToEnd);
    void ShowCountdown();

    std::weak_ptr<LocalAd> ad_;
    std::optional<HouseCreative> creative_;
    std::int64_t leftMicros_ = 0;
    std::int64_t totalMicros_ = 1;
    bool banner_ = false;
    bool skipAtOnce_ = false;
    bool ended_ = false;
    engine::Text* countdown_ = nullptr;
    engine::Image* progress_ = nullptr;  // the share of the showing still to run
};

}  // namespace huefall
