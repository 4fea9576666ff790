#include "editor/ReplaceContent.h"

#include "data/Json.h"
#include "editor/LevelDocument.h"
#include "editor/ShareableLevel.h"

namespace huefall {
namespace {
std::shared_ptr<Level> DeepCopy(const Level& level) { return std::make_shared<Level>(Json(level).get<Level>()); }
}  // namespace

ReplaceContent::ReplaceContent(const Level& content) : after_(DeepCopy(content)) {}

void ReplaceContent::Do(LevelDocument& document) {
    before_ = DeepCopy(document.level());
    // A copy each time, so that later edits never reach the command's own records.
    ShareableLevel::CopyContent(*DeepCopy(*after_), document.MutableLevel());
}

void ReplaceContent::Undo(LevelDocument& document) { ShareableLevel::CopyContent(*DeepCopy(*before_), document.MutableLevel()); }

}  // namespace huefall
