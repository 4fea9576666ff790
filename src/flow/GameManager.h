#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/GameObjectProperties.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/UiEvent.h"
#include "text/SystemAlertMessage.h"

namespace huefall {

// The long-lived flow controller: the records of the whole run, the episode and level being
// played, the font of the current language, the advertisement settings and the event that
// relays advertisement outcomes to whichever screen asked. The first instance survives every
// scene change; a later copy destroys itself.
class GameManager : public engine::Behaviour {
public:
    using AdsStatus = GameConstants::AdsStatus;
    using AdEngine = GameConstants::AdEngine;
    using OnCallback = std::function<void(AdsStatus)>;
    // Listeners are called in the order they were added; one added or removed while the event
    // runs takes effect from the next outcome.
    using AdCallingEvent = engine::UiEvent<AdsStatus>;

    static GameManager* Instance() { return instance_.Get(); }

    // The level catalogue with level progress, shared by every screen of the run.
    static inline std::shared_ptr<GameDataModel> DataModelInstance;

    std::shared_ptr<UserDataModel> UserDataModelInstance;
    std::shared_ptr<UserUpdation> UserUpdationJsonData;
    std::shared_ptr<GameObjectProperties> GamePropertiesInstance;
    std::shared_ptr<SystemAlertMessage> SystemUiTextMessage;

    // Episode and level being played or shown, counted from 0 (list positions).
    int32_t EpisodeActiveNumber = 0;
    int32_t LevelActiveNumber = 0;

    // The font slot of the current language (a name the text renderer resolves).
    std::string LoadedFontAsset;

    // ---- Advertisement and feature settings (remote configuration may overwrite them) ----
    int32_t AdPlayingLevel = 0;
    int32_t MinimumAdPlayingLevel = 0;
    int32_t DelayedAdMinimumPlayingLevel = 0;
    int32_t VideoAdInterLeaveValue = 0;
    int32_t RetryAdCounterValue = 0;
    int32_t DisplayAdLevelInterleave = 0;
    int32_t FeedbackToBeShown = 0;
    int32_t RatingPanelShownLevelValue = 0;
    bool UnityAdEngineEnabled = false;
    bool FacebookAdEngineEnabled = false;
    bool AdMobAdEngineEnabled = false;
    AdEngine FallbackAdEngine = AdEngine::Unity;
    AdEngine DefaultAdEngine = AdEngine::Unity;
    AdEngine RewardDefaultEngine = AdEngine::Unity;
    AdEngine VideoDefaultEngine = AdEngine::Unity;
    AdEngine DefaultBannerAdEngine = AdEngine::Unity;
    bool IsBannerAdPlayable = false;
    bool IsDisplayAdPlayable = false;
    int32_t DisplayAdFallBackMultiplesLevel = 0;
    bool DisplayAdFallBackEnabled = false;
    bool RewardAdFallbackValue = false;
    bool RewardAdSkippedRewardToBeGiven = false;
    bool ForceRewardAdToVideoAd = false;
    int32_t AdErrorConfigurable = 0;
    int32_t LoadAdFrequencyTime = 0;
    int32_t AdLoadErrorThreshold = 0;
    int32_t GameLayoutLevelChangeConfigOn = 0;
    int32_t GameLayoutLevelChangeValA = 0;
    int32_t GameLayoutLevelChangeValB = 0;
    int32_t GameLayoutEpisodeNumber = 0;
    float GameLayoutLevelConfigChangeForVersion = 0;

    AdCallingEvent AdCalling;

    // Passes an advertisement outcome to every listener of AdCalling; none: nothing happens.
    void AdStatusCallback(AdsStatus adsStatus);

    void InitializeDefaultRemoteConfigValue();

    void Awake() override;
    void OnDestroy() override;

    // True for the instance that other code reaches; false for a copy that is going.
    bool IsInstance() const { return instance_.Get() == this; }

private:
    static inline engine::Handle<GameManager> instance_;
};

}  // namespace huefall
