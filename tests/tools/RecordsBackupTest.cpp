// Export and import as a backup of a whole data dir, and the tool on stores it must not change,
// cannot read or cannot write.
#include <cstdlib>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "data/DataLoadSaveManager.h"
#include "data/GameDataModel.h"
#include "data/UserDataModel.h"
#include "engine/DataDirLock.h"
#include "support/SqliteFile.h"
#include "tools/RecordsToolFixture.h"

namespace huefall {
namespace {

using engine::PrefValue;
using engine::test::SqliteFile;
using test::ReadFile;
using test::ToolRun;
using test::WriteFile;

// Drives huefall-records on whole data dirs: a store filled through the game's own classes is
// exported, imported elsewhere and compared, and stores or backups that are wrong in some way must
// be refused without a trace. The tests share one pattern: prepare a folder or a raw SQLite file,
// run the tool as a child process, then check its status, its message and what is on disk. Prefs
// is one global store, so a test switches it with UseDataDir to look into another data dir, and
// calls LetGo before it touches the file behind it. An import is all or nothing, which is why many
// tests check that the target file is absent or unchanged.
constexpr const char* kCatalogueKey = "GameObjectState.json";
constexpr const char* kProfileKey = "UserDataModelState.json";
// One episode with one level, because an import refuses a catalogue without episodes or an episode
// without levels.
const std::string kCatalogue = R"({"EpisodeList":[{"EpisodeNumber":0,"LevelList":[{"LevelNumber":0,"LevelStatus":1}]}]})";

// Every file of a folder by name, with its content.
std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
    // Keyed by name, so two folders compare equal whatever order the directory iterator lists them
    // in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
}

class RecordsBackupTest : public test::RecordsToolFixture {
protected:
    // What a played data dir holds: records, markers of both kinds, a damaged copy set aside.
    void FillLikeAPlayedGame() {
        UserDataModel profile;
        profile.UserNickName = "Asha";
        profile.GoldCoins = 340;
        // Saved through the game's own manager, so the export has to read records in the form the
        // game really stores.
        DataLoadSaveManager<UserDataModel>().SaveJsonGameDataObject(profile, kProfileKey);
        const auto catalogue = Json::parse(kCatalogue).get<GameDataModel>();
        DataLoadSaveManager<GameDataModel>().SaveJsonGameDataObject(catalogue, kCatalogueKey);
        engine::Prefs::SetString("UserWonLevel_0_3", "UserWonLevel_");
        engine::Prefs::SetInt("tolkstartThisLevel_0_3", 4);
        engine::Prefs::SetInt("Episode_0", 1);
        engine::Prefs::SetString("returning_user_afterDays", "12/24/2026 10:00:00");
        engine::Prefs::SetString("URL_PREFIX", "");
        // The name contains that of a record, but the value is no readable record. Export and
        // import must carry it as plain text instead of trying to open it.
        engine::Prefs::SetString("GameUserState.json.damaged.20261223T100000Z", "not Base64 at all");
        engine::Prefs::SetInt("SomeOtherNumber", -5);
    }
    std::filesystem::path Other() const { return dir_ / "other"; }
    // Goes to a data dir other than the fixture's, and the tests do not create it first, so the
    // import has to make it.
    ToolRun ImportInto(const std::filesystem::path& dataDir, const std::filesystem::path& from) {
        return Run({"--data-dir", dataDir.string(), "import", from.string()});
    }
};

TEST_F(RecordsBackupTest, ExportImportExportGivesTheSameDataBack) {
    FillLikeAPlayedGame();
    ToolRun first = RunOnData({"export", (dir_ / "first").string()});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    ToolRun imported = ImportInto(Other(), dir_ / "first");
    ASSERT_EQ(imported.status, 0) << imported.err;
    ToolRun second = Run({"--data-dir", Other().string(), "export", (dir_ / "second").string()});
    ASSERT_EQ(second.status, 0) << second.err;
    // Equal exports alone would not reveal a value that both of them dropped, so the stores
    // themselves are compared next.
    EXPECT_EQ(Files(dir_ / "first"), Files(dir_ / "second"));

    // Value for value and kind for kind, in the other data dir as in the first.
    auto original = engine::Prefs::Backend().Keys();
    // The values must be copied out before UseDataDir, because afterwards Prefs answers from the
    // other data dir.
    std::map<std::string, PrefValue> before;
    for (const auto& key : original) before[key] = *engine::Prefs::Get(key);
    UseDataDir(Other());
    EXPECT_EQ(engine::Prefs::Backend().Keys(), original);
    for (const auto& [key, value] : before) {
        auto now = engine::Prefs::Get(key);
        ASSERT_TRUE(now.has_value()) << key;
        // Kind and number are compared for every key; texts are checked below on chosen keys.
        EXPECT_EQ(now->kind, value.kind) << key;
        EXPECT_EQ(now->number, value.number) << key;
    }
    EXPECT_EQ(engine::Prefs::GetString("UserWonLevel_0_3"), "UserWonLevel_");
    EXPECT_EQ(engine::Prefs::GetString("GameUserState.json.damaged.20261223T100000Z"), "not Base64 at all");
    // Loading through the manager proves that the imported profile is a record the game can open,
    // not just a row with the right key.
    auto profile = DataLoadSaveManager<UserDataModel>().Load(kProfileKey);
    ASSERT_NE(profile.record, nullptr) << profile.error;
    EXPECT_EQ(profile.record->GoldCoins, 340);
}

TEST_F(RecordsBackupTest, AFileNamedAfterAPlainKeyIsImportedAsAValueOfItsKind) {
    const auto in = dir_ / "in";
    // The line break at the end, as an editor leaves it, must not keep "12" from being read as the
    // number 12.
    WriteFile(in / "TotalLineDrawn", "12\n");
    WriteFile(in / "UserWonLevel_0_3", "UserWonLevel_");
    WriteFile(in / "tolkstartThisLevel_1_2", "3");
    ToolRun run = ImportInto(Other(), in);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "imported 3 plain values\n");
    UseDataDir(Other());
    struct Expected { const char* key; PrefValue::Kind kind; int number; const char* text; };
    for (const Expected& e : {Expected{"TotalLineDrawn", PrefValue::Kind::Int, 12, ""},
                              Expected{"UserWonLevel_0_3", PrefValue::Kind::Text, 0, "UserWonLevel_"},
                              Expected{"tolkstartThisLevel_1_2", PrefValue::Kind::Int, 3, ""}}) {
        auto value = engine::Prefs::Get(e.key);
        ASSERT_TRUE(value.has_value()) << e.key;
        EXPECT_EQ(value->kind, e.kind) << e.key;
        EXPECT_EQ(value->number, e.number) << e.key;
        EXPECT_EQ(value->text, e.text) << e.key;
    }
}

