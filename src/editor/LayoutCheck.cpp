/*
 * Decides whether a level can be played and gives the first problem found as a sentence for its
 * author. Properties are stored as text, so each is parsed and held to its range before anything
 * relies on it. Objects are checked first, because that pass also counts the buckets and spawn
 * pipes that the later rules about spawners and BucketCount compare with. An empty result means
 * that every check passed.
 */
#include "editor/LayoutCheck.h"

#include "data/CatalogueCheck.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "data/TextParse.h"
#include "editor/ObjectKinds.h"

namespace huefall {
namespace {

using C = GameConstants;
using Why = std::optional<std::string>;

// Filled while the objects are checked and read afterwards, so it is complete only once
// CheckObjects has succeeded.
struct Counts {
    int buckets = 0;
    int spawnPipes = 0;
};

// Counts from 1 for the reader: index 0 becomes "Object 1".
std::string Place(const char* what, size_t index) { return std::string(what) + " " + std::to_string(index + 1); }

// A key that must hold a whole number in [low, high] when present (or always, when required).
Why CheckInt(const PropertyBag& bag, const char* key, int low, int high, bool required, const std::string& where) {
    const std::string* text = bag.Find(key);
    // Absence is a problem only for a required key; an optional one passes here and is left to its
    // default.
    if (!text) return required ? Why(where + " has no \"" + key + "\".") : std::nullopt;
    const auto value = ParseInt32Text(*text);
    // Text that is no number and a number out of range share one sentence, which quotes the text
    // as it was stored.
    if (!value || *value < low || *value > high) {
        return where + " has \"" + key + "\" = \"" + *text + "\"; it must be a whole number from " + std::to_string(low) +
               " to " + std::to_string(high) + ".";
    }
    return std::nullopt;
}

// A point of two float keys that must lie in the play area; absent keys read as 0.
Why CheckPoint(const PropertyBag& bag, const char* xKey, const char* yKey, const std::string& where) {
    float point[2] = {0, 0};
    const char* keys[2] = {xKey, yKey};
    for (int i = 0; i < 2; ++i) {
        const std::string* text = bag.Find(keys[i]);
        if (!text) continue;
        const auto value = ParseFloatText(*text);
        if (!value) return where + " has \"" + keys[i] + "\" = \"" + *text + "\", which is not a number.";
        point[i] = *value;
    }
    // Tested only after both keys are read, since the rule is about the point as a whole; an
    // object with neither key sits at 0, 0 and passes.
    if (!LayoutCheck::InPlayArea(point[0], point[1])) {
        return where + " lies outside the play area (" + xKey + ", " + yKey + " must be within x -3 to 3, y -5 to 5).";
    }
    return std::nullopt;
}

// The counts grow only at the end, so an object that fails a check is not counted.
Why CheckObject(const GameNonBoosters& object, size_t index, Counts& counts) {
    const PropertyBag& bag = object.NonBoosterProperties;
    const std::string where = Place("Object", index);
    if (auto why = CheckInt(bag, C::NonBoosterTypeName, 0, ObjectKinds::Count() - 1, true, where)) return why;
    // Both dereferences rely on the check above, which required the key and a number in range.
    const int type = *ParseInt32Text(*bag.Find(C::NonBoosterTypeName));
    if (auto why = CheckPoint(bag, C::NonBoosterXpos, C::NonBoosterYpos, where)) return why;
    if (auto why = CheckInt(bag, C::NonBoosterColor, 0, 8, false, where)) return why;
    if (auto why = CheckInt(bag, C::NonBoosterAngle, -359, 359, false, where)) return why;
    if (auto why = CheckInt(bag, C::HintListType, 0, 8, false, where)) return why;
    const std::string* moving = bag.Find(C::NonBoosterIsMoving);
    if (moving && !ParseBoolText(*moving)) return where + " has \"isMovingEnable\" = \"" + *moving + "\"; it must be true or false.";
    // The bool is parsed again without a test because unreadable text has already returned. For an
    // object that neither moves nor has an exit, the second point is not looked at, so leftover
    // coordinates there do not block the level.
    if ((moving && *ParseBoolText(*moving)) || ObjectKinds::HasExit(type)) {
        if (auto why = CheckPoint(bag, C::NonBoosterMovingPosx, C::NonBoosterMovingPosy, where + "'s second point")) return why;
    }
    if (ObjectKinds::IsBucket(type)) ++counts.buckets;
    if (ObjectKinds::IsSpawnPipe(type)) ++counts.spawnPipes;
    return std::nullopt;
}

Why CheckSpawner(const SpawneeBall& spawner, size_t index) {
    const PropertyBag& bag = spawner.SpawnItemProperties;
    const std::string where = Place("Spawner", index);
    if (auto why = CheckInt(bag, C::SpawnItemType, 0, 4, true, where)) return why;
    if (auto why = CheckInt(bag, C::SpawnItemColor, 0, 8, true, where)) return why;
    // Spawner positions are whole numbers, where objects take floats. This wide range only sorts
    // out unusable values: an x of 7 passes here and is then refused as outside the play area,
    // while 500 stops here.
    for (const char* key : {C::SpawnItemXpos, C::SpawnItemYpos}) {
        if (auto why = CheckInt(bag, key, -100, 100, true, where)) return why;
    }
    const int x = *ParseInt32Text(*bag.Find(C::SpawnItemXpos));
    const int y = *ParseInt32Text(*bag.Find(C::SpawnItemYpos));
    if (!LayoutCheck::InPlayArea(static_cast<float>(x), static_cast<float>(y))) {
        return where + " lies outside the play area (spawneeXpos, spawneeYpos must be within x -3 to 3, y -5 to 5).";
    }
    return std::nullopt;
}

Why CheckObjects(const Level& level, Counts& counts) {
    // The order matters: each pointer is tested before the next test follows it. A missing layout,
    // a missing list and an empty list all get the same answer.
    if (!level.GameLayout || !level.GameLayout->NonBoosters || level.GameLayout->NonBoosters->empty()) {
        return std::string("The level places no objects.");
    }
    const auto& objects = *level.GameLayout->NonBoosters;
    if (objects.size() > CatalogueCheck::kMaxLayoutObjects) {
        return "The level places " + std::to_string(objects.size()) + " objects; at most " +
               std::to_string(CatalogueCheck::kMaxLayoutObjects) + " fit in a level.";
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        // An entry may be null, so this has to come before the dereference.
        if (!objects[i]) return Place("Object", i) + " is empty.";
        if (auto why = CheckObject(*objects[i], i, counts)) return why;
    }
    return std::nullopt;
}

Why CheckSpawners(const Level& level, const Counts& counts) {
    // Guarded in the same order as the objects' list, so that no null pointer is followed.
    if (!level.ItemsList || !level.ItemsList->Spawnee || level.ItemsList->Spawnee->empty()) {
        return std::string("The level has no spawner, so no ball would fall.");
    }
    const auto& spawners = *level.ItemsList->Spawnee;
    if (spawners.size() > LayoutCheck::kMaxSpawners) {
        return "The level has " + std::to_string(spawners.size()) + " spawners; at most " +
               std::to_string(LayoutCheck::kMaxSpawners) + " are allowed.";
    }
    for (size_t i = 0; i < spawners.size(); ++i) {
        if (!spawners[i]) return Place("Spawner", i) + " is empty.";
        if (auto why = CheckSpawner(*spawners[i], i)) return why;
    }
    // Two pipes drop one or two records' balls; with more records no ball would ever drop.
    if (counts.spawnPipes == 2 && spawners.size() > 2) {
        return "The level has two spawn pipes and " + std::to_string(spawners.size()) +
               " spawners; two pipes take one or two spawners, else no ball falls.";
    }
    return std::nullopt;
}

Why CheckAllowances(const Level& level) {
    // A level without allowances is acceptable; there is nothing to hold to a range.
    if (!level.Boosters) return std::nullopt;
    // Going through the JSON form checks each allowance by its name without listing them here, and
    // the name goes straight into the sentence.
    const Json counts = *level.Boosters;
    for (const auto& [name, count] : counts.items()) {
        // Skipped because it holds a status and not a number of boosters.
        if (name == "BoosterUpdated") continue;
        const auto value = count.get<int64_t>();
        if (value < 0 || value > LayoutCheck::kMaxAllowance) {
            return "The level's allowance of " + name + " is " + std::to_string(value) + "; it must be from 0 to " +
                   std::to_string(LayoutCheck::kMaxAllowance) + ".";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LayoutCheck::WhyUnplayable(const Level& level) {
    Counts counts;
    // Has to stay ahead of the other checks: it fills the counts, and with them still at zero the
    // spawn pipe rule would not apply and any bucket goal would look too high.
    if (auto why = CheckObjects(level, counts)) return why;
    if (auto why = CheckSpawners(level, counts)) return why;
    if (level.BucketCount < 1) return std::string("The level must ask for at least one bucket (BucketCount is " + std::to_string(level.BucketCount) + ").");
    // Fewer than the placed buckets is fine: with 3 placed, asking for 2 or 3 passes and asking
    // for 4 is refused.
    if (level.BucketCount > counts.buckets) {
        return "The level asks for " + std::to_string(level.BucketCount) + " buckets but places " +
               std::to_string(counts.buckets) + ", so it could never be won.";
    }
    if (level.InstructionMode != C::CheckStatus::Enable && level.InstructionMode != C::CheckStatus::Disable) {
        return std::string("The level's InstructionMode must be 0 (Enable) or 1 (Disable).");
    }
    return CheckAllowances(level);
}

}  // namespace huefall
