/*
 * Runs huefall-records as a child process and checks its exit status, both output streams and the
 * files it leaves. Each test starts from a store seeded by the game's own save code with two
 * encrypted records and one plain integer, so the tool is held to what the game writes. Expected
 * text is mostly computed from the same objects rather than typed in. Across the tests, status 0
 * means success, 1 means data that could not be used and 2 means a wrong command line.
 */
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "data/DataEncryptDecrypt.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameDataModel.h"
#include "data/crypto/Base64.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SqlitePrefs.h"
#include "tools/RecordsToolFixture.h"

namespace huefall {
namespace {

using test::ReadFile;
using test::ToolRun;

constexpr const char* kProfileKey = "UserDataModelState.json";
constexpr const char* kFlagsKey = "tolkEighteenteenUpdates.json";
// The phrase in use when none is given: what `encrypt` prints without the option has to open with
// it. It is also searched for in error output, where it must not appear.
constexpr const char* kPass = "mola48613577riun";

// A data dir filled through the game's own store, and the tool run against it.
class RecordsToolTest : public test::RecordsToolFixture {
protected:
    // The base SetUp has to come first, because it clears the settings and installs the backend
    // that the saves below write to.
    void SetUp() override {
        RecordsToolFixture::SetUp();
        // Multi-byte UTF-8, so a step that mangles text outside ASCII shows up in the comparisons.
        profile_.UserNickName = "\xe0\xa4\x85\xe0\xa4\xa8\xe0\xa5\x81";
        profile_.GoldCoins = 250;
        profile_.Rank = 3;
        flags_.IsNewUpdateAvailable = true;
        DataLoadSaveManager<UserDataModel>().SaveJsonGameDataObject(profile_, kProfileKey);
        DataLoadSaveManager<UserUpdation>().SaveJsonGameDataObject(flags_, kFlagsKey);
        // Stored as a number without encryption, so `list` gives it kind int and no size, `show`
        // refuses it and `export` puts it in plain-values.json.
        engine::Prefs::SetInt("TotalLineDrawn", 12);
    }

