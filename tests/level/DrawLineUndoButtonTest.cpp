// Which undo controls the top bar offers: once the second level's lesson has been given, the undo
// button shows while undos are left and the more-undos button when none are; before that, the
// undo button works only during the lessons of the first three levels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DrawLineSteps.h"
#include "engine/ui/Button.h"

namespace huefall::test {
namespace {

using Mode = GameEnums::CheckStatus;

struct UndoButtonCase {
    const char* name;
    Mode secondLevelLesson;  // InstructionMode of episode 0, level 1
    int level;               // played in episode 0
    Mode lesson;             // its own InstructionMode
    int undos;
    bool undoShown;
    bool moreShown;
    bool undoInteractable;
};

void PrintTo(const UndoButtonCase& c, std::ostream* os) { *os << c.name; }

const UndoButtonCase kUndoButtonCases[] = {
    {"LessonGivenWithUndosLeft", Mode::Disable, 7, Mode::Disable, 2, true, false, true},
    {"LessonGivenWithNoneLeft", Mode::Disable, 7, Mode::Disable, 0, false, true, true},
    {"LessonPendingOnALessonLevel", Mode::Enable, 2, Mode::Enable, 0, true, true, true},
    {"LessonPendingOnTheSecondLevel", Mode::Enable, 1, Mode::Enable, 3, true, true, true},
    {"LessonPendingOnALaterLevel", Mode::Enable, 3, Mode::Enable, 3, true, true, false},
    {"LessonPendingOnAFirstLevelWithoutItsOwn", Mode::Enable, 2, Mode::Disable, 3, true, true, false},
};

class DrawLineUndoButtonTest : public ::testing::TestWithParam<UndoButtonCase> {};

TEST_P(DrawLineUndoButtonTest, UndoControlsFollowTheLessonAndTheCount) {
    const UndoButtonCase& c = GetParam();
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 1).InstructionMode = c.secondLevelLesson;
    Level& played = LevelAt(*level.catalogue, 0, c.level);
    played.InstructionMode = c.lesson;
    played.Boosters->Undo = c.undos;
    level.Open(0, c.level);

    engine::GameObject* undo = level.h.Find("Canvas/TopMenuIconBar/UndoGroup/Undo", true);
    engine::GameObject* more = level.h.Find("Canvas/TopMenuIconBar/UndoGroup/MoreUndos", true);
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(Lines().UndoUsageCount(), c.undos);
    EXPECT_EQ(level.TextAt(level.Screen().topMenuIconBar, {3, 0, 0}), std::to_string(c.undos));
    EXPECT_EQ(undo->activeSelf(), c.undoShown);
    EXPECT_EQ(more->activeSelf(), c.moreShown);
    EXPECT_EQ(undo->GetComponent<engine::Button>()->interactable, c.undoInteractable);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawLineUndoButtonTest, ::testing::ValuesIn(kUndoButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall::test
