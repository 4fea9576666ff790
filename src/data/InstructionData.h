#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"

namespace huefall {

// A level's tutorial step and whether it was shown, in the snapshot. Built only through its
// constructor; the JSON reader matches members to the parameter names in any letter case.
struct InstructionData {
    InstructionData(GameEnums::InstructionType instructionType, GameEnums::CheckStatus instructionMode,
                    int32_t instructionEpisodeNumber, int32_t instructionLevelNumber)
        : InstructionType(instructionType),
          InstructionMode(instructionMode),
          InstructionEpisodeNumber(instructionEpisodeNumber),
          InstructionLevelNumber(instructionLevelNumber) {}

    GameEnums::InstructionType InstructionType;
    GameEnums::CheckStatus InstructionMode;
    int32_t InstructionEpisodeNumber;
    int32_t InstructionLevelNumber;
};

void to_json(Json& json, const InstructionData& data);
InstructionData InstructionDataFromJson(const Json& json);
inline void from_json(const Json& json, InstructionData& data) { data = InstructionDataFromJson(json); }

}  // namespace huefall

template <>
struct nlohmann::adl_serializer<huefall::InstructionData> {
    static huefall::InstructionData from_json(const huefall::Json& json) {
        return huefall::InstructionDataFromJson(json);
    }
    static void to_json(huefall::Json& json, const huefall::InstructionData& data) { huefall::to_json(json, data); }
};
