/*
 * Maps a field name to a member of Level or to a booster allowance, so that one undoable command
 * serves them all. Access does both the reading and the writing. The constructor takes the old
 * value through Read, and Do and Undo then write after_ or before_ through the same lookup.
 */
#include "editor/ChangeLevelField.h"

#include <stdexcept>
#include <type_traits>

#include "editor/LevelDocument.h"

namespace huefall {
namespace {

// Compares names exactly, letter case included. The result points into b, so it is good only while
// b lives; an unknown name gives null.
int32_t* BoosterField(Booster& b, std::string_view field) {
    struct Entry {
        const char* name;
        int32_t Booster::*member;
    };
    static const Entry kEntries[] = {
        {"BarCoaters", &Booster::BarCoaters}, {"ColorChangers", &Booster::ColorChangers}, {"LineClearers", &Booster::LineClearers},
        {"Glue", &Booster::Glue},             {"Filters", &Booster::Filters},             {"SlowMotion", &Booster::SlowMotion},
        {"FastMotion", &Booster::FastMotion}, {"DoubleTarget", &Booster::DoubleTarget},   {"DisableNegativeBall", &Booster::DisableNegativeBall},
        {"Shields", &Booster::Shields},       {"Trophies", &Booster::Trophies},           {"Undo", &Booster::Undo},
        {"TimeCapsules", &Booster::TimeCapsules}, {"Hints", &Booster::Hints},
    };
    for (const Entry& entry : kEntries) {
        if (field == entry.name) return &(b.*entry.member);
    }
    return nullptr;
}

// Reads or, with a value, writes the member behind a field name; false for a name the level
// does not have. Enumerations go by their numbers.
bool Access(Level& level, std::string_view field, int32_t& value, bool write) {
    // Generic, so whole numbers and enumerations share one path. The cast to the member's own type
    // does no range check.
    auto use = [&](auto& member) {
        using T = std::remove_reference_t<decltype(member)>;
        if (write) member = static_cast<T>(value);
        else value = static_cast<int32_t>(member);
        return true;
    };
    if (field == "BucketCount") return use(level.BucketCount);
    if (field == "TargetScore") return use(level.TargetScore);
    if (field == "InstructionMode") return use(level.InstructionMode);
    if (field == "InstructionType") return use(level.InstructionType);
    // A level without a Boosters record has no booster fields: their names end in false, just like
    // unknown ones.
    int32_t* booster = level.Boosters ? BoosterField(*level.Boosters, field) : nullptr;
    return booster && use(*booster);
}

}  // namespace

ChangeLevelField::ChangeLevelField(LevelDocument& document, std::string field, int32_t after)
    : field_(std::move(field)), after_(after) {
    // Throwing here on an unknown name is what lets Do and Undo ignore the result of Access.
    const auto before = Read(document.level(), field_);
    if (!before) throw std::invalid_argument("the level has no field " + field_);
    before_ = *before;
}

void ChangeLevelField::Do(LevelDocument& document) { Access(document.MutableLevel(), field_, after_, true); }

void ChangeLevelField::Undo(LevelDocument& document) { Access(document.MutableLevel(), field_, before_, true); }

// The list is fixed, so Read can still return nothing for a booster name when the level has no
// Boosters. A new field belongs here and in the lookup above.
const std::vector<std::string>& ChangeLevelField::Fields() {
    static const std::vector<std::string> fields = {
        "BucketCount", "InstructionMode", "InstructionType", "TargetScore", "BarCoaters", "ColorChangers",
        "LineClearers", "Glue", "Filters", "SlowMotion", "FastMotion", "DoubleTarget", "DisableNegativeBall",
        "Shields", "Trophies", "Undo", "TimeCapsules", "Hints"};
    return fields;
}

std::optional<int32_t> ChangeLevelField::Read(const Level& level, std::string_view field) {
    int32_t value = 0;
    // With write false, Access assigns nothing to the level, which is why the const can be cast
    // away.
    if (!Access(const_cast<Level&>(level), field, value, false)) return std::nullopt;
    return value;
}

}  // namespace huefall
