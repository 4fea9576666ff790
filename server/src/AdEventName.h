#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace huefall::server {

// Reads an advertisement event of the game ("fbAdEngine_bannerAd_didload",
// "mainadengine_rewardad_slotcount", ...) as a network, a slot and the stage it reports.
struct AdEventName {
    enum class Stage { Request, Fill, Show, Completion, Failure, Click, Other };
    std::string network;  // "Facebook", "AdMob", "Unity", "mediation"
    std::string slot;     // "banner", "interstitial", "reward", "video"
    Stage stage = Stage::Other;

    // Nothing when the name is not an advertisement event.
    static std::optional<AdEventName> Parse(std::string_view name);
    static const char* StageName(Stage stage);
};

}  // namespace huefall::server
