/*
 * Checks that one save writes both the edited level and a kept solution, and that a second save
 * does not write the solution again.
 */
#include <gtest/gtest.h>

#include "EditorFiles.h"
#include "editor/EditorSession.h"
#include "editor/LevelEdits.h"
#include "replay/InputRecording.h"

namespace huefall {
namespace {

TEST(EditorSession, ARecordedSolutionIsSavedBesideTheCatalogueWithTheLevel) {
    test::CatalogueCopy copy;
    const LevelId slot{0, 4};
    LevelDocument document(*CatalogueFile::Find(CatalogueFile::Load(copy.file()), slot), slot, copy.file());
    EditorSession session(document);
    InputRecording solution = InputRecording::Load(InputRecording::SolutionFile(slot));
    solution.seed = 9;
    session.KeepSolution(solution);
    // The rotation comes after the solution is kept, yet the save still writes that solution.
    // Properties are stored as text, so the turn by 30 reads back from the catalogue as "30".
    LevelEdits::Rotate(document, 0, 30);

    session.Save();
    const auto file = copy.dir() / "solutions" / "0-4.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(InputRecording::Load(file), solution);
    EXPECT_EQ(*CatalogueFile::Find(CatalogueFile::Load(copy.file()), slot)->GameLayout->NonBoosters->at(0)->NonBoosterProperties.Find("angle"),
              "30");

    // Written once: a later save leaves a solution edited since alone.
    std::filesystem::remove(file);
    session.Save();
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace huefall