TEST_F(RecordsBackupTest, ImportRefusesWhatTheGameCouldNotPlayAndWritesNothing) {
    struct Case { std::string file; std::string text; std::string reason; };
    // The number 4294967296 is 2^32 and would turn into 0 if it were cut to 32 bits, so it has to
    // be refused. In the last case UserWonLevel_0_0 comes from plain-values.json and also from the
    // file of that name written in the loop, hence "given twice"; the damaged key beside it is
    // allowed there, unlike the real record name in the case before.
    const Case cases[] = {
        {kCatalogueKey, "{}", "holds none of the members of GameDataModel"},
        {kCatalogueKey, R"({"EpisodeList":[]})", "a catalogue without episodes"},
        {kCatalogueKey, R"({"EpisodeList":[{"EpisodeNumber":0,"LevelList":[]}]})", "episode 0 of the catalogue has no levels"},
        {kCatalogueKey, R"({"EpisodeList":[null]})", "episode 0 of the catalogue is null"},
        {kCatalogueKey, R"({"EpisodeList":[{"LevelList":[{"LevelNumber":0},null]}]})",
         "level 1 of episode 0 of the catalogue is null"},
        {kProfileKey, "{}", "holds none of the members of UserDataModel"},
        {"TotalLineDrawn", "twelve", "the game keeps a whole number under this key"},
        {"Episode_2", "", "the game keeps a whole number under this key"},
        {"plain-values.json", "[1]", "not a JSON object of keys and values"},
        {"plain-values.json", R"({"a": true})", "\"a\" is neither text nor a whole number of 32 bits"},
        {"plain-values.json", R"({"a": 1.5})", "\"a\" is neither text nor a whole number of 32 bits"},
        {"plain-values.json", R"({"a": 4294967296})", "\"a\" is neither text nor a whole number of 32 bits"},
        {"plain-values.json", R"({"UserDataModelState.json": "x"})", "is a record, which has a file of its own"},
        {"plain-values.json", R"({"GameUserState.json.damaged.1": "x", "a": 1, "UserWonLevel_0_0": "w"})", "given twice"},
    };
    for (const auto& c : cases) {
        // The pointer difference is the case's index, which gives each case a folder of its own:
        // in-0, in-1 and so on.
        const auto in = dir_ / ("in-" + std::to_string(&c - cases));
        // Without valid files in the same folder, a tool that skips the bad file and imports the
        // rest would pass unnoticed.
        WriteFile(in / "GameUserState.json", R"({"UserGoldCoins":5})");  // a good file beside the bad one
        WriteFile(in / "UserWonLevel_0_0", "UserWonLevel_");
        WriteFile(in / c.file, c.text);
        const auto target = dir_ / "target";
        ToolRun run = ImportInto(target, in);
        EXPECT_EQ(run.status, 1) << c.file << " " << c.text;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // The count covers the bad file alone; the good ones beside it are not reported as
        // failing.
        EXPECT_NE(run.err.find("huefall-records: nothing was imported: 1 file in"), std::string::npos) << run.err;
        // All cases share this target, so a store written by one wrongly accepted import would
        // also fail the cases after it.
        EXPECT_FALSE(std::filesystem::exists(target / "prefs.sqlite3")) << c.file << " " << c.text;
    }
}

