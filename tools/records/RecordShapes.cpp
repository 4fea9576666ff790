#include "RecordShapes.h"

#include <functional>
#include <map>

#include "ErrorText.h"
#include "ToolError.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/GameUserState.h"
#include "data/UserDataModel.h"
#include "data/RecordCheck.h"
#include "data/UserUpdation.h"
#include "editor/LayoutCheck.h"

namespace huefall::records {
namespace {

struct Shape {
    std::string type;
    // Converts the JSON to the type and drops the result; what counts is whether the conversion
    // throws.
    std::function<void(const Json&)> read;
    Json written;  // an empty record as the game writes it: its member names
};

template <class T>
Shape ShapeOf(const char* type) {
    return Shape{type, [](const Json& json) { (void)json.get<T>(); }, Json(T{})};
}

const std::map<std::string, Shape>& Shapes() {
    // Built on the first call rather than at start-up, and shared by later calls.
    static const std::map<std::string, Shape> shapes = {
        {GameConstants::GameObjectState, ShapeOf<GameDataModel>("GameDataModel")},
        {GameConstants::UserDataModelState, ShapeOf<UserDataModel>("UserDataModel")},
        {GameConstants::UserStateJson, ShapeOf<GameUserState>("GameUserState")},
        {GameConstants::UserAfterUpdates, ShapeOf<UserUpdation>("UserUpdation")},
    };
    return shapes;
}

// The records read every missing member as zero, so "{}" reads as a record of nothing.
void CheckHasMembers(const Shape& shape, const Json& json) {
    // One shared name is enough: missing members are allowed, but {} or an object with foreign
    // names alone falls through to the throw.
    for (const auto& member : shape.written.items()) {
        if (json.contains(member.key())) return;
    }
    throw ToolError("holds none of the members of " + shape.type + ", so the game could not play with it");
}

// Every episode and level the game may open must be there: it goes by list position.
void CheckCatalogue(const Json& json) {
    const GameDataModel catalogue = json.get<GameDataModel>();
    if (!catalogue.EpisodeList || catalogue.EpisodeList->empty()) {
        throw ToolError("a catalogue without episodes: the game would have no level to play");
    }
    for (std::size_t e = 0; e < catalogue.EpisodeList->size(); ++e) {
        const auto& episode = (*catalogue.EpisodeList)[e];
        const std::string which = "episode " + std::to_string(e) + " of the catalogue";
        if (!episode) throw ToolError(which + " is null: the game could not play it");
        if (!episode->LevelList || episode->LevelList->empty()) {
            throw ToolError(which + " has no levels: the game could not play it");
        }
        for (std::size_t l = 0; l < episode->LevelList->size(); ++l) {
            const auto& level = (*episode->LevelList)[l];
            if (!level) throw ToolError("level " + std::to_string(l) + " of " + which + " is null: the game could not play it");
            // A laid-out level passes the check of a shared level: one that could never be won is
            // no better here. A level without a layout is one not made yet, shown locked.
            if (!level->GameLayout) continue;
            if (auto why = LayoutCheck::WhyUnplayable(*level)) {
                throw ToolError("level " + std::to_string(e) + ":" + std::to_string(l) + " of the catalogue cannot be played: " + *why);
            }
        }
    }
    if (auto why = RecordCheck::WhyUnusable(catalogue)) throw ToolError("the game could not use the catalogue: " + *why);
}

}  // namespace

std::string RecordShapes::TypeOf(const std::string& key) {
    auto found = Shapes().find(key);
    return found == Shapes().end() ? std::string() : found->second.type;
}

void RecordShapes::Check(const std::string& key, const Json& json) {
    auto found = Shapes().find(key);
    if (found == Shapes().end()) return;
    try {
        found->second.read(json);
    } catch (const std::exception& e) {
        throw ToolError("JSON of the wrong shape for " + found->second.type + ": " + ErrorText::OneLine(e));
    }
}

void RecordShapes::CheckPlayable(const std::string& key, const Json& json) {
    // Goes first so that a record that cannot be converted is reported with its type name, before
    // CheckCatalogue converts it again without a catch of its own.
    Check(key, json);
    auto found = Shapes().find(key);
    if (found == Shapes().end()) return;
    CheckHasMembers(found->second, json);
    if (key == GameConstants::GameObjectState) CheckCatalogue(json);
}

}  // namespace huefall::records
