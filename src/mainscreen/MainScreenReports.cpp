/*
 * Forwards each main-screen event to two analytics singletons, looking each one up at the moment
 * of the call. A singleton that does not exist is skipped without affecting the other, so reports
 * can be made at any time and nothing is queued or returned.
 */
#include "mainscreen/MainScreenReports.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"

namespace huefall {

// The general analytics manager is told first here, while the other three reports go to Firebase
// first.
void MainScreenReports::ButtonSelection(const std::string& button) {
    if (AnalyticsManager* hub = AnalyticsManager::Instance()) hub->EventUserButtonSelection(button);
    if (FirebaseCustomAnalytics* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventButtonSelection(button);
}

void MainScreenReports::CodeStatus(const std::string& status) {
    if (FirebaseCustomAnalytics* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventErrorOrCodeStatus(status);
    if (AnalyticsManager* hub = AnalyticsManager::Instance()) hub->EventForErrorOrCodeStatus(status);
}

void MainScreenReports::ClickedShown(const std::string& reason) {
    if (FirebaseCustomAnalytics* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventClickedShown(reason);
    if (AnalyticsManager* hub = AnalyticsManager::Instance()) hub->EventForPanelButtonClickedShown(reason);
}

void MainScreenReports::AtMainScreen() {
    if (FirebaseCustomAnalytics* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventUSerAtMainScreen();
    if (AnalyticsManager* hub = AnalyticsManager::Instance()) hub->EventUSerAtMainScreen();
}

}  // namespace huefall
