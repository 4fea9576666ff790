/*
 * Shows the rewarded and the video placement of a kit that loads by itself, and translates each
 * show's result into a status for the game. A show first notes its kind in CurrentAdType; the
 * kit's later notice is posted to the main-thread queue, and Finished uses that noted kind to
 * decide what to send. Start subscribes to the kit, and a service error or the adapter's end
 * unsubscribes, after which results are dropped. Update must keep running, since it both advances
 * the kit and empties the queue.
 */
#include "ads/UnityAdManager.h"

#include "ads/AdPlacements.h"
#include "ads/AdReports.h"
#include "ads/AdSettings.h"
#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "platform/LocalAdSettings.h"

namespace huefall {
namespace {
using AdsStatus = GameEnums::AdsStatus;
using State = LocalPlacementAds::PlacementState;
}  // namespace

void UnityAdManager::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    // Without a kit set beforehand, one is built with two placements: the rewarded name as a
    // rewarded advertisement and the video name as an interstitial. The readiness tests and the
    // shows use the same two constants, so they must stay in step with this list.
    if (!kit_) {
        auto network = std::make_shared<LocalAdNetwork>("Unity", LocalAdSettings::FromSettings("unity"));
        kit_ = std::make_shared<LocalPlacementAds>(
            network, std::vector<std::pair<std::string, LocalAd::Kind>>{{GameConstants::RewardAd, LocalAd::Kind::Rewarded},
                                                                        {GameConstants::VideoAd, LocalAd::Kind::Interstitial}});
    }
}

void UnityAdManager::Start() {
    if (instance_.Get() != this) return;
    // The flag is static and so outlives an adapter; it is cleared here so that a new one does not
    // start with its predecessor's value.
    IRewardAdFallBackMethodActive = false;
    // Subscribed before Initialize, so that a notice raised during the kit's start-up is not
    // missed.
    kit_->AddListener(this);
    listening_ = true;
    kit_->Initialize(AdPlacements::GameUnityId, GameConstants::TestMode, true);
}

void UnityAdManager::OnDestroy() {
    if (instance_.Get() != this) return;
    instance_.Reset();
    // The kit was given this object's plain address, so it has to be withdrawn before the object
    // goes.
    StopListening();
}

void UnityAdManager::Update() {
    if (instance_.Get() != this) return;
    // The kit advances first and the queue is emptied after it, so notices posted during this tick
    // are handled in the same call.
    kit_->network().Tick(engine::Time::unscaledDeltaTime());
    mainThread_->Drain();
}

// Needs the kit, which is certain only after Awake. Callers that come through instance() meet
// this, because the handle is set in Awake too.
bool UnityAdManager::IsUnityRewardedAdReady() const { return kit_->IsReady(GameConstants::RewardAd); }

bool UnityAdManager::IsUnityVideoAdReady() const { return kit_->IsReady(GameConstants::VideoAd); }

// Reports why a placement is not ready: "<kind>_notavailable", "_disabled", "_waiting" or the
// no-fill event, whose spelling differs by kind; a ready one is reported only for the video.
void UnityAdManager::ReportState(const char* kind, bool rewarded) {
    // The kind is used only for the event name, while rewarded picks the placement, so the two
    // arguments must agree. With no fill, "rewardad" and true give
    // "unityAdEngine_rewardad_notFill", while "videoad" and false give
    // "unityAdEngine_videoad_notfill".
    const std::string prefix = std::string("unityAdEngine_") + kind + "_";
    switch (kit_->GetPlacementState(rewarded ? GameConstants::RewardAd : GameConstants::VideoAd)) {
        case State::Ready:
            if (!rewarded) AdReports::AdStatus(prefix + "ready");
            break;
        case State::NotAvailable: AdReports::AdStatus(prefix + "notavailable"); break;
        case State::Disabled: AdReports::AdStatus(prefix + "disabled"); break;
        case State::Waiting: AdReports::AdStatus(prefix + "waiting"); break;
        case State::NoFill: AdReports::AdStatus(prefix + (rewarded ? "notFill" : "notfill")); break;
    }
}

