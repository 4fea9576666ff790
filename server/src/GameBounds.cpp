/*
 * Turns the level catalogue into upper limits on what a player can have achieved. FromCatalogue
 * walks the episodes and levels once, works out a red-ball capacity per level from its buckets,
 * and keeps running totals over the capacities, largest first. RedBallsWithin then answers with a
 * single lookup. A catalogue that cannot be used ends in an exception, not in empty limits.
 */
#include "GameBounds.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/GameEnums.h"

namespace huefall::server {
namespace {
// Each bucket takes this many balls, twice as many under the double-target booster.
constexpr int kBallsPerBucket = 10;
// The booster is assumed for all levels, so the limit leaves room for it: three buckets allow 3 *
// 10 * 2 = 60 balls.
constexpr int kDoubleTarget = 2;

// Every bucket counts: the colour changer can turn any of them red.
int Buckets(const nlohmann::json& level) {
    // A level without a usable layout has no buckets but still counts as a level, with capacity 0.
    const auto layout = level.find("GameLayout");
    if (layout == level.end() || !layout->is_object()) return 0;
    const auto objects = layout->find("NonBoosters");
    if (objects == layout->end() || !objects->is_array()) return 0;
    using Type = huefall::GameEnums::NonBoosterType;
    int count = 0;
    for (const auto& object : *objects) {
        const int type = object.is_object() ? object.value("Type", -1) : -1;
        // This relies on the coloured buckets standing together in the enum, from RedBucket to
        // OrangeBucket; a colour added outside that range would not be counted.
        const bool coloured = type >= static_cast<int>(Type::RedBucket) && type <= static_cast<int>(Type::OrangeBucket);
        if (type == static_cast<int>(Type::Bucket) || coloured) ++count;
    }
    return count;
}
}  // namespace

GameBounds GameBounds::FromCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("The level catalogue " + file.string() + " cannot be read.");
    // Parsing without exceptions lets malformed JSON and JSON of the wrong shape end in the same
    // message below.
    const nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
    if (catalogue.is_discarded() || !catalogue.contains("EpisodeList") || !catalogue["EpisodeList"].is_array())
        throw std::runtime_error("The level catalogue " + file.string() + " is not the game's catalogue.");
    GameBounds bounds;
    std::vector<std::int64_t> capacities;
    for (const auto& episode : catalogue["EpisodeList"]) {
        const auto levels = episode.find("LevelList");
        // An episode without a level list is left out of the episode count too.
        if (levels == episode.end() || !levels->is_array()) continue;
        ++bounds.episodes;
        const int count = static_cast<int>(levels->size());
        bounds.levels += count;
        bounds.mostLevelsInEpisode = std::max(bounds.mostLevelsInEpisode, count);
        for (const auto& level : *levels) {
            const int capacity = Buckets(level) * kBallsPerBucket * kDoubleTarget;
            capacities.push_back(capacity);
            bounds.mostRedBallsInLevel = std::max(bounds.mostRedBallsInLevel, capacity);
        }
    }
    if (bounds.levels == 0) throw std::runtime_error("The level catalogue " + file.string() + " holds no levels.");
    // Sorting through reverse iterators puts the largest first. Capacities 20, 60 and 40 then give
    // the totals 0, 60, 100, 120; the leading 0 is the vector's initial element, which back()
    // needs on the first round.
    std::sort(capacities.rbegin(), capacities.rend());
    for (const std::int64_t capacity : capacities) bounds.redBallsInLevels.push_back(bounds.redBallsInLevels.back() + capacity);
    return bounds;
}

std::int64_t GameBounds::RedBallsWithin(std::int64_t levelsWon) const {
    // Negative counts read entry 0 and counts beyond the catalogue read the last one: with three
    // levels, 5 wins allow what 3 do. The initial element keeps the upper end from falling below
    // 0.
    const auto n = std::clamp<std::int64_t>(levelsWon, 0, static_cast<std::int64_t>(redBallsInLevels.size()) - 1);
    return redBallsInLevels[static_cast<std::size_t>(n)];
}

}  // namespace huefall::server
