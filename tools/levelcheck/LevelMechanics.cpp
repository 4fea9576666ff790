/*
 * Names a level's mechanics from one scan of its layout. Pieces set flags in an array indexed by
 * Mechanic, while spawn pipes are only counted; the last two flags are settled after the scan. The
 * names are then gathered in enum order, so repeated pieces give one name and the order of the
 * layout does not matter.
 */
#include "LevelMechanics.h"

#include <array>

#include "data/GameEnums.h"
#include "data/GameLevelLayout.h"
#include "data/GameNonBoosters.h"
#include "data/Items.h"
#include "data/Level.h"
#include "level/DrawLineRenderer.h"

namespace huefall {
namespace {
using Kind = GameEnums::NonBoosterType;

// Count must stay last, as it sizes both arrays. kNames follows the same order, so a new mechanic
// needs its name at the same place.
enum Mechanic { Filter, MovingFilter, Pipe, Gear, ColouredGear, MovingBar, BackgroundBar, TwoSpawners, LineBudget, Count };
constexpr std::array<const char*, Count> kNames{"filter",     "moving filter",  "pipe",         "gear",       "coloured gear",
                                                "moving bar", "background bar", "two spawners", "line budget"};

// Both ends are included. The test compares enum values, so reordering NonBoosterType changes
// which kinds a range takes in.
bool Between(Kind k, Kind first, Kind last) { return k >= first && k <= last; }

bool IsFilter(Kind k) { return k == Kind::RedFilter || Between(k, Kind::BlueFilter, Kind::OrangeFilter); }

bool IsBackgroundBar(Kind k) {
    return Between(k, Kind::BackgroundMiddleBar, Kind::BackgroundCrossBar) || k == Kind::BackGround ||
           Between(k, Kind::BackgroundLeftTopOpenCrossBar, Kind::BackgroundRightSideDoubleOpenTShapeBar) ||
           k == Kind::BackgroundCenterOpenMiddleBar;
}

bool IsSpawnPipe(Kind k) { return k == Kind::LoaderPipe || k == Kind::HalfLoaderPipe; }
}  // namespace

std::vector<std::string> LevelMechanics(const Level& level, int32_t episodeIndex, int32_t levelIndex) {
    std::array<bool, Count> present{};
    int spawnPipes = 0;
    if (level.GameLayout && level.GameLayout->NonBoosters) {
        for (const auto& piece : *level.GameLayout->NonBoosters) {
            if (!piece) continue;
            const Kind k = piece->Type();
            if (IsFilter(k)) present[piece->IsMovingEnable() ? MovingFilter : Filter] = true;
            if (k == Kind::InLoaderPipe) present[Pipe] = true;
            if (k == Kind::Gear) present[Gear] = true;
            if (Between(k, Kind::RedGear, Kind::OrangeGear)) present[ColouredGear] = true;
            if (k == Kind::MovingRigidBar) present[MovingBar] = true;
            if (IsBackgroundBar(k)) present[BackgroundBar] = true;
            if (IsSpawnPipe(k)) ++spawnPipes;
        }
    }
    // Two spawn pipes drop balls from both; with fewer the first spawn record alone drops them.
    const size_t spawners = level.ItemsList && level.ItemsList->Spawnee ? level.ItemsList->Spawnee->size() : 0;
    // Exactly two: three pipes leave the flag off, and so do two pipes with a missing or empty
    // spawn list.
    present[TwoSpawners] = spawnPipes == 2 && spawners >= 1;
    present[LineBudget] = DrawLineRenderer::IsLineLimited(episodeIndex, levelIndex);
    std::vector<std::string> names;
    for (int m = 0; m < Count; ++m) {
        if (present[static_cast<size_t>(m)]) names.emplace_back(kNames[static_cast<size_t>(m)]);
    }
    return names;
}

}  // namespace huefall
