/*
 * Checks a loaded catalogue in two separate ways: WhyUnusable looks only at its episode and level
 * lists and reports the first hole, while the Clamp functions edit out-of-range values in place.
 * The clamps work on the text held in property bags: they parse it, compare it and write it back
 * only when it is out of range. Each helper returns how many values it changed, and the sums
 * travel up through ClampLevel to ClampForPlay. Missing parts count as nothing to clamp, so the
 * clamps do not depend on WhyUnusable having run.
 */
#include "data/CatalogueCheck.h"

#include <cstdint>

#include "data/GameConstants.h"
#include "data/TextParse.h"

namespace huefall {
namespace {

using C = GameConstants;

// Both numbers are list positions from 0, so "0:3" is the fourth level of the first episode.
std::string LevelName(size_t episode, size_t level) { return std::to_string(episode) + ":" + std::to_string(level); }

// A number written back into a bag is written the way the packed data writes it.
std::string FloatText(float value) {
    // std::to_string gives six decimals: "10.000000" loses its zeros to become "10." and then its
    // point to become "10".
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

int ClampFloatKey(PropertyBag& bag, const char* key) {
    const std::string* text = bag.Find(key);
    if (!text) return 0;
    const std::optional<float> value = ParseFloatText(*text);
    // Text that does not parse is left as it is, and the bounds themselves are in range. A NaN
    // would fail both comparisons and be written as -10.
    if (!value || (*value >= -CatalogueCheck::kMaxCoordinate && *value <= CatalogueCheck::kMaxCoordinate)) return 0;
    bag.Set(key, FloatText(*value > 0 ? CatalogueCheck::kMaxCoordinate : -CatalogueCheck::kMaxCoordinate));
    return 1;
}

int ClampIntKey(PropertyBag& bag, const char* key) {
    const std::string* text = bag.Find(key);
    if (!text) return 0;
    const std::optional<int32_t> value = ParseInt32Text(*text);
    const auto bound = static_cast<int32_t>(CatalogueCheck::kMaxCoordinate);
    if (!value || (*value >= -bound && *value <= bound)) return 0;
    bag.Set(key, std::to_string(*value > 0 ? bound : -bound));
    return 1;
}

int ClampAngle(PropertyBag& bag) {
    const std::string* text = bag.Find(C::NonBoosterAngle);
    const std::optional<int32_t> angle = text ? ParseInt32Text(*text) : std::nullopt;
    // Exactly 360 is rewritten too, as 0. The remainder keeps the sign: 725 becomes 5 and -725
    // becomes -5.
    if (!angle || (*angle > -360 && *angle < 360)) return 0;
    bag.Set(C::NonBoosterAngle, std::to_string(*angle % 360));
    return 1;
}

int ClampLayout(GameLevelLayout& layout) {
    if (!layout.NonBoosters) return 0;
    int changed = 0;
    auto& pieces = *layout.NonBoosters;
    // Cut before the loop, so dropped pieces are not clamped as well. Each one counts as a change:
    // 300 pieces leave 256 and add 44.
    if (pieces.size() > CatalogueCheck::kMaxLayoutObjects) {
        changed += static_cast<int>(pieces.size() - CatalogueCheck::kMaxLayoutObjects);
        pieces.resize(CatalogueCheck::kMaxLayoutObjects);
    }
    for (const auto& piece : pieces) {
        if (!piece) continue;
        PropertyBag& bag = piece->NonBoosterProperties;
        for (const char* key : {C::NonBoosterXpos, C::NonBoosterYpos, C::NonBoosterMovingPosx, C::NonBoosterMovingPosy}) {
            changed += ClampFloatKey(bag, key);
        }
        changed += ClampAngle(bag);
    }
    return changed;
}

int ClampSpawners(Items& items) {
    if (!items.Spawnee) return 0;
    int changed = 0;
    for (const auto& spawner : *items.Spawnee) {
        if (!spawner) continue;
        // Spawner positions are parsed and written as whole numbers, unlike the layout's.
        for (const char* key : {C::SpawnItemXpos, C::SpawnItemYpos}) changed += ClampIntKey(spawner->SpawnItemProperties, key);
    }
    return changed;
}

}  // namespace

std::optional<std::string> CatalogueCheck::WhyUnusable(const GameDataModel& catalogue) {
    if (!catalogue.EpisodeList || catalogue.EpisodeList->empty()) return "it has no episodes";
    const auto& episodes = *catalogue.EpisodeList;
    for (size_t e = 0; e < episodes.size(); ++e) {
        const auto& episode = episodes[e];
        if (!episode) return "episode " + std::to_string(e) + " is missing";
        // An empty list is refused like a missing one, so a catalogue that passes has at least one
        // level in each episode.
        if (!episode->LevelList || episode->LevelList->empty()) return "episode " + std::to_string(e) + " has no levels";
        const auto& levels = *episode->LevelList;
        for (size_t l = 0; l < levels.size(); ++l) {
            if (!levels[l]) return "level " + LevelName(e, l) + " is missing";
        }
    }
    return std::nullopt;
}

int CatalogueCheck::ClampForPlay(GameDataModel& catalogue) {
    if (!catalogue.EpisodeList) return 0;
    int changed = 0;
    for (const auto& episode : *catalogue.EpisodeList) {
        if (!episode || !episode->LevelList) continue;
        for (const auto& level : *episode->LevelList) {
            if (level) changed += ClampLevel(*level);
        }
    }
    return changed;
}

int CatalogueCheck::ClampLevel(Level& level) {
    int changed = 0;
    // An enum read from a number can hold a value outside its named members, so both valid ones
    // are tested.
    if (level.InstructionMode != C::CheckStatus::Enable && level.InstructionMode != C::CheckStatus::Disable) {
        level.InstructionMode = C::CheckStatus::Disable;
        ++changed;
    }
    if (level.GameLayout) changed += ClampLayout(*level.GameLayout);
    if (level.ItemsList) changed += ClampSpawners(*level.ItemsList);
    return changed;
}

}  // namespace huefall
