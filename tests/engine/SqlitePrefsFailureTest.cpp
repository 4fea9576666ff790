// The preference store when it cannot do what is asked: locked, read-only, of another shape,
// damaged. Every case must be told apart from an absent key or a write that worked.
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"
#include "support/SqliteFile.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::SqliteFile;

// Text and Int fill the one member their kind uses and leave the other empty or zero.
PrefValue Text(const std::string& text) { return PrefValue{PrefValue::Kind::Text, text, 0}; }
PrefValue Int(int number) { return PrefValue{PrefValue::Kind::Int, {}, number}; }

// Each test works on a store file in a fresh folder. Prefs holds its backend for the whole
// process, so TearDown takes it out before the folder is removed.
class SqlitePrefsFailureTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test::FreshTempDir("huefall-prefs-fail-"); }
    void TearDown() override {
        Prefs::UseBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path File() const { return dir_ / "prefs.sqlite3"; }
    // A store holding "count" = 7, closed again.
    void MakeStore() {
        // A local store, so its connection is closed on return and the tests can lock, damage or
        // compare the file without it in the way.
        SqlitePrefs prefs(File());
        ASSERT_TRUE(prefs.Set("count", Int(7)));
    }
    // Writable, with 100 ms of waiting for a lock in each try, so that a refused write costs a
    // test little time.
    static SqlitePrefs::Options Impatient() { return {false, 100ms}; }

    std::filesystem::path dir_;
};

TEST_F(SqlitePrefsFailureTest, AWriteRefusedForALockIsTriedTwiceAndKeptAsTheFailure) {
    MakeStore();
    auto prefs = std::make_shared<SqlitePrefs>(File(), Impatient());
    Prefs::UseBackend(prefs);
    SqliteFile other(File());
    // From here until COMMIT this second connection holds the write lock, so writes through Prefs
    // are refused.
    other.Exec("BEGIN EXCLUSIVE");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Prefs::SetInt("count", 8));
    // Two tries of 100 ms each make at least 200 ms; a single try would end after about 100.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms) << "the write was not tried again";
    EXPECT_NE(prefs->LastError().find("database is locked"), std::string::npos) << prefs->LastError();
    auto failure = Prefs::Failure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, PrefsFailure::Kind::Write);
    EXPECT_EQ(failure->key, "count");
    EXPECT_NE(failure->reason.find("database is locked"), std::string::npos) << failure->reason;
    // These are refused too, and the batch has other keys, so the check below shows that a later
    // failure does not replace the first.
    EXPECT_FALSE(Prefs::SetMany({{"a", Int(1)}, {"b", Int(2)}}));
    EXPECT_FALSE(Prefs::DeleteKey("count"));
    EXPECT_EQ(Prefs::Failure()->key, "count") << "the first failure is the one kept";
    other.Exec("COMMIT");
    EXPECT_EQ(Prefs::GetInt("count"), 7) << "the old value stays";
    EXPECT_TRUE(Prefs::SetInt("count", 9));
    Prefs::ClearFailure();
    EXPECT_FALSE(Prefs::Failure().has_value());
}

// A save is several writes: only the first waits out the lock in full, the rest give up soon,
// and once a write gets through the full wait is back for the next lock.
TEST_F(SqlitePrefsFailureTest, WritesAfterOneRefusedForALockDoNotEachWaitInFull) {
    MakeStore();
    // The third option is the short wait used once a write has been refused for a lock: 10 ms in
    // place of 1500.
    Prefs::UseBackend(std::make_shared<SqlitePrefs>(File(), SqlitePrefs::Options{false, 1500ms, 10ms}));
    SqliteFile other(File());
    other.Exec("BEGIN EXCLUSIVE");
    auto timed = [](const std::function<void()>& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::steady_clock::now() - start;
    };
    // The first refused write waits in full twice, 2 x 1500 ms.
    EXPECT_GE(timed([] { EXPECT_FALSE(Prefs::SetInt("count", 8)); }), 3000ms);
    const auto rest = timed([] {
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(Prefs::SetMany({{"count", Int(i)}}));
        EXPECT_FALSE(Prefs::SetString("name", "x"));
    });
    // Even with two tries each, eleven writes at 10 ms come to about 220 ms. The bound of a single
    // full wait leaves room for a slow machine.
    EXPECT_LT(rest, 1500ms) << "eleven more writes waited out the lock again";
    other.Exec("COMMIT");
    // This success is what brings the full wait back; the next lock must again cost 3000 ms.
    EXPECT_TRUE(Prefs::SetInt("count", 9));
    other.Exec("BEGIN EXCLUSIVE");
    EXPECT_GE(timed([] { EXPECT_FALSE(Prefs::SetInt("count", 10)); }), 3000ms) << "the full wait is not back";
    other.Exec("COMMIT");
    EXPECT_EQ(Prefs::GetInt("count"), 9);
}

