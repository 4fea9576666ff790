#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Behaviour;
}

namespace huefall {

// The start-up's reports, each to the app analytics first and then to the engine's analytics
// hub where the pair exists. A service that is not there hears nothing.
class FlowReports {
public:
    FlowReports() = delete;

    static void AppLaunch();
    static void NetStatus(const std::string& status);          // "Net_Available" / "Net_NotAvailable"
    static void LanguageScreen(bool presented);
    static void PreferedLanguage(const std::string& name);
    static void SignIn();
    static void NotAcceptedTerms();                            // hub only
    static void NewUser();
    static void ReturningUser();
    // The app analytics hears of it 2 s later, through a timed sequence run on `runner`.
    static void ReturningAfterDays(int32_t days, engine::Behaviour& runner);
};

}  // namespace huefall
