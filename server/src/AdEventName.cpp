/*
 * Turns a raw event name into a network, a slot and a stage by peeling it from the left: a known
 * network prefix, then a slot word, then the status that is left. The prefix must match in its
 * exact case, while the rest is lowered before it is compared. A name that fails on prefix or slot
 * is refused, but an unknown status still gives an event, with stage Other.
 */
#include "AdEventName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace huefall::server {
namespace {
constexpr std::array<std::pair<const char*, const char*>, 5> kNetworks = {{
    {"fbAdEngine_", "Facebook"}, {"admobEngine_", "AdMob"}, {"admobAdEngine_", "AdMob"},
    {"unityAdEngine_", "Unity"}, {"mainadengine_", "mediation"}}};
constexpr std::array kSlots = {"banner", "interstitial", "reward", "video"};

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
    // may hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The statuses of the four networks' adapters and of the mediation's slot counters, by what they mean.
AdEventName::Stage StageOf(const std::string& slot, const std::string& status) {
    using S = AdEventName::Stage;
    if (status == "slotcount" || status == "loading" || status == "requested") return S::Request;
    if (status == "didload" || status == "onloaded" || status == "ready") return S::Fill;
    if (status == "logimpression" || status == "opening" || status == "start") return S::Show;
    if (status == "didsucceed" || status == "earnedreward" || status == "finish") return S::Completion;
    // A full-screen picture has no reward: its closing is its completion.
    if (slot == "interstitial" && (status == "closed" || status == "didclose")) return S::Completion;
    if (status == "didclick") return S::Click;
    // Failures are matched by part of the status, so "didfailtoload" counts here; the successes
    // above need the whole word.
    if (Has(status, "fail") || Has(status, "exception") || Has(status, "error") || Has(status, "notfill") ||
        Has(status, "no_fill") || Has(status, "missed") || status == "notavailable" || status == "ad_load_too_frequently")
        return S::Failure;
    return S::Other;
}
}  // namespace

std::optional<AdEventName> AdEventName::Parse(std::string_view name) {
    for (const auto& [prefix, network] : kNetworks) {
        if (!name.starts_with(prefix)) continue;
        const std::string rest = Lower(name.substr(std::string_view(prefix).size()));
        for (const char* slot : kSlots) {
            if (!rest.starts_with(slot)) continue;
            std::string status = rest.substr(std::string_view(slot).size());
            // The "ad" after the slot is optional, the underscore is not: "bannerAd_didload"
            // leaves "_didload" and becomes a Fill, while "rewarded_finish" leaves "ed_finish" and
            // is refused.
            if (status.starts_with("ad")) status.erase(0, 2);
            if (!status.starts_with("_")) continue;
            return AdEventName{network, slot, StageOf(slot, status.substr(1))};
        }
    }
    return std::nullopt;
}

const char* AdEventName::StageName(Stage stage) {
    switch (stage) {
        case Stage::Request: return "requests";
        case Stage::Fill: return "fills";
        case Stage::Show: return "shows";
        case Stage::Completion: return "completions";
        case Stage::Failure: return "failures";
        case Stage::Click: return "clicks";
        case Stage::Other: break;
    }
    return "other";
}

}  // namespace huefall::server
