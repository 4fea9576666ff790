#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Level.h"
#include "editor/EditCommand.h"

namespace huefall {

// Changes one whole-number member of the level: "BucketCount", "InstructionMode",
// "InstructionType", "TargetScore", or a booster allowance by its member name ("Glue", ...).
class ChangeLevelField : public EditCommand {
public:
    // Throws std::invalid_argument for a field the level does not have.
    ChangeLevelField(LevelDocument& document, std::string field, int32_t after);
    void Do(LevelDocument& document) override;
    void Undo(LevelDocument& document) override;
    std::string Name() const override { return "set " + field_; }

    static const std::vector<std::string>& Fields();
    // The member's value, or nothing for a field the level does not have.
    static std::optional<int32_t> Read(const Level& level, std::string_view field);

private:
    std::string field_;
    int32_t before_;
    int32_t after_;
};

}  // namespace huefall
