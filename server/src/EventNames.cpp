/*
 * Builds the list of event names that carry neither values nor parameters. Most are put together
 * by Join from a prefix and a set of endings, one call for each advertisement source and format.
 * EventCatalogue moves the result into a set and looks names up there exactly, so the text must
 * match what the game sends letter for letter, and the order has no meaning.
 */
#include "EventNames.h"

namespace huefall::server {
namespace {
// Appends to `out` and leaves what is there alone, so calls can follow one another; the separating
// underscore has to be part of the prefix.
void Join(std::vector<std::string>& out, const std::string& prefix, std::initializer_list<const char*> suffixes) {
    for (const char* suffix : suffixes) out.push_back(prefix + suffix);
}
}  // namespace

std::vector<std::string> PlainEventNames() {
    // A closing underscore, as in "rateUs_yes_", is part of the name.
    std::vector<std::string> names = {
        "app_open", "AppLaunchEvent", "Net_Available", "Net_NotAvailable", "LoginSuccess", "NotAcceptedTerms",
        "New_Users", "Returning_Users", "MainScreenLaunch", "language_screen_presented_", "language_screen_notPresented_",
        "rateUs_Shown_", "rateUs_yes_", "rateUs_no_", "user_brush_panel", "user_undo_panel", "user_clickedBtn_brush",
        "user_clickedBtn_undoLine", "user_offlineEarning_panel", "user_clickedBtn_extraCoin", "user_too_many_levelstart",
        "mainadengine_bannerAd_requested", "mainadengine_bannerAd_remoteconfigfalse", "fbAdEngine_bannerAd_inProgress",
    };
    Join(names, "mainadengine_", {"rewardad_slotcount", "videoad_slotcount", "bannerad_slotcount", "rewardad_missedslotcount",
                                  "videoad_missedslotcount", "rewardad_prefered", "videoad_prefered"});
    Join(names, "fbAdEngine_", {"rewardad_slotcount", "videoad_slotcount", "interstitialad_slotcount", "bannerad_slotcount"});
    Join(names, "unityAdEngine_", {"rewardad_slotcount", "videoad_slotcount"});
    // The slot counts use "admobAdEngine_", while the statuses further down use "admobEngine_";
    // the two prefixes are not interchangeable.
    Join(names, "admobAdEngine_", {"rewardad_slotcount", "interstitialad_slotcount", "bannerad_slotcount"});
    // Spelling differs between formats: banner and reward have "didFail", interstitial and video
    // "didfail". Merging the lists would drop names that are accepted now.
    Join(names, "fbAdEngine_bannerAd_", {"didFail", "didclick", "didload", "exception", "loading", "logimpression"});
    Join(names, "fbAdEngine_interstitialAd_", {"destroyAd", "didclick", "didclose", "didfail", "didload", "exceptionAd",
                                               "inProgress", "loading", "logImpression", "readytoshow"});
    Join(names, "fbAdEngine_rewardAd_", {"destroyedAd", "didFail", "didclick", "didclose", "didload", "didsucceed",
                                         "exceptionAd", "loading", "logImpression", "readytoshow"});
    Join(names, "fbAdEngine_videoAd_", {"destroyAd", "didclick", "didclose", "didfail", "didload", "didsucceed",
                                        "exceptionAd", "loading", "logImpression", "readytoshow"});
    // Four kinds times five errors make twenty names, such as "fbAdEngine_reward_no_fill"; here
    // the kind stands without the "Ad" of the status names.
    for (const char* kind : {"reward", "video", "interstitial", "banner"})
        Join(names, std::string("fbAdEngine_") + kind + "_",
             {"network_error", "no_fill", "ad_load_too_frequently", "server_error", "unknown_error"});
    Join(names, "admobEngine_bannerAd_", {"closed", "destroyedAd", "exceptionAd", "failedToLoad", "loading", "onloaded", "opening"});
    Join(names, "admobEngine_interstitialAd_", {"closed", "destroyedAd", "exceptionAd", "failedToLoad", "failedToShow",
                                                "loading", "onloaded", "opening", "readytoshow"});
    Join(names, "admobEngine_rewardAd_", {"closed", "earnedreward", "exceptionAd", "failedToLoad", "failedToShow",
                                          "loading", "onloaded", "opening", "readytoshow"});
    // The reward list has "notFill" and the video list "notfill", so these two stay separate as
    // well.
    Join(names, "unityAdEngine_rewardad_", {"disabled", "exception", "notFill", "notavailable", "ready", "start", "waiting",
                                            "error", "skip", "finish"});
    Join(names, "unityAdEngine_videoad_", {"disabled", "exception", "notavailable", "notfill", "ready", "start", "waiting",
                                           "error", "skip", "finish"});
    return names;
}

}  // namespace huefall::server
