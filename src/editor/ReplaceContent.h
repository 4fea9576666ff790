#pragma once
#include <memory>

#include "data/Level.h"
#include "editor/EditCommand.h"

namespace huefall {

// Puts another level's playable content (a pasted share code) in place of the document's.
class ReplaceContent : public EditCommand {
public:
    explicit ReplaceContent(const Level& content);
    void Do(LevelDocument& document) override;
    void Undo(LevelDocument& document) override;
    std::string Name() const override { return "paste"; }

private:
    std::shared_ptr<Level> after_;
    std::shared_ptr<Level> before_;
};

}  // namespace huefall
