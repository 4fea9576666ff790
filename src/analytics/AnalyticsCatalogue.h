#pragma once
#include <cstdint>
#include <string>

namespace huefall {

// The reports of the main screen and of the advertisements, each made as the game makes every
// report: to the app analytics first, then to the engine's analytics hub, where the pair exists.
// A service that is not there hears nothing; reporting never fails towards the game.
// (The start-up's reports are in FlowReports, the level screen's in LevelReports.)
class AnalyticsCatalogue {
public:
    AnalyticsCatalogue() = delete;

    static void UserAtMainScreen();                              // "MainScreenLaunch"
    static void ButtonSelection(const std::string& button);      // "Shield_Button", "Shop_Button", ...
    static void ThemeSelection(const std::string& themeName);    // hub only
    static void BuyEpisode(int32_t episode, const std::string& status);       // hub only
    static void BuyTheme(const std::string& themeName, const std::string& status);  // hub only
    static void BuyTimeCapsule(const std::string& status);       // hub only
    static void ClickedShown(const std::string& eventReason);    // panels shown, offers, ad slot counters
    static void ErrorOrCodeStatus(const std::string& codeStatus);
    static void AdStatus(const std::string& adStatus);           // both services get the same name
};

}  // namespace huefall
