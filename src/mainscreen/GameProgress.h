#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace huefall {

struct GameDataModel;

// Where the player stands in the catalogue, and saving the records, as the main screen needs
// them from the flow controller. Free functions over GameManager's records until the flow
// controller offers them itself.
class GameProgress {
public:
    GameProgress() = delete;

    // The EpisodeNumber of the first episode in progress; 0 if none.
    static int32_t LastPlayedEpisode(const GameDataModel& catalogue);
    // Within episode activeEpisode: the first Active level, else the first in progress, else 0.
    // An episode outside the list gives 0.
    static int32_t LastPlayedLevel(const GameDataModel& catalogue, int32_t activeEpisode);

    // Store the catalogue and the profile of GameManager; a sentence when it failed.
    static std::optional<std::string> SaveGameDataModel();
    static std::optional<std::string> SaveUserDataModel();
};

}  // namespace huefall