TEST_F(SqlitePrefsFailureTest, ALockReleasedDuringTheFirstWaitLetsTheSecondTryThrough) {
    MakeStore();
    // The first try waits from 0 to about 300 ms and the second to about 600, so the release at
    // 450 falls in the second.
    Prefs::UseBackend(std::make_shared<SqlitePrefs>(File(), SqlitePrefs::Options{false, 300ms}));
    SqliteFile other(File());
    other.Exec("BEGIN EXCLUSIVE");
    std::thread release([&] {
        std::this_thread::sleep_for(450ms);  // after the first try gave up, inside the second
        other.Exec("COMMIT");
    });
    // Must not become an ASSERT: leaving the test before the join would destroy a running thread,
    // which ends the program.
    EXPECT_TRUE(Prefs::SetInt("count", 8));
    // The thread uses the other connection by reference, so it has to finish before that goes out
    // of scope.
    release.join();
    EXPECT_EQ(Prefs::GetInt("count"), 8);
    EXPECT_FALSE(Prefs::Failure().has_value());
}

TEST_F(SqlitePrefsFailureTest, AReadOnlyStoreRefusesWritesAndLeavesTheFileAsItWas) {
    MakeStore();
    const std::string before = test::ReadBytes(File());
    // The true opens the store read-only; reads work and each write is refused.
    auto prefs = std::make_shared<SqlitePrefs>(File(), SqlitePrefs::Options{true, 100ms});
    Prefs::UseBackend(prefs);
    EXPECT_EQ(Prefs::GetInt("count"), 7);
    EXPECT_FALSE(Prefs::SetInt("count", 8));
    EXPECT_FALSE(Prefs::SetMany({{"x", Text("y")}}));
    EXPECT_NE(Prefs::Failure()->reason.find("readonly"), std::string::npos) << Prefs::Failure()->reason;
    EXPECT_TRUE(Prefs::Save());  // nothing to fold in
    Prefs::UseBackend(nullptr);
    // Prefs and this pointer both own the store. Both must let go so that it is closed, and
    // anything done at closing is included, when the bytes are compared.
    prefs.reset();
    EXPECT_TRUE(test::ReadBytes(File()) == before) << "the file was changed";
}

TEST_F(SqlitePrefsFailureTest, AFileTheSystemWillNotLetUsWriteRefusesWrites) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through file modes; the read-only open above covers this";
    MakeStore();
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read);
    // The folder loses its write permission as well, because SQLite creates its journal files
    // beside the database.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Either outcome passes: the store opens and refuses the write with a reason, or it refuses to
    // open at all.
    try {
        SqlitePrefs prefs(File(), Impatient());
        EXPECT_FALSE(prefs.Set("count", Int(8)));
        EXPECT_FALSE(prefs.LastError().empty());
    } catch (const PrefsError& e) {
        SUCCEED() << "refused at open: " << e.what();
    }
    // Without write permission on the folder, TearDown could not delete the file in it.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
}

TEST_F(SqlitePrefsFailureTest, ATableOfAnotherShapeIsAnErrorAtOpen) {
    struct Case { std::string sql; std::string found; };
    // The second and third tables have the right column names but an integer key or no primary
    // key, so comparing names alone would let them through.
    const Case cases[] = {
        {"CREATE TABLE prefs(k TEXT PRIMARY KEY, v)", "(k, v)"},
        {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, kind, value)", "(key, kind, value)"},
        {"CREATE TABLE prefs(key TEXT, kind, value)", "(key, kind, value)"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind, value, extra)", "(key, kind, value, extra)"},
        {"CREATE TABLE t(key, kind, value); CREATE VIEW prefs AS SELECT * FROM t", "a view"},
    };
    for (const auto& c : cases) {
        // The position in the array gives each case its own file, shape0 to shape4. That works
        // only while c is a reference into the array.
        const auto file = dir_ / ("shape" + std::to_string(&c - cases) + ".sqlite3");
        SqliteFile(file).Exec(c.sql);
        try {
            SqlitePrefs prefs(file);
            ADD_FAILURE() << "opened " << c.sql;
        } catch (const PrefsError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.found), std::string::npos) << what;
            // Another shape must not count as damage; a later test relies on this when
            // OpenRecovering leaves such a file where it is.
            EXPECT_FALSE(e.damaged()) << what;
        }
    }
}