// The packed catalogue with one value of its first level changed as a forger would.
std::string ForgedCatalogue(const std::function<void(Json& level)>& forge) {
    // HUEFALL_ASSETS must be set in the environment of the test: getenv returns null otherwise,
    // and a path cannot be built from null.
    Json catalogue = Json::parse(ReadFile(std::filesystem::path(std::getenv("HUEFALL_ASSETS")) / "DefaultGameState.json"));
    forge(catalogue["EpisodeList"][0]["LevelList"][0]);
    return catalogue.dump();
}

// What the game would load and then be stuck with, or reset: refused with the reason, as a
// share code of the same level is.
TEST_F(RecordsBackupTest, ImportRefusesLevelsThatCouldNeverBeWonAndRecordsTheGameWouldReset) {
    struct Case {
        std::string file;
        std::string text;
        std::string reason;
    };
    // The explicit Json& matters: with a deduced return type the lambda would return a copy, and
    // the forged value would never reach the catalogue.
    auto object = [](Json& level) -> Json& { return level["GameLayout"]["NonBoosters"][0]["NonBoosterProperties"]; };
    // 50000 nested arrays against a limit of 64, so the tool has to turn the text down by its
    // depth and still end with an ordinary error.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Each forgery changes a single value of a level that is otherwise playable, so the reason can
    // only come from that value. Messages count objects and spawners from 1, so index 0 is "Object
    // 1". Member names such as positonX must be spelled as the data has them, since the JSON
    // operator[] would add a new member for any other spelling and leave the level as it was.
    const Case cases[] = {
        {kCatalogueKey, ForgedCatalogue([](Json& l) { l["BucketCount"] = -3; }),
         "level 0:0 of the catalogue cannot be played: The level must ask for at least one bucket (BucketCount is -3)."},
        {kCatalogueKey, ForgedCatalogue([](Json& l) { l["BucketCount"] = 5; }), "asks for 5 buckets but places 1"},
        {kCatalogueKey, ForgedCatalogue([&](Json& l) { object(l)["positonX"] = "1e30"; }), "Object 1 lies outside the play area"},
        {kCatalogueKey, ForgedCatalogue([&](Json& l) { object(l)["type"] = "9999"; }),
         "Object 1 has \"type\" = \"9999\"; it must be a whole number from 0 to"},
        {kCatalogueKey, ForgedCatalogue([](Json& l) { l["Boosters"]["Shields"] = 2000000000; }),
         "The level's allowance of Shields is 2000000000; it must be from 0 to 999."},
        {kCatalogueKey, ForgedCatalogue([](Json& l) { l["ItemsList"]["Spawnee"][0]["SpawnItemProperties"]["spawneeYpos"] = "1000000000"; }),
         "Spawner 1 has \"spawneeYpos\" = \"1000000000\"; it must be a whole number from -100 to 100."},
        {kProfileKey, R"({"UserNickName":)" + deep + "}", "the record nests more than 64 levels deep"},
        {kCatalogueKey, R"({"EpisodeList":)" + deep + "}", "the record nests more than 64 levels deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto in = dir_ / ("forged-" + std::to_string(&c - cases));
        WriteFile(in / c.file, c.text);
        const auto target = dir_ / "target";
        ToolRun run = ImportInto(target, in);
        EXPECT_EQ(run.status, 1);
        // The message is cut to 400 characters because the nested input is 100000 brackets long
        // and could flood the test log.
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err.substr(0, 400);
        EXPECT_NE(run.err.find("huefall-records: nothing was imported: 1 file in"), std::string::npos) << run.err.substr(0, 400);
        EXPECT_FALSE(std::filesystem::exists(target / "prefs.sqlite3"));
    }
    // The packed catalogue itself goes in.
    WriteFile(dir_ / "packed" / kCatalogueKey, ForgedCatalogue([](Json&) {}));
    // The control for the cases above: the same catalogue, parsed and written out again without a
    // forgery, is accepted, so the refusals were due to the changed values.
    EXPECT_EQ(ImportInto(dir_ / "target", dir_ / "packed").status, 0);
}

// The game holds the data dir's lock while it runs; an import then would be overwritten by its
// next save, or overwrite it.
TEST_F(RecordsBackupTest, ImportIntoTheDirOfARunningGameIsRefusedAndReadingGoesOn) {
    FillLikeAPlayedGame();
    // The test's own connection is closed so that the bytes read below are the whole store and
    // nothing in this process writes to it later.
    LetGo();
    WriteFile(dir_ / "in" / "UserWonLevel_0_9", "UserWonLevel_");
    const std::string before = ReadFile(PrefsFile());
    {
        // Stands in for the running game. The lock lives until the end of this block, which is
        // what lets the import after it succeed.
        const engine::DataDirLock game(DataDir());
        // If the lock were not held, the refusal below would say nothing about a running game, so
        // the test stops here.
        ASSERT_EQ(game.state(), engine::DataDirLock::State::Held);
        ToolRun refused = RunOnData({"import", (dir_ / "in").string()});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "huefall-records: the game is running with the data dir " + DataDir().string() +
                                   "; quit it first, then try again\n");
        EXPECT_TRUE(ReadFile(PrefsFile()) == before) << "the refused import changed the file";
        EXPECT_EQ(RunOnData({"list"}).status, 0) << "reading needs no lock";
    }
    // The same command that was refused above; only the lock has gone.
    ToolRun imported = RunOnData({"import", (dir_ / "in").string()});
    EXPECT_EQ(imported.status, 0) << imported.err;
}

