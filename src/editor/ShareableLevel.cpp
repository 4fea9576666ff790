/*
 * Converts the playable part of a level to JSON and back, and copies that part between levels.
 * ToJson fills in absent parts so that its output has every member FromJson asks for. FromJson
 * expects input from outside: it checks the type of each member before reading it, limits list and
 * text sizes, and refuses with a ShareCodeError instead of repairing. The same set of fields
 * appears in ToJson, FromJson and CopyContent, so a new one has to be added to all three.
 */
#include "editor/ShareableLevel.h"

#include "data/Json.h"
#include "editor/ShareCodeError.h"

namespace huefall {
namespace {

Json BagJson(const PropertyBag& bag) {
    Json json = Json::object();
    for (const auto& [key, value] : bag) json[key] = value;
    return json;
}

// An absent list becomes [], and a null entry becomes {} so that the entries after it keep their
// positions.
template <class T, class BagOf>
Json BagsJson(const RecordList<T>& list, BagOf bagOf) {
    Json array = Json::array();
    if (list) {
        for (const auto& entry : *list) array.push_back(entry ? BagJson(bagOf(*entry)) : Json::object());
    }
    return array;
}

// Callers carry on as if the check had passed, so this must not return; ArrayMember, for example,
// indexes the member straight afterwards.
[[noreturn]] void Refuse(const std::string& what) {
    throw ShareCodeError("The code does not hold a level in the expected form: " + what + ".");
}

PropertyBag BagFrom(const Json& json, const std::string& where) {
    if (!json.is_object()) Refuse(where + " is not a group of properties");
    // The count is checked before the loop, so an oversized group is refused without copying any
    // of it.
    if (json.size() > ShareableLevel::kMaxBagKeys) Refuse(where + " has too many properties");
    PropertyBag bag;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) Refuse(where + "'s \"" + key + "\" is not text");
        // Key and value are each measured in bytes; a text of exactly kMaxText is still accepted.
        // get_ref reads the length without copying the string.
        if (key.size() > ShareableLevel::kMaxText || value.get_ref<const std::string&>().size() > ShareableLevel::kMaxText) {
            Refuse(where + " has a property too long");
        }
        bag.Add(key, value.get<std::string>());
    }
    return bag;
}

// Returns a reference into json, so the caller must keep json alive while it walks the entries.
const Json& ArrayMember(const Json& json, const char* name, size_t most) {
    if (!json.contains(name) || !json[name].is_array()) Refuse(std::string("\"") + name + "\" is missing");
    if (json[name].size() > most) Refuse(std::string("\"") + name + "\" has too many entries");
    return json[name];
}

int32_t IntMember(const Json& json, const char* name) {
    if (!json.contains(name) || !json[name].is_number_integer()) Refuse(std::string("\"") + name + "\" is not a whole number");
    // Read as 64 bits first so that 2147483648, one above the largest int32_t, is refused instead
    // of wrapping to a negative number. A number written as 3.0 has already failed above, because
    // nlohmann holds it as floating point.
    const auto value = json[name].get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) Refuse(std::string("\"") + name + "\" is out of range");
    return static_cast<int32_t>(value);
}

}  // namespace

Json ShareableLevel::ToJson(const Level& level) {
    Json json = Json::object();
    json["BucketCount"] = level.BucketCount;
    json["InstructionMode"] = static_cast<int32_t>(level.InstructionMode);
    json["InstructionType"] = static_cast<int32_t>(level.InstructionType);
    json["TargetScore"] = level.TargetScore;
    // FromJson refuses a level without "Boosters", so absent boosters are written as a default
    // record.
    json["Boosters"] = level.Boosters ? Json(*level.Boosters) : Json(Booster{});
    // Stands in for the list when ItemsList is absent, giving the empty array FromJson requires.
    const RecordList<SpawneeBall> none;
    json["Spawnee"] = BagsJson(level.ItemsList ? level.ItemsList->Spawnee : none,
                               [](const SpawneeBall& s) -> const PropertyBag& { return s.SpawnItemProperties; });
    const RecordList<GameNonBoosters> nothing;
    json["NonBoosters"] = BagsJson(level.GameLayout ? level.GameLayout->NonBoosters : nothing,
                                   [](const GameNonBoosters& o) -> const PropertyBag& { return o.NonBoosterProperties; });
    return json;
}

std::shared_ptr<Level> ShareableLevel::FromJson(const Json& json) {
    if (!json.is_object()) Refuse("it is not a level");
    auto level = std::make_shared<Level>();
    level->BucketCount = IntMember(json, "BucketCount");
    level->InstructionMode = static_cast<GameEnums::CheckStatus>(IntMember(json, "InstructionMode"));
    level->InstructionType = static_cast<GameEnums::InstructionType>(IntMember(json, "InstructionType"));
    level->TargetScore = IntMember(json, "TargetScore");
    if (!json.contains("Boosters") || !json["Boosters"].is_object()) Refuse("\"Boosters\" is missing");
    try {
        level->Boosters = std::make_shared<Booster>(json["Boosters"].get<Booster>());
    } catch (const std::exception&) {  // the records' reader throws RecordShapeError, nlohmann its own
        Refuse("\"Boosters\" holds a count that is not a whole number");
    }
    level->ItemsList = std::make_shared<Items>();
    // Makes the list present even when the code holds no spawners; the loop below dereferences it.
    level->ItemsList->Spawnee.emplace();
    for (const Json& bag : ArrayMember(json, "Spawnee", 64)) {
        auto spawner = std::make_shared<SpawneeBall>();
        spawner->SpawnItemProperties = BagFrom(bag, "a spawner");
        level->ItemsList->Spawnee->push_back(spawner);
    }
    level->GameLayout = std::make_shared<GameLevelLayout>();
    level->GameLayout->NonBoosters.emplace();
    for (const Json& bag : ArrayMember(json, "NonBoosters", 1024)) {
        auto object = std::make_shared<GameNonBoosters>();
        object->NonBoosterProperties = BagFrom(bag, "an object");
        level->GameLayout->NonBoosters->push_back(object);
    }
    return level;
}

// Copies the three pointers, not what they point to: afterwards both levels share boosters, items
// and layout, and editing one changes the other. A caller that needs them separate passes a fresh
// deep copy, as ReplaceContent does. Fields of the record not named here keep their values.
void ShareableLevel::CopyContent(const Level& content, Level& record) {
    record.BucketCount = content.BucketCount;
    record.InstructionMode = content.InstructionMode;
    record.InstructionType = content.InstructionType;
    record.TargetScore = content.TargetScore;
    record.Boosters = content.Boosters;
    record.ItemsList = content.ItemsList;
    record.GameLayout = content.GameLayout;
}

}  // namespace huefall
