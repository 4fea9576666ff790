#pragma once
#include <cstdint>

namespace huefall {

// The lines a player may draw. The first episode's first levels are free; on every other level
// the player starts with a few, a finished stroke spends one, an undo gives one back and an
// advertisement watched for lines gives more.
class LineBudget {
public:
    static constexpr int32_t kLinesPerLevel = 3;
    static constexpr int32_t kLinesPerAdvertisement = 3;
    static constexpr int32_t kFreeLevelsInFirstEpisode = 20;

    static bool IsLimited(int32_t episodeIndex, int32_t levelIndex);
    // On a limited level a stroke starts only with a line left; else the more-lines offer opens.
    static bool MayStartStroke(int32_t linesLeft) { return linesLeft > 0; }
    // The more-lines button works once the lines are spent.
    static bool OffersMoreLines(int32_t linesLeft) { return linesLeft <= 0; }
};

}  // namespace huefall