TEST_F(RecordsBackupTest, ReadingCommandsLeaveTheFileByteForByte) {
    LetGo();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    {
        // The block closes this connection before the file's bytes are taken for comparison.
        SqliteFile raw(PrefsFile());
        // Keeps the file out of write-ahead logging. A tool that switched the mode on opening
        // would change the file's header and could leave a -wal file, and the checks below look
        // for both.
        raw.Exec("PRAGMA journal_mode=DELETE");
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
        raw.Exec("INSERT INTO prefs VALUES('TotalLineDrawn', 'int', 12), ('URL_PREFIX', 'text', 'x')");
    }
    const std::string before = ReadFile(PrefsFile());
    // The first element names its type so that the loop's list can be deduced; the others are
    // converted to it.
    for (std::vector<std::string> args : {std::vector<std::string>{"list"}, {"show", "URL_PREFIX"},
                                          {"export", (dir_ / "out").string()}}) {
        ToolRun run = RunOnData(args);
        EXPECT_EQ(run.status, args[0] == "show" ? 1 : 0) << args[0] << ": " << run.err;  // plain text is no record
        EXPECT_TRUE(ReadFile(PrefsFile()) == before) << args[0] << " changed the file";
        EXPECT_FALSE(std::filesystem::exists(DataDir() / "prefs.sqlite3-wal")) << args[0];
    }

    // SQLite accepts a file of zero bytes as an empty database, so opening it succeeds and the
    // tool has to notice the missing table itself.
    std::ofstream(PrefsFile(), std::ios::trunc).close();
    ToolRun empty = RunOnData({"list"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "huefall-records: The file " + PrefsFile().string() + " holds no preferences table.\n");
    EXPECT_EQ(std::filesystem::file_size(PrefsFile()), 0u) << "an empty file was made a database";
}

TEST_F(RecordsBackupTest, RowsWithoutAKeyAreSkippedWithAWarning) {
    FillLikeAPlayedGame();
    // SQLite lets a TEXT PRIMARY KEY be NULL, so such a row can really exist in a file. It is
    // added with raw SQL under the other rows.
    SqliteFile(PrefsFile()).Exec("INSERT INTO prefs(key, kind, value) VALUES(NULL, 'text', 'lost')");
    const std::string warning = "huefall-records: skipped 1 row without a key, which nothing can read\n";
    ToolRun list = RunOnData({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    // The warning must be the whole of the error output, and the status stays 0: one unreadable
    // row does not make the command fail.
    EXPECT_EQ(list.err, warning);
    // A listed line starts with the key and its kind, separated by tabs; finding the profile shows
    // that the rows with keys are still listed.
    EXPECT_NE(list.out.find(std::string(kProfileKey) + "\ttext\t"), std::string::npos) << list.out;
    ToolRun exported = RunOnData({"export", (dir_ / "out").string()});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, warning);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / kProfileKey));
    EXPECT_NE(ReadFile(dir_ / "out" / "plain-values.json").find("\"Episode_0\": 1"), std::string::npos);
}

