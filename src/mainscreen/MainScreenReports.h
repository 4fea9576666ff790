#pragma once
#include <string>

namespace huefall {

// The main screen's reports, each sent to both analytics services when they exist.
class MainScreenReports {
public:
    MainScreenReports() = delete;

    static void ButtonSelection(const std::string& button);
    static void CodeStatus(const std::string& status);
    static void ClickedShown(const std::string& reason);
    static void AtMainScreen();
};

}  // namespace huefall
