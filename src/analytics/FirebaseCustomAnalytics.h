#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace huefall {

// The app analytics service's front. Each operation forms one event (episode and level numbers
// counted from 1 in names and parameters) and appends it to the log of what was logged, in
// order. The first instance survives scene changes; a later copy destroys itself.
class FirebaseCustomAnalytics : public engine::Behaviour {
public:
    static FirebaseCustomAnalytics* Instance() { return instance_.Get(); }

    void FirebaseEventEpisodeComplete(int32_t episodeNo);
    void FirebaseEventEpisodeAllData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus);
    void FirebaseLevelData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus);
    void FirebaseEventUserPlayedAfterWon(int32_t episodeNo, int32_t levelNo);
    void FirebaseEventUserPlayedAfterLoss(int32_t episodeNo, int32_t levelNo);
    void FirebaseEventFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& reason);
    void FirebaseEventRatingPanelShown(const std::string& ratingStatus);
    void FirebaseEventClickedShown(const std::string& eventReason);
    void FirebaseEventAdStatus(const std::string& adType);
    void FirebaseEventErrorOrCodeStatus(const std::string& codeStatus);

    const std::vector<AnalyticsEvent>& Logged() const { return logged_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Log(std::string name, std::vector<AnalyticsEvent::Parameter> parameters = {});

    static inline engine::Handle<FirebaseCustomAnalytics> instance_;
    std::vector<AnalyticsEvent> logged_;
};

}  // namespace huefall