TEST_F(RecordsBackupTest, ADamagedStoreIsAnErrorForEveryCommandAndImportLeavesItAlone) {
    FillLikeAPlayedGame();
    LetGo();
    // Comes after LetGo, so that closing the store cannot write over the damaged page.
    engine::test::DamagePrefsPage(PrefsFile());
    const std::string damaged = ReadFile(PrefsFile());
    for (std::vector<std::string> args : {std::vector<std::string>{"list"}, {"show", kProfileKey},
                                          {"export", (dir_ / "out").string()}}) {
        ToolRun run = RunOnData(args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_NE(run.err.find("cannot be read: database disk image is malformed"), std::string::npos) << run.err;
    }
    WriteFile(dir_ / "in" / "TotalLineDrawn", "1");
    ToolRun imported = RunOnData({"import", (dir_ / "in").string()});
    EXPECT_EQ(imported.status, 1);
    // An import reports damage in other words than the reading commands do, but it must name the
    // file too.
    EXPECT_NE(imported.err.find(PrefsFile().string() + " is damaged"), std::string::npos) << imported.err;
    // Unlike the game at start-up, the tool does not set a damaged file aside; it stays where it
    // is, byte for byte.
    EXPECT_TRUE(ReadFile(PrefsFile()) == damaged) << "import changed the damaged file";
}

TEST_F(RecordsBackupTest, AWriteTheStoreRefusesImportsNothingAndExitsOne) {
    LetGo();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    // The CHECK makes SQLite itself reject the text 'refused', so the write fails inside the
    // store, after the backup has passed the tool's own checks.
    SqliteFile(PrefsFile())
        .Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value CHECK(value <> 'refused'))");
    WriteFile(dir_ / "in" / "GameUserState.json", R"({"UserGoldCoins":5})");
    // The value a is acceptable and b is not, so together with the record beside them this shows
    // whether a partial write is undone.
    WriteFile(dir_ / "in" / "plain-values.json", R"({"a": 1, "b": "refused"})");
    ToolRun run = RunOnData({"import", (dir_ / "in").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("huefall-records: nothing was imported: the preferences refused the write (cannot store b: "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
    // Zero rows means that neither the record nor a stayed behind when b was rejected.
    EXPECT_EQ(SqliteFile(PrefsFile()).Scalar("SELECT count(*) FROM prefs"), "0");

    // Made under another name and then moved over the old file, because that one already has a
    // table called prefs.
    SqliteFile(dir_ / "shape.sqlite3").Exec("CREATE TABLE prefs(k, v)");
    std::filesystem::rename(dir_ / "shape.sqlite3", PrefsFile());
    // Reading and importing must both notice the foreign columns, which the message lists as they
    // stand in the file.
    for (std::vector<std::string> args : {std::vector<std::string>{"list"}, {"import", (dir_ / "in").string()}}) {
        ToolRun shape = RunOnData(args);
        EXPECT_EQ(shape.status, 1) << args[0];
        EXPECT_NE(shape.err.find("has another shape (k, v)"), std::string::npos) << shape.err;
    }
}

}  // namespace
}  // namespace huefall
