/*
 * Fans each start-up report out to two analytics singletons, the Firebase wrapper and the engine's
 * hub. Both are fetched anew on each call and tested for null on their own, so one missing service
 * does not silence the other. No state is kept here, so a report made before a service exists is
 * lost, not queued.
 */
#include "flow/FlowReports.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"

namespace huefall {
namespace {
FirebaseCustomAnalytics* App() { return FirebaseCustomAnalytics::Instance(); }
AnalyticsManager* Hub() { return AnalyticsManager::Instance(); }
}  // namespace

void FlowReports::AppLaunch() {
    if (auto* app = App()) app->FirebaseEventAppOpen();
    if (auto* hub = Hub()) hub->EventUserRunApp();
}

void FlowReports::NetStatus(const std::string& status) {
    if (auto* app = App()) app->FirebaseEventInterNetAvailable(status);
    if (auto* hub = Hub()) hub->EventUserHasNotInternet(status);
}

void FlowReports::LanguageScreen(bool presented) {
    // One text is built for both services, so their records of the same screen agree.
    const std::string text = presented ? "language_screen_presented_" : "language_screen_notPresented_";
    if (auto* app = App()) app->FirebaseEventLanguageOptionShown(text);
    if (auto* hub = Hub()) hub->EventOnUserLanguageOptionShown(text);
}

void FlowReports::PreferedLanguage(const std::string& name) {
    if (auto* app = App()) app->FirebaseEventPreferedLanguage(name);
    if (auto* hub = Hub()) hub->EventOnUserPreferedLanguage(name);
}

void FlowReports::SignIn() {
    if (auto* app = App()) app->FirebaseEventSignIn();
    if (auto* hub = Hub()) hub->EventSignIn();
}

void FlowReports::NotAcceptedTerms() {
    if (auto* hub = Hub()) hub->EventUserNotAcceptingTermsConditions();
}

void FlowReports::NewUser() {
    if (auto* app = App()) app->FirebaseEventNewUserPlay();
    if (auto* hub = Hub()) hub->EventNewUserPlay();
}

void FlowReports::ReturningUser() {
    if (auto* app = App()) app->FirebaseEventReturingUser();
    if (auto* hub = Hub()) hub->EventReturingUser();
}

void FlowReports::ReturningAfterDays(int32_t days, engine::Behaviour& runner) {
    if (auto* hub = Hub()) hub->EventReturningUserAfterDays(days);
    // The Firebase call returns a sequence instead of reporting at once, so it has to be started
    // on a behaviour; GameManager passes itself as the runner.
    if (auto* app = App()) runner.StartCoroutine(app->FirebaseEventReturningUserAfterDays(days));
}

}  // namespace huefall
