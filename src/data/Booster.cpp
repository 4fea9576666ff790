/*
 * Converts the booster counts to and from a JSON object keyed by member name. The key list, the
 * writer and the reader each spell out the same fifteen names, so a new member has to be added in
 * all three.
 */
#include "data/Booster.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {
    "BoosterUpdated", "BarCoaters", "ColorChangers", "LineClearers", "Glue",
    "Filters", "SlowMotion", "FastMotion", "DoubleTarget", "DisableNegativeBall",
    "Shields", "Trophies", "Undo", "TimeCapsules", "Hints"};
}  // namespace

void to_json(Json& json, const Booster& b) {
    // Replaces whatever the value held before, so no older keys survive.
    json = Json::object();
    // The enum goes through EnumJson here and r.Enum on reading, so the two have to agree on its
    // form; the counts are plain integers.
    json["BoosterUpdated"] = EnumJson(b.BoosterUpdated);
    json["BarCoaters"] = b.BarCoaters;
    json["ColorChangers"] = b.ColorChangers;
    json["LineClearers"] = b.LineClearers;
    json["Glue"] = b.Glue;
    json["Filters"] = b.Filters;
    json["SlowMotion"] = b.SlowMotion;
    json["FastMotion"] = b.FastMotion;
    json["DoubleTarget"] = b.DoubleTarget;
    json["DisableNegativeBall"] = b.DisableNegativeBall;
    json["Shields"] = b.Shields;
    json["Trophies"] = b.Trophies;
    json["Undo"] = b.Undo;
    json["TimeCapsules"] = b.TimeCapsules;
    json["Hints"] = b.Hints;
}

void from_json(const Json& json, Booster& b) {
    JsonReader r(json, "Booster", kMembers);
    // Fields are overwritten one by one in the caller's object, not in a temporary swapped in at
    // the end.
    b.BoosterUpdated = r.Enum<GameEnums::BoosterUpdated>("BoosterUpdated");
    b.BarCoaters = r.Int("BarCoaters");
    b.ColorChangers = r.Int("ColorChangers");
    b.LineClearers = r.Int("LineClearers");
    b.Glue = r.Int("Glue");
    b.Filters = r.Int("Filters");
    b.SlowMotion = r.Int("SlowMotion");
    b.FastMotion = r.Int("FastMotion");
    b.DoubleTarget = r.Int("DoubleTarget");
    b.DisableNegativeBall = r.Int("DisableNegativeBall");
    b.Shields = r.Int("Shields");
    b.Trophies = r.Int("Trophies");
    b.Undo = r.Int("Undo");
    b.TimeCapsules = r.Int("TimeCapsules");
    b.Hints = r.Int("Hints");
}

}  // namespace huefall
