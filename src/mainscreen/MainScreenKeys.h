/*
 * Gathers the lookup strings of the panels' texts in one place, so that code refers to a constant
 * instead of repeating a literal. All returns the same constants as a list for callers that must
 * go through the whole set.
 */
#pragma once
#include <string>
#include <vector>

namespace huefall {

// Localisation keys of the main screen's panels beyond the shared label keys.
struct MainScreenKeys {
    MainScreenKeys() = delete;

    // Inline gives the program one shared object per key. They are built at start-up, so static
    // initialisers in other sources must not read them.
    static inline const std::string Music = "music";
    static inline const std::string Rank = "rank";
    static inline const std::string Owned = "owned";
    static inline const std::string InUse = "inUse";
    static inline const std::string Edit = "edit";
    static inline const std::string Home = "home";
    static inline const std::string ChooseAvatar = "chooseAvatar";
    static inline const std::string ColourBlindAid = "colourBlindAid";
    static inline const std::string OfflineEarned = "offlineEarned";
    static inline const std::string BarCoater = "boosterBarCoater";
    static inline const std::string ColourChanger = "boosterColourChanger";
    static inline const std::string Glue = "boosterGlue";
    static inline const std::string DoubleTarget = "boosterDoubleTarget";
    static inline const std::string WrongBallGuard = "boosterWrongBallGuard";
    static inline const std::string Hint = "boosterHint";
    static inline const std::string TimeCapsule = "boosterTimeCapsule";

    // The list is kept by hand: a new key above must be added here too.
    static std::vector<std::string> All() {
        return {Music, Rank, Owned, InUse, Edit, Home, ChooseAvatar, ColourBlindAid, OfflineEarned,
                BarCoater, ColourChanger, Glue, DoubleTarget, WrongBallGuard, Hint, TimeCapsule};
    }
};

}  // namespace huefall
