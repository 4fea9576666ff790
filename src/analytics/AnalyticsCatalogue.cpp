/*
 * Passes each report on to one or two analytics singletons and keeps no state of its own.
 * Arguments go through unchanged, so names and numbering are decided further on.
 */
#include "analytics/AnalyticsCatalogue.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"

namespace huefall {
namespace {
// Looked up at each call and not cached, so a service that appears or goes between two reports is
// noticed.
FirebaseCustomAnalytics* App() { return FirebaseCustomAnalytics::Instance(); }
AnalyticsManager* Hub() { return AnalyticsManager::Instance(); }
}  // namespace

void AnalyticsCatalogue::UserAtMainScreen() {
    if (auto* app = App()) app->FirebaseEventUSerAtMainScreen();
    if (auto* hub = Hub()) hub->EventUSerAtMainScreen();
}

void AnalyticsCatalogue::ButtonSelection(const std::string& button) {
    if (auto* app = App()) app->FirebaseEventButtonSelection(button);
    if (auto* hub = Hub()) hub->EventUserButtonSelection(button);
}

void AnalyticsCatalogue::ThemeSelection(const std::string& themeName) {
    if (auto* hub = Hub()) hub->EventThemeSelection(themeName);
}

// The episode is handed over as a raw index; AnalyticTracker adds the 1 when it builds the event
// name.
void AnalyticsCatalogue::BuyEpisode(int32_t episode, const std::string& status) {
    if (auto* hub = Hub()) hub->EventBuyEpisode(episode, status);
}

void AnalyticsCatalogue::BuyTheme(const std::string& themeName, const std::string& status) {
    if (auto* hub = Hub()) hub->EventBuyTheme(themeName, status);
}

void AnalyticsCatalogue::BuyTimeCapsule(const std::string& status) {
    if (auto* hub = Hub()) hub->EventBuyTimeCapsule(status);
}

void AnalyticsCatalogue::ClickedShown(const std::string& eventReason) {
    if (auto* app = App()) app->FirebaseEventClickedShown(eventReason);
    if (auto* hub = Hub()) hub->EventForPanelButtonClickedShown(eventReason);
}

void AnalyticsCatalogue::ErrorOrCodeStatus(const std::string& codeStatus) {
    if (auto* app = App()) app->FirebaseEventErrorOrCodeStatus(codeStatus);
    if (auto* hub = Hub()) hub->EventForErrorOrCodeStatus(codeStatus);
}

// On the hub's side this text ends up as the name of the custom event that AnalyticTracker sends,
// so it should stay stable.
void AnalyticsCatalogue::AdStatus(const std::string& adStatus) {
    if (auto* app = App()) app->FirebaseEventAdStatus(adStatus);
    if (auto* hub = Hub()) hub->EventAdvertisementCalled(adStatus);
}

}  // namespace huefall