    // Kept as the expected values. A change made to them in a test reaches the store only after
    // another save.
    UserDataModel profile_;
    UserUpdation flags_;
};

TEST_F(RecordsToolTest, HelpNamesEveryCommandAndOption) {
    ToolRun run = Run({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"Usage: huefall-records", "list", "show KEY", "decrypt", "encrypt", "export DIR",
                             "import DIR", "format KIND FILE", "--data-dir", "--pass-phrase", "HUEFALL_PASS_PHRASE"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST_F(RecordsToolTest, ListGivesKeysKindsAndSizes) {
    ToolRun run = RunOnData({"list"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string expected = "TotalLineDrawn\tint\t-\n";
    // Keys come in byte order, capitals before small letters: T, U, then t. The size is that of
    // the stored encrypted text, not of the JSON inside it.
    for (const char* key : {kProfileKey, kFlagsKey}) {
        expected += std::string(key) + "\ttext\t" + std::to_string(engine::Prefs::GetString(key).size()) + " bytes\n";
    }
    EXPECT_EQ(run.out, expected);
}

TEST_F(RecordsToolTest, ShowPrintsTheRecordIndented) {
    ToolRun run = RunOnData({"show", kProfileKey});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Json(profile_).dump(2) + "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(RecordsToolTest, PassPhraseFromTheEnvironmentOrTheOption) {
    // Settings live in this process only, so the child has to get the phrase by environment or
    // option. Just the flags record is saved again; the profile stays under the default phrase.
    engine::Settings::Set("store.passPhrase", "site phrase");
    DataLoadSaveManager<UserUpdation>().SaveJsonGameDataObject(flags_, kFlagsKey);
    std::vector<std::string> show = {"--data-dir", DataDir().string(), "show", kFlagsKey};
    EXPECT_EQ(Run(show, "", {{"HUEFALL_PASS_PHRASE", "site phrase"}}).out, Json(flags_).dump(2) + "\n");
    std::vector<std::string> withOption = show;
    // Options go in front of the command here, as --data-dir does.
    withOption.insert(withOption.begin(), {"--pass-phrase", "site phrase"});
    EXPECT_EQ(Run(withOption).status, 0);
    ToolRun wrong = Run(show);  // the default phrase does not open it
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "huefall-records: " + std::string(kFlagsKey) + ": wrong pass phrase or damaged data\n");
}

TEST_F(RecordsToolTest, EncryptAndDecryptAreInverse) {
    // The trailing newline belongs to the plaintext and must survive the round trip; the tool may
    // neither drop it nor add another when decrypting.
    const std::string plain = "{\"UserNickName\":\"\xe0\xa4\x85\"}\n";
    ToolRun sealed = Run({"encrypt"}, plain);
    ASSERT_EQ(sealed.status, 0) << sealed.err;
    ASSERT_EQ(sealed.out.back(), '\n');
    // `encrypt` ends its Base64 with a newline of its own, which is cut off before the game's
    // decryption gets the value. `decrypt` below takes the output with that newline still on.
    EXPECT_EQ(DataEncryptDecrypt::DecryptData(sealed.out.substr(0, sealed.out.size() - 1), kPass), plain);
    ToolRun opened = Run({"decrypt"}, sealed.out);
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, plain);
    // Sealing the same text twice must give different output, so a test cannot compare ciphertext
    // with a fixed string.
    EXPECT_NE(Run({"encrypt"}, plain).out, sealed.out);
}

TEST_F(RecordsToolTest, DecryptOpensAKnownValueWithAnotherPhrase) {
    // A fixed ciphertext pins the stored format. A round trip alone would still pass if encryption
    // and decryption changed together, leaving existing records unreadable. The CR LF added below
    // must be ignored.
    const std::string stored = "W4BGZk+uuPsjLxLWz6n9k7t6qcEm1/JGP5S69UaI7M/nkzNfA1jjJDb0MakixvyqTfymQim/0WXCttbvW6NDztE7YN1Y"
                               "ENDzhyyk2Ia52wcl7eE1YrQdOHL/hwOenljc";
    ToolRun run = Run({"--pass-phrase", "another pass phrase", "decrypt"}, stored + "\r\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"Rank\":3,\"UserGamePoints\":40}");
}

TEST_F(RecordsToolTest, ExportThenImportCarriesEveryRecordToAnotherDataDir) {
    ToolRun exported = RunOnData({"export", (dir_ / "out").string()});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    // Exported records have no final newline, unlike the output of `show`; plain-values.json does
    // end with one.
    EXPECT_EQ(ReadFile(dir_ / "out" / kProfileKey), Json(profile_).dump(2));
    EXPECT_EQ(ReadFile(dir_ / "out" / kFlagsKey), Json(flags_).dump(2));
    EXPECT_EQ(ReadFile(dir_ / "out" / "plain-values.json"), "{\n  \"TotalLineDrawn\": 12\n}\n");

    // This directory does not exist yet, so the import has to create the store itself.
    auto other = dir_ / "other";
    ToolRun imported = Run({"--data-dir", other.string(), "import", (dir_ / "out").string()});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out,
              "imported " + std::string(kProfileKey) + "\nimported " + kFlagsKey + "\nimported 1 plain value\n");
    // Without this switch the checks below would read the source store and pass whatever the
    // import did.
    UseDataDir(other);
    auto profile = DataLoadSaveManager<UserDataModel>().LoadJsonGameDataObject(kProfileKey);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(Json(*profile), Json(profile_));
    // The default of -1 tells a missing value from the imported 12.
    EXPECT_EQ(engine::Prefs::GetInt("TotalLineDrawn", -1), 12);
    EXPECT_EQ(engine::Prefs::Backend().Keys(), (std::vector<std::string>{"TotalLineDrawn", kProfileKey, kFlagsKey}));
}

TEST_F(RecordsToolTest, ImportChecksEveryFileBeforeWritingAny) {
    struct Case { std::string file; std::string text; std::string reason; };
    // The first three fail on the file name alone, since their content is valid JSON. The last two
    // are valid JSON too, but their keys select a record type that the content does not fit.
    const Case cases[] = {
        {"bad name.json", "{}", "not a plain key name"},
        {".hidden", "{}", "not a plain key name"},
        {"UserDataModelState.json~", "{}", "not a plain key name"},
        {"notes.json", "{\"a\":", "not JSON: "},
        {"latin1.json", "{\"a\":\"\xe9\"}", "not UTF-8 text"},
        {kFlagsKey, "[true]", "JSON of the wrong shape for UserUpdation: "},
        {kProfileKey, "{\"GoldCoins\":\"many\"}", "JSON of the wrong shape for UserDataModel: "},
    };
    for (const auto& c : cases) {
        // The index gives each case its own input directory, so bad files do not pile up and the
        // count in the error stays at 1.
        auto in = dir_ / ("in-" + std::to_string(&c - cases));
        std::filesystem::create_directories(in);
        std::ofstream(in / "GameUserState.json") << "{\"UserGoldCoins\":5}";  // a good file beside the bad one
        std::ofstream(in / c.file, std::ios::binary) << c.text;
        // Shared by all cases: since no run may write, the store file must still be absent after
        // the last one. The good file beside each bad one would have created it if writing began
        // before all checks were done.
        auto target = dir_ / "target";
        ToolRun run = Run({"--data-dir", target.string(), "import", in.string()});
        EXPECT_EQ(run.status, 1) << c.file;
        // A search rather than an equality, because the JSON library's own wording can follow the
        // reason.
        EXPECT_NE(run.err.find((in / c.file).string() + ": " + c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("huefall-records: nothing was imported: 1 file in"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(target / "prefs.sqlite3")) << c.file;
    }
}

TEST_F(RecordsToolTest, FormatRewritesAPlainCatalogueInTheGamesWrittenForm) {
    // Property bags only, on one line: the views (SpawnXPosition, XPosition, ...) are left out.
    const std::string plain =
        "{\"DefaultGameStateVersion\":\"5.6\",\"EpisodeList\":[{\"EpisodeNumber\":0,\"LevelList\":[{"
        "\"LevelNumber\":0,\"ItemsList\":{\"Spawnee\":[{\"SpawnItemProperties\":{\"type\":\"0\",\"color\":\"1\","
        "\"spawneeXpos\":\"-2\",\"spawneeYpos\":\"3\"}}]},\"GameLayout\":{\"NonBoosters\":[{"
        "\"NonBoosterProperties\":{\"type\":\"11\",\"positonX\":\"1.8\",\"positonY\":\"-3\"}}]}}]}]}";
    // An ofstream does not create missing directories.
    std::filesystem::create_directories(dir_);
    const auto file = dir_ / "catalogue.json";
    std::ofstream(file, std::ios::binary) << plain;
    ToolRun run = Run({"format", "catalogue", file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string written = ReadFile(file);
    // Parsing into the model and dumping it again adds the views. For example, the string "-2"
    // under spawneeXpos comes back as the number -2 under SpawnXPosition, and "1.8" under positonX
    // as XPosition 1.8.
    EXPECT_EQ(written, Json(Json::parse(plain).get<GameDataModel>()).dump(2) + "\n");
    for (const char* view : {"\"SpawnXPosition\": -2", "\"SpawnBallColor\": 1", "\"Type\": 11", "\"XPosition\": 1.8"}) {
        EXPECT_NE(written.find(view), std::string::npos) << view;
    }
    EXPECT_EQ(Run({"format", "catalogue", file.string()}).status, 0);
    EXPECT_EQ(ReadFile(file), written) << "the written form is a fixed point";
}

TEST_F(RecordsToolTest, UnreadableValuesGiveOneLineAndStatus1) {
    // Each value fails at a different stage: Base64, length, decryption, JSON parsing, then the
    // shape of the record. Notes.json is the exception and must stay readable. Two of the writes
    // replace the records seeded by SetUp.
    engine::Prefs::SetString("GameObjectState.json", "not base64");
    engine::Prefs::SetString("GameUserState.json", DataEncryptDecrypt::EncryptData("{\"x\":1}", "other phrase"));
    // The decoded length is 90, and 90 - 64 = 26 is not a multiple of 32, so it is refused by
    // length before any phrase matters.
    engine::Prefs::SetString("UserDataModelState.json", Base64::Encode(Bytes(90, 0)));
    engine::Prefs::SetString("tolkEighteenteenUpdates.json", DataEncryptDecrypt::EncryptData("{\"Rank\":3}", kPass));
    engine::Prefs::SetString("Notes.json", DataEncryptDecrypt::EncryptData("[1,2]", kPass));
    engine::Prefs::SetString("Plain.json", DataEncryptDecrypt::EncryptData("plain words", kPass));
    struct Case { std::vector<std::string> args; std::string input; int status; std::string err; };
    // The export case comes last and fills the directory read after the loop. Its status is 1
    // although it still writes the records it can open.
    const Case cases[] = {
        {{"show", "GameObjectState.json"}, "", 1, "GameObjectState.json: not Base64 text"},
        {{"show", "GameUserState.json"}, "", 1, "GameUserState.json: wrong pass phrase or damaged data"},
        {{"show", "UserDataModelState.json"}, "", 1, "UserDataModelState.json: length 90 is not 64 plus a multiple of 32"},
        {{"show", "tolkEighteenteenUpdates.json"}, "", 1,
         "tolkEighteenteenUpdates.json: JSON of the wrong shape for UserUpdation: "},
        {{"show", "Plain.json"}, "", 1, "Plain.json: not JSON: "},
        {{"show", "Absent.json"}, "", 1, "Absent.json: no record is stored under this key"},
        {{"show", "TotalLineDrawn"}, "", 1, "TotalLineDrawn: holds a number, not an encrypted record"},
        {{"decrypt"}, "@@@@", 1, "the value on standard input: not Base64 text"},
        {{"decrypt"}, "QUJD", 1, "the value on standard input: too short to hold a salt, a vector and a block (3 bytes)"},
        {{"encrypt"}, "\xff", 1, "standard input: plaintext is not UTF-8"},
        {{"export", (dir_ / "ex").string()}, "", 1, "GameObjectState.json: not Base64 text"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunOnData(c.args, c.input);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        // rfind from position 0 matches only at the start, so this is a prefix test that lets
        // parser details follow.
        EXPECT_EQ(run.err.rfind("huefall-records: " + c.err, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find(kPass), std::string::npos);
    }
    EXPECT_EQ(RunOnData({"show", "Notes.json"}).out, "[\n  1,\n  2\n]\n");  // unknown keys take any JSON
    // The decrypted text is written as it was stored, while `show` lays the same record out over
    // several lines.
    EXPECT_EQ(ReadFile(dir_ / "ex" / "Notes.json"), "[1,2]");  // export went on past the bad records
}

TEST_F(RecordsToolTest, WrongCommandLinesGiveStatus2) {
    struct Case { std::vector<std::string> args; std::string err; };
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command \"frobnicate\""},
        {{"show"}, "show takes 1 argument, not 0"},
        {{"list", "extra"}, "list takes 0 arguments, not 1"},
        {{"--colour", "list"}, "Unknown option \"--colour\"."},
        {{"list", "--data-dir"}, "The option --data-dir needs a value."},
    };
    for (const auto& c : cases) {
        // Run without --data-dir: these mistakes must be reported as such, before any complaint
        // about a missing store. The whole of stderr is compared, so the hint line is part of the
        // contract.
        ToolRun run = Run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "huefall-records: " + c.err + "\nTry huefall-records --help.\n");
    }
}

TEST_F(RecordsToolTest, AMissingDataDirIsNotCreated) {
    auto missing = dir_ / "nowhere";
    ToolRun run = Run({"--data-dir", missing.string(), "list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "huefall-records: there is no preferences file " + (missing / "prefs.sqlite3").string() +
                           " (see --data-dir)\n");
    // Checks the directory and not just the file, since opening a store for reading could leave an
    // empty directory behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace huefall