TEST_F(SqlitePrefsFailureTest, StoresMadeByHandWithTheRightColumnsStillOpen) {
    for (const char* sql : {"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                            "CREATE TABLE prefs(key text primary key, kind, value)"}) {
        // Clears the file of the round before, whose store closed at the end of its scope, or
        // CREATE TABLE would meet an existing table. On the first round there is nothing to
        // remove, which is no error.
        std::filesystem::remove(File());
        SqliteFile(File()).Exec(sql);
        SqlitePrefs prefs(File());
        EXPECT_TRUE(prefs.Set("k", Int(1))) << sql;
        EXPECT_EQ(prefs.Get("k")->number, 1);
    }
}

TEST_F(SqlitePrefsFailureTest, ADamagedPageIsAnErrorNeverAnAbsentKey) {
    MakeStore();
    test::DamagePrefsPage(File());
    // Outside the try on purpose: opening has to succeed, and the damage shows only when the page
    // is read.
    SqlitePrefs prefs(File());
    try {
        auto value = prefs.Get("count");
        ADD_FAILURE() << "read " << (value ? "a value" : "nothing") << " from a damaged page";
    } catch (const PrefsError& e) {
        EXPECT_TRUE(e.damaged()) << e.what();
        EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
    }
    // A value from CheckIntegrity means that a problem was found.
    ASSERT_TRUE(prefs.CheckIntegrity().has_value());
}

// Damage spread over many pages makes SQLite list thousands of characters of problems; the
// sentence a player reads names the first and counts the rest.
TEST_F(SqlitePrefsFailureTest, WidespreadDamageIsToldInOneShortLine) {
    {
        SqlitePrefs prefs(File());
        std::vector<PrefWrite> rows;
        // 3000 values of 200 bytes are 600000 bytes, which fill well over a hundred pages of 4096,
        // enough for many separate problems.
        for (int i = 0; i < 3000; ++i) rows.push_back({"key" + std::to_string(100000 + i), PrefValue{PrefValue::Kind::Text, std::string(200, 'v'), 0}});
        ASSERT_TRUE(prefs.SetMany(rows));
        // Moves the rows from the write-ahead log into the main file, so the pages damaged below
        // are really there.
        test::SqliteFile(File()).Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(0, std::ios::end);
    const auto pages = static_cast<long>(file.tellg()) / 4096;
    // A fixed seed, so every run damages the file in the same way.
    std::mt19937 random(1);
    // Counting from 0, the first three pages are spared so that the store still opens; after them
    // every seventh page is hit.
    for (long page = 3; page < pages; page += 7) {
        std::string noise(300, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        // Overwrites bytes 100 to 399 of the page and leaves its start alone.
        file.seekp(page * 4096 + 100);
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    file.close();
    SqlitePrefs prefs(File());
    const auto found = prefs.CheckIntegrity();
    ASSERT_TRUE(found.has_value());
    EXPECT_LT(found->size(), 200u) << *found;
    EXPECT_EQ(found->find('\n'), std::string::npos);
    // SQLite begins its own report with a heading between asterisks, which must not reach the
    // player.
    EXPECT_EQ(found->find("***"), std::string::npos) << *found;
    EXPECT_NE(found->find(" more problems)"), std::string::npos) << *found;
}

TEST_F(SqlitePrefsFailureTest, TheGameReadsADamagedStoreAsItsFallbackAndKeepsTheFailure) {
    MakeStore();
    test::DamagePrefsPage(File());
    Prefs::UseBackend(std::make_shared<SqlitePrefs>(File()));
    // A fallback of -1 can be told from the stored 7 and from a plain 0. The typed getters answer
    // with the fallback and remember the failure, while Prefs::Get throws it.
    EXPECT_EQ(Prefs::GetInt("count", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("count"));
    EXPECT_THROW(Prefs::Get("count"), PrefsError);
    auto failure = Prefs::Failure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind, PrefsFailure::Kind::Read);
    EXPECT_TRUE(failure->damaged);
    EXPECT_EQ(failure->key, "count");
}

TEST_F(SqlitePrefsFailureTest, OpeningForTheGameMovesADamagedFileAsideAndStartsAfresh) {
    struct Case { std::string name; std::function<void(const std::filesystem::path&)> damage; };
    // The first case still opens as a database and fails on a page; the second replaces the whole
    // file with 8192 letters, so not even its header is valid.
    const Case cases[] = {
        {"a damaged page", [](const std::filesystem::path& f) { test::DamagePrefsPage(f); }},
        {"not a database", [](const std::filesystem::path& f) { std::ofstream(f) << std::string(8192, 'j'); }},
    };
    for (const auto& c : cases) {
        // Each case starts in an empty folder, without the moved file and the new store of the
        // case before.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        MakeStore();
        c.damage(File());
        // Read before recovery, to compare with the file that was moved aside.
        const std::string damaged = test::ReadBytes(File());
        SqlitePrefs::Recovered opened = SqlitePrefs::OpenRecovering(File());
        ASSERT_TRUE(opened.movedTo.has_value()) << c.name;
        EXPECT_EQ(opened.movedTo->parent_path(), dir_);
        // rfind with position 0 looks only at the start of the name, so this tests for a prefix.
        EXPECT_EQ(opened.movedTo->filename().string().rfind("prefs.sqlite3.damaged.", 0), 0u) << *opened.movedTo;
        EXPECT_TRUE(test::ReadBytes(*opened.movedTo) == damaged) << "the damaged file was not kept as it was";
        EXPECT_NE(opened.problem.find(File().string()), std::string::npos) << opened.problem;
        ASSERT_NE(opened.prefs, nullptr);
        // The new store must be empty: nothing is carried over from the damaged one, not even
        // "count".
        EXPECT_TRUE(opened.prefs->Keys().empty());
        EXPECT_TRUE(opened.prefs->Set("count", Int(1)));
    }
}

TEST_F(SqlitePrefsFailureTest, OpeningForTheGameLeavesASoundFileAndOtherFailuresAlone) {
    MakeStore();
    SqlitePrefs::Recovered opened = SqlitePrefs::OpenRecovering(File());
    EXPECT_FALSE(opened.movedTo.has_value());
    EXPECT_EQ(opened.prefs->Get("count")->number, 7);
    opened.prefs.reset();

    const auto other = dir_ / "other.sqlite3";
    SqliteFile(other).Exec("CREATE TABLE prefs(k, v)");
    EXPECT_THROW(SqlitePrefs::OpenRecovering(other), PrefsError);
    EXPECT_TRUE(std::filesystem::exists(other)) << "a store of another shape is not ours to move";
}

TEST_F(SqlitePrefsFailureTest, ABatchIsStoredWholeOrNotAtAll) {
    // The columns pass the shape check at open, and the CHECK makes SQLite refuse one chosen
    // value, so a batch can be made to fail partway.
    SqliteFile(File()).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value CHECK(value <> 'poison'))");
    SqlitePrefs prefs(File());
    ASSERT_TRUE(prefs.SetMany({{"a", Int(1)}, {"b", Text("old")}}));
    // The bad row is last, so "a" and "c" have already been written inside the transaction and
    // must be undone: "a" goes back to 1 and "c" is absent.
    EXPECT_FALSE(prefs.SetMany({{"a", Int(2)}, {"c", Text("new")}, {"b", Text("poison")}}));
    EXPECT_NE(prefs.LastError().find("cannot store b"), std::string::npos) << prefs.LastError();
    EXPECT_EQ(prefs.Get("a")->number, 1);
    EXPECT_EQ(prefs.Get("b")->text, "old");
    EXPECT_FALSE(prefs.Get("c").has_value());
    // A working batch afterwards shows that the failed one left no transaction open, and it also
    // clears LastError.
    EXPECT_TRUE(prefs.SetMany({{"a", Int(3)}, {"c", Text("new")}}));
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(prefs.LastError().empty());
}

}  // namespace
}  // namespace engine
