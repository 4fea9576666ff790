/*
 * Edits levels in a private copy of the catalogue and checks what reaches the file. A
 * LevelDocument is built from one level, LevelEdits changes it, and Save writes it into its slot
 * of the catalogue file, which is then read again. The tests hold that the rest of the file stays
 * the same, that undo restores the exact bytes, and that unusable catalogues end in an EditorError
 * with a readable message.
 */
#include <gtest/gtest.h>

#include "EditorFiles.h"
#include "data/Json.h"
#include "editor/EditorError.h"
#include "editor/LevelDocument.h"
#include "editor/LevelEdits.h"
#include "support/ToolRunner.h"

namespace huefall {
namespace {

using test::CatalogueCopy;
using test::ReadAll;

Json CatalogueJson(const std::filesystem::path& file) { return Json::parse(ReadAll(file)); }

TEST(EditorRoundTrip, AMoveChangesThatObjectOnlyAndItsUndoGivesTheFileBack) {
    CatalogueCopy copy;
    const std::string original = ReadAll(copy.file());
    const LevelId slot{0, 3};
    LevelDocument document(*CatalogueFile::Find(CatalogueFile::Load(copy.file()), slot), slot, copy.file());

    LevelEdits::Move(document, LevelPart::Objects, 2, 1.25f, -2.5f);
    document.Save();

    Json before = Json::parse(original);
    Json after = CatalogueJson(copy.file());
    Json& movedBefore = before["EpisodeList"][0]["LevelList"][3]["GameLayout"]["NonBoosters"][2];
    Json& movedAfter = after["EpisodeList"][0]["LevelList"][3]["GameLayout"]["NonBoosters"][2];
    EXPECT_EQ(movedAfter["NonBoosterProperties"]["positonX"], "1.25");
    EXPECT_EQ(movedAfter["NonBoosterProperties"]["positonY"], "-2.5");
    // The position is stored twice, as text in the properties and as a number beside them, and a
    // move must update both.
    EXPECT_EQ(movedAfter["XPosition"], 1.25);
    // With the moved entry blanked on both sides, comparing the two whole catalogues shows any
    // other difference.
    movedBefore = nullptr;
    movedAfter = nullptr;
    EXPECT_EQ(before, after) << "only the moved object may differ";

    // The records tool's writer leaves the saved file as it is.
    const std::string saved = ReadAll(copy.file());
    // The tool rewrites the file in place, so equal bytes afterwards mean that the editor and the
    // tool format a catalogue alike.
    const test::ToolRun format = test::RunTool("huefall-records", {"format", "catalogue", copy.file().string()}, "", copy.dir());
    ASSERT_EQ(format.status, 0) << format.err;
    EXPECT_EQ(ReadAll(copy.file()), saved);

    // One undo takes back the whole move, both coordinates together. The file changes only with
    // the Save that follows.
    ASSERT_TRUE(document.Undo());
    document.Save();
    EXPECT_EQ(ReadAll(copy.file()), original);
}

TEST(EditorRoundTrip, SavingAnUnchangedLevelKeepsTheFileByteForByte) {
    CatalogueCopy copy;
    const std::string original = ReadAll(copy.file());
    const LevelId slot{0, 7};
    // Nothing is edited, so any difference would come from reading and writing alone.
    LevelDocument(*CatalogueFile::Find(CatalogueFile::Load(copy.file()), slot), slot, copy.file()).Save();
    EXPECT_EQ(ReadAll(copy.file()), original);
}

TEST(EditorRoundTrip, NewInACatalogueWithEveryLevelAuthoredIsASentence) {
    CatalogueCopy copy;
    const GameDataModel catalogue = CatalogueFile::Load(copy.file());
    try {
        (void)CatalogueFile::FirstOpenSlot(catalogue);
        ADD_FAILURE() << "every packed level has a layout";
    } catch (const EditorError& e) {
        EXPECT_STREQ(e.what(), "Every level of the catalogue has a layout already: open one with --edit E:L.");
    }
}

TEST(EditorRoundTrip, ANewLevelGoesToTheFirstLevelWithoutLayout) {
    CatalogueCopy copy;
    GameDataModel catalogue = CatalogueFile::Load(copy.file());
    // Every packed level is authored: a catalogue where one is not yet.
    catalogue.EpisodeList->at(2)->LevelList->at(7)->GameLayout->NonBoosters->clear();
    // The layout was emptied in memory only; the file still holds the authored one until Save
    // replaces it.
    const LevelId slot = CatalogueFile::FirstOpenSlot(catalogue);
    EXPECT_EQ(slot, (LevelId{2, 7}));
    const Level& open = *CatalogueFile::Find(catalogue, slot);
    EXPECT_FALSE(open.GameLayout && open.GameLayout->NonBoosters && !open.GameLayout->NonBoosters->empty());
    // Slot 2:7 is the first open one only if levels 0 to 6 of that episode have layouts, which
    // this loop confirms.
    for (int l = 0; l < slot.level; ++l) {
        const Level& before = *CatalogueFile::Find(catalogue, {slot.episode, l});
        EXPECT_TRUE(before.GameLayout && before.GameLayout->NonBoosters && !before.GameLayout->NonBoosters->empty());
    }

    LevelDocument document(open, slot, copy.file());
    LevelEdits::PlaceObject(document, 11, 0, -3);
    LevelEdits::PlaceSpawner(document, 0, 3, 1);
    LevelEdits::SetLevelField(document, "BucketCount", 1);
    // One object, one spawner and a bucket count are enough for the document to report no problem.
    EXPECT_EQ(document.Problem(), std::nullopt);
    document.Save();
    // The level is copied because the catalogue it is found in is a temporary that ends with this
    // statement.
    const auto saved = *CatalogueFile::Find(CatalogueFile::Load(copy.file()), slot);
    ASSERT_TRUE(saved.GameLayout && saved.GameLayout->NonBoosters);
    EXPECT_EQ(saved.GameLayout->NonBoosters->size(), 1u);
    EXPECT_EQ(saved.BucketCount, 1);
    // The slot keeps its identity: filling the layout must not give the level a new id.
    EXPECT_EQ(saved.LevelUniqueId, open.LevelUniqueId);
}

TEST(EditorRoundTrip, AnUnreadableCatalogueIsASentence) {
    CatalogueCopy copy;
    {
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the catalogue is loaded.
        std::ofstream(copy.file(), std::ios::trunc) << "{ not json";
    }
    try {
        CatalogueFile::Load(copy.file());
        FAIL() << "a broken catalogue was read";
    } catch (const EditorError& e) {
        EXPECT_NE(std::string(e.what()).find("is not a level catalogue"), std::string::npos) << e.what();
    }
    EXPECT_THROW(CatalogueFile::Load(copy.dir() / "missing.json"), EditorError);
    {
        // This is valid JSON, so it gets past the parser and is refused for its null episode, with
        // the position in the message.
        std::ofstream(copy.file(), std::ios::trunc) << R"({"EpisodeList": [null]})";
    }
    try {
        CatalogueFile::Load(copy.file());
        FAIL() << "a catalogue the game refuses was read";
    } catch (const EditorError& e) {
        EXPECT_NE(std::string(e.what()).find("episode 0 is missing"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace huefall
