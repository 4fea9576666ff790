/*
 * Converts a tutorial step to and from JSON, building it through its constructor because the type
 * has no default state.
 */
#include "data/InstructionData.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
using C = GameEnums;
constexpr std::string_view kParameters[] = {
    "instructionType", "instructionMode", "instructionEpisodeNumber", "instructionLevelNumber"};
}  // namespace

void to_json(Json& json, const InstructionData& data) {
    json = Json::object();
    json["InstructionType"] = EnumJson(data.InstructionType);
    json["InstructionMode"] = EnumJson(data.InstructionMode);
    json["InstructionEpisodeNumber"] = data.InstructionEpisodeNumber;
    json["InstructionLevelNumber"] = data.InstructionLevelNumber;
}

InstructionData InstructionDataFromJson(const Json& json) {
    // The writer uses names such as InstructionType while the table holds instructionType, so
    // exact matching would not recognise the JSON written above.
    JsonReader r(json, "InstructionData", kParameters, JsonReader::Names::AnyCase);
    return InstructionData(r.Enum<C::InstructionType>("instructionType"), r.Enum<C::CheckStatus>("instructionMode"),
                           r.Int("instructionEpisodeNumber"), r.Int("instructionLevelNumber"));
}

}  // namespace huefall
