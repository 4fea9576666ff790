#pragma once
#include <string>

namespace huefall {

// Sentences of the main screen that have no localisation key.
struct MainScreenText {
    MainScreenText() = delete;

    static inline const std::string LevelNotReady = "This level is not ready yet. Play one of the open levels for now.";
    static inline const std::string ColourBlindAidNotSaved =
        "The colour symbols could not be switched: the game cannot write to its data folder. Free some space and try again.";
};

}  // namespace huefall
