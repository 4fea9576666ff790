#pragma once
#include <memory>
#include <string>

#include "data/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "platform/LocalPlacementAds.h"
#include "platform/MainThreadQueue.h"

namespace huefall {

// The adapter of the network that loads by itself per placement: it shows the rewarded and
// the video placement and turns each show's result into a status for the game. After a kit
// error it stops listening, so later results are neither sent nor reported. The kit's notices
// are handed to the main thread and handled at the next frame. The first instance survives
// scene changes; a later copy destroys itself.
class UnityAdManager : public engine::Behaviour, public LocalPlacementAds::Listener {
public:
    using AdType = GameEnums::AdType;
    using ShowResult = LocalPlacementAds::ShowResult;

    static UnityAdManager* instance() { return instance_.Get(); }

    AdType CurrentAdType = AdType::Empty;
    static inline bool IRewardAdFallBackMethodActive = false;

    bool IsUnityRewardedAdReady() const;
    bool IsUnityVideoAdReady() const;
    void ShowUnityDefaultRewardedVideo();
    void ShowUnityDefaultVideoAd();

    // The kit; made from the settings group "ads.unity" unless set before the adapter starts.
    LocalPlacementAds& kit() const { return *kit_; }
    void SetKit(std::shared_ptr<LocalPlacementAds> kit) { kit_ = std::move(kit); }
    bool listening() const { return listening_; }

    void OnPlacementReady(const std::string& placement) override;
    void OnShowStarted(const std::string& placement) override;
    void OnServiceError(const std::string& message) override;
    void OnShowFinished(const std::string& placement, ShowResult result) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finished(ShowResult result);
    void StopListening();
    void ReportState(const char* kind, bool rewarded);

    static inline engine::Handle<UnityAdManager> instance_;
    std::shared_ptr<LocalPlacementAds> kit_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    bool listening_ = false;
};

}  // namespace huefall