void UnityAdManager::ShowUnityDefaultRewardedVideo() {
    try {
        // Noted before the kit is asked to show, because Finished learns the kind from this field
        // alone and not from the placement name.
        CurrentAdType = AdType::RewardTypeAd;
        AdReports::AdStatus("unityAdEngine_rewardad_start");
        if (kit_->IsReady(GameConstants::RewardAd)) {
            AdReports::AdStatus("unityAdEngine_rewardad_ready");
            kit_->Show(GameConstants::RewardAd);
            return;
        }
        // Remembers that a rewarded request found nothing ready. If a video is shown next and
        // skipped, Finished then sends Failed, where a skipped video otherwise sends nothing.
        IRewardAdFallBackMethodActive = true;
        ReportState("rewardad", true);
    } catch (const std::exception&) {
        CurrentAdType = AdType::Empty;
        AdReports::AdStatus("unityAdEngine_rewardad_exception");
    }
}

void UnityAdManager::ShowUnityDefaultVideoAd() {
    try {
        CurrentAdType = AdType::VideoTypeAd;
        AdReports::AdStatus("unityAdEngine_videoad_start");
        if (kit_->IsReady(GameConstants::VideoAd)) {
            kit_->Show(GameConstants::VideoAd);
            return;
        }
        // No show was started, so the kind is withdrawn and a stray result is not taken for a
        // video's.
        CurrentAdType = AdType::Empty;
        ReportState("videoad", false);
    } catch (const std::exception&) {
        CurrentAdType = AdType::Empty;
        AdReports::AdStatus("unityAdEngine_videoad_exception");
    }
}

// ---- Kit notices, handed to the main thread ----

void UnityAdManager::OnPlacementReady(const std::string&) {}

// Neither this notice nor the one for readiness needs an answer: readiness is asked of the kit at
// each request, and the kind is noted before the show.
void UnityAdManager::OnShowStarted(const std::string&) {}

void UnityAdManager::OnServiceError(const std::string&) {
    // The work holds a handle and not the plain pointer, since the adapter may be destroyed while
    // the work is still queued; Get then gives null and nothing is done.
    mainThread_->Post([self = engine::Handle<UnityAdManager>(this)] {
        if (UnityAdManager* adapter = self.Get()) {
            adapter->CurrentAdType = AdType::Empty;
            adapter->StopListening();
        }
    });
}

void UnityAdManager::OnShowFinished(const std::string&, ShowResult result) {
    mainThread_->Post([self = engine::Handle<UnityAdManager>(this), result] {
        UnityAdManager* adapter = self.Get();
        // Listening is tested when the work runs, not when it is posted. If an error and then a
        // result are queued before one drain, the error's work stops the listening and the result
        // behind it is dropped.
        if (adapter && adapter->listening_) adapter->Finished(result);
    });
}

void UnityAdManager::StopListening() {
    // Makes a second call harmless: after a service error, OnDestroy finds nothing left to
    // withdraw.
    if (!listening_) return;
    listening_ = false;
    kit_->RemoveListener(this);
}

void UnityAdManager::Finished(ShowResult result) {
    const bool video = CurrentAdType == AdType::VideoTypeAd;
    const bool reward = CurrentAdType == AdType::RewardTypeAd;
    // With the kind Empty, nothing is sent or reported and only the two fields below are reset.
    if (video || reward) {
        const std::string prefix = video ? "unityAdEngine_videoad_" : "unityAdEngine_rewardad_";
        switch (result) {
            case ShowResult::Failed:
                AdReports::Send(AdsStatus::Failed);
                AdReports::AdStatus(prefix + "error");
                break;
            case ShowResult::Skipped:
                if (reward) {
                    // The setting decides what a skipped rewarded advertisement is worth: with it
                    // on the game hears Finished, as for a full view, and otherwise Skipped. The
                    // event reported ends in "skip" either way.
                    AdReports::Send(AdSettings::Current().rewardAdSkippedRewardToBeGiven ? AdsStatus::Finished : AdsStatus::Skipped);
                } else if (IRewardAdFallBackMethodActive) {
                    AdReports::Send(AdsStatus::Failed);
                }
                AdReports::AdStatus(prefix + "skip");
                break;
            case ShowResult::Finished:
                AdReports::Send(AdsStatus::Finished);
                AdReports::AdStatus(prefix + "finish");
                break;
        }
    }
    // Both fields describe a single show and are cleared whatever the result, so the next one
    // starts afresh.
    IRewardAdFallBackMethodActive = false;
    CurrentAdType = AdType::Empty;
}

}  // namespace huefall
