#pragma once
#include <cstdint>
#include <optional>

namespace huefall {

struct Episode;
struct GameDataModel;
struct Level;

// The choice of the next level to play from the catalogue's statuses.
class NextLevelSearch {
public:
    NextLevelSearch() = delete;

    struct Result {
        int32_t level = 0;
        std::optional<int32_t> activeEpisode;  // the episode that becomes active; none: unchanged
    };

    // The first rule that finds a level wins: an unlocked level of the first unlocked episode;
    // an unlocked level of an episode in progress; a level in progress of an episode in progress;
    // an unlocked or in-progress level of an active episode. Otherwise level 0, with the last
    // episode in progress active (if any). Episodes in progress become active as they are visited.
    static Result Find(const GameDataModel& catalogue);

    // The level of one episode that the Play button starts when that episode's buttons were
    // opened: its first level still to win (unlocked or in progress), else its first open level
    // (a won one, to play again); none when every level is locked or has no layout.
    static std::optional<int32_t> NextInEpisode(const Episode& episode);

    // A level has a layout when it has balls to spawn and buckets to fill.
    static bool HasLayout(const Level& level);
};

}  // namespace huefall
