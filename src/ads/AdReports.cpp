/*
 * Hands an advertising report to both analytics services, looking them up again at every call, so
 * a service that is null at that moment misses the report and nothing is kept for it.
 */
#include "ads/AdReports.h"

#include "ads/GameAdManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"

namespace huefall {

void AdReports::AdStatus(const std::string& name) {
    if (auto* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventAdStatus(name);
    if (auto* hub = AnalyticsManager::Instance()) hub->EventAdvertisementCalled(name);
}

void AdReports::SlotCounter(const std::string& name) {
    if (auto* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventClickedShown(name);
    if (auto* hub = AnalyticsManager::Instance()) hub->EventForPanelButtonClickedShown(name);
}

void AdReports::CodeStatus(const std::string& name) {
    if (auto* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventErrorOrCodeStatus(name);
    if (auto* hub = AnalyticsManager::Instance()) hub->EventForErrorOrCodeStatus(name);
}

// Outcomes do not pass through analytics here; a caller that wants one counted must also call
// AdStatus.
void AdReports::Send(GameEnums::AdsStatus status) { GameAdManager::DeliverResult(status); }

}  // namespace huefall
