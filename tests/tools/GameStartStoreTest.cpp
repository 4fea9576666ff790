// The game's start-up with preferences it cannot use as they are: a damaged file is set aside and
// the player told; a file of another shape is an error that names it.
#include <gtest/gtest.h>

#include "support/SqliteFile.h"
#include "tools/RecordsToolFixture.h"

namespace huefall {
namespace {

using test::ReadFile;
using test::ToolRun;

// Starts the real game as a child process on a data dir that each test has prepared, and judges it
// by exit status, output and the files it leaves. A test closes the store, spoils or replaces the
// file on disk, keeps its bytes and runs the game with --report. Damage must lead to a copy set
// aside unchanged and an empty new store; a readable file with another table must stay in place
// and end the run with status 1.
class GameStartStoreTest : public test::RecordsToolFixture {
protected:
    // The game with --report: it opens the store, reports what start-up loaded and ends.
    ToolRun StartGame() { return Run({"../huefall", "--report", "--data-dir", DataDir().string()}, "", {}); }
    // The first element is the program and is taken off the list, so args must not be empty.
    // Declaring Run here hides any Run of the base class.
    ToolRun Run(std::vector<std::string> args, const std::string& input, const std::map<std::string, std::string>& env) {
        const std::string program = args.front();
        args.erase(args.begin());
        return test::RunTool(program, args, input, dir_ / "run", env);
    }
    std::vector<std::filesystem::path> SetAside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            if (entry.path().filename().string().rfind("prefs.sqlite3.damaged.", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }
};

TEST_F(GameStartStoreTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    struct Case { std::string name; std::function<void(const std::filesystem::path&)> damage; std::string problem; };
    const Case cases[] = {
        {"a damaged page", [](const std::filesystem::path& f) { engine::test::DamagePrefsPage(f); }, "is damaged: "},
        {"not a database", [](const std::filesystem::path& f) { test::WriteFile(f, std::string(5000, 'j')); },
         "file is not a database"},
    };
    for (const auto& c : cases) {
        // Each case needs an empty folder, or the copy set aside by the case before would be
        // counted as well.
        std::filesystem::remove_all(DataDir());
        UseDataDir(DataDir());
        engine::Prefs::SetInt("TotalLineDrawn", 3);
        // The connection must be gone before the file is spoiled, so that nothing still held in it
        // is written over the damage.
        LetGo();
        c.damage(PrefsFile());
        const std::string damaged = ReadFile(PrefsFile());
        ToolRun run = StartGame();
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Your saved progress in " + DataDir().string() +
                               " was damaged and could not be read, so it was kept as prefs.sqlite3.damaged."),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.out.find("Catalogue (packed defaults)"), std::string::npos) << run.out;
        auto aside = SetAside();
        // An ASSERT, because front() on an empty list below would be undefined.
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_TRUE(ReadFile(aside.front()) == damaged) << c.name << ": the damaged file was changed";
        // TotalLineDrawn was stored before the damage, so a count of 0 shows that the new store
        // took nothing over from the old one.
        EXPECT_EQ(engine::test::SqliteFile(PrefsFile()).Scalar("SELECT count(*) FROM prefs"), "0") << c.name;
        EXPECT_EQ(StartGame().err, "") << "the fresh store is sound";
    }
}

TEST_F(GameStartStoreTest, AStoreOfAnotherShapeIsAnErrorAndStaysAsItWas) {
    LetGo();
    std::filesystem::remove(PrefsFile());
    engine::test::SqliteFile(PrefsFile()).Exec("CREATE TABLE prefs(name TEXT PRIMARY KEY, data)");
    const std::string before = ReadFile(PrefsFile());
    ToolRun run = StartGame();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "The preferences table in " + PrefsFile().string() +
                           " has another shape (name, data) than prefs(key TEXT PRIMARY KEY, kind, value)."
                           " Choose another place with --data-dir.\n");
    EXPECT_TRUE(ReadFile(PrefsFile()) == before) << "the file was changed";
    // A wrong table is not treated as damage, so no copy may appear.
    EXPECT_TRUE(SetAside().empty());
}

}  // namespace
}  // namespace huefall
