#include "RecordShapes.h"

#include <functional>
#include <map>

#include "ErrorText.h"
#include "ToolError.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/GameUserState.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"

namespace huefall::records {
namespace {

struct Shape {
    std::string type;
    std::function<void(const Json&)> read;
};

template <class T>
Shape ShapeOf(const char* type) {
    return Shape{type, [](const Json& json) { (void)json.get<T>(); }};
}

const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes = {
        {GameConstants::GameObjectState, ShapeOf<GameDataModel>("GameDataModel")},
        {GameConstants::UserDataModelState, ShapeOf<UserDataModel>("UserDataModel")},
        {GameConstants::UserStateJson, ShapeOf<GameUserState>("GameUserState")},
        {GameConstants::UserAfterUpdates, ShapeOf<UserUpdation>("UserUpdation")},
    };
    return shapes;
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

}  // namespace huefall::records
