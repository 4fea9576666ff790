// An import cut off by SIGKILL at a random moment, many times over: the store must come out sound,
// holding the old records or the new ones, never some of each.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "data/Json.h"
#include "data/store/RecordStore.h"
#include "support/SqliteFile.h"
#include "support/ToolRunner.h"
#include "tools/RecordsToolFixture.h"

namespace huefall {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kRecords = 20;
constexpr int kKills = 150;

std::string Key(int n) { return "Note_" + std::to_string(n) + ".json"; }
// A plain value beside the records, in the same import: old n, new 1000 + n.
std::string Marker(int n) { return "tolkstartThisLevel_0_" + std::to_string(n); }
std::string Content(const std::string& generation, int n) {
    return R"({"generation":")" + generation + R"(","n":)" + std::to_string(n) + "}";
}

// Starts huefall-records import without waiting for it; its output is dropped.
pid_t StartImport(const std::filesystem::path& dataDir, const std::filesystem::path& from) {
    const pid_t child = test::StartTool("huefall-records", {"--data-dir", dataDir.string(), "import", from.string()});
    EXPECT_GT(child, 0);
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class ImportKillTest : public test::RecordsToolFixture {
protected:
    // The generation every record and marker of the data dir holds: "old", "new", or "mixed: ...".
    // A record as it was before is old without opening it; any other must open as the new one.
    std::string Generations(const std::filesystem::path& file) {
        engine::Prefs::UseBackend(std::make_shared<engine::SqlitePrefs>(file));
        std::set<std::string> found;
        for (int n = 0; n < kRecords; ++n) {
            if (engine::Prefs::GetString(Key(n)) == before_[Key(n)]) {
                found.insert("old");
                continue;
            }
            RecordText text = RecordStore::ReadStored(Key(n));
            found.insert(text.text ? Json::parse(*text.text).at("generation").get<std::string>() : "(" + text.error + ")");
        }
        for (int n = 0; n < kRecords; ++n) {
            const int marker = engine::Prefs::GetInt(Marker(n), -1);
            found.insert(marker == n ? "old" : marker == 1000 + n ? "new" : "(marker " + std::to_string(marker) + ")");
        }
        LetGo();
        if (found.size() == 1) return *found.begin();
        std::string mixed = "mixed:";
        for (const auto& g : found) mixed += " " + g;
        return mixed;
    }
    // How long an import that is left alone takes, the median of three.
    Clock::duration ImportTime(const std::filesystem::path& from) {
        std::vector<Clock::duration> times;
        for (int i = 0; i < 3; ++i) {
            const auto target = dir_ / ("timed-" + std::to_string(i));
            std::filesystem::create_directories(target);
            std::filesystem::copy_file(PrefsFile(), target / "prefs.sqlite3");
            const auto start = Clock::now();
            const int status = Wait(StartImport(target, from));
            times.push_back(Clock::now() - start);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            EXPECT_EQ(Generations(target / "prefs.sqlite3"), "new");
        }
        std::sort(times.begin(), times.end());
        return times[1];
    }

    std::map<std::string, std::string> before_;  // each key's stored text before the import
};

TEST_F(ImportKillTest, AKilledImportLeavesTheOldRecordsOrTheNewOnesNeverAMix) {
    std::vector<RecordWrite> old;
    for (int n = 0; n < kRecords; ++n) old.push_back({Key(n), Content("old", n)});
    std::vector<engine::PrefWrite> markers;
    Json newMarkers = Json::object();
    for (int n = 0; n < kRecords; ++n) {
        markers.push_back({Marker(n), {engine::PrefValue::Kind::Int, {}, n}});
        newMarkers[Marker(n)] = 1000 + n;
    }
    ASSERT_EQ(RecordStore::WriteAll(old, markers), std::nullopt);
    for (const auto& record : old) before_[record.key] = engine::Prefs::GetString(record.key);
    LetGo();  // the last connection folds the log into the file: one file to copy
    const auto from = dir_ / "backup";
    for (int n = 0; n < kRecords; ++n) test::WriteFile(from / Key(n), Content("new", n));
    test::WriteFile(from / "plain-values.json", newMarkers.dump());

    const auto window = ImportTime(from) * 6 / 5;
    std::mt19937 random(20261223);
    std::uniform_int_distribution<long long> delay(0, std::chrono::duration_cast<std::chrono::microseconds>(window).count());
    std::map<std::string, int> outcomes;
    for (int kill = 0; kill < kKills; ++kill) {
        const auto target = dir_ / ("kill-" + std::to_string(kill));
        std::filesystem::create_directories(target);
        std::filesystem::copy_file(PrefsFile(), target / "prefs.sqlite3");
        const pid_t child = StartImport(target, from);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        const int status = Wait(child);
        const auto file = target / "prefs.sqlite3";
        EXPECT_EQ(engine::test::SqliteFile(file).Scalar("PRAGMA integrity_check"), "ok") << "kill " << kill;
        const std::string generation = Generations(file);
        EXPECT_TRUE(generation == "old" || generation == "new") << "kill " << kill << ": " << generation;
        ++outcomes[generation + (WIFSIGNALED(status) ? ", killed" : ", finished")];
        std::filesystem::remove_all(target);
    }
    std::string summary;
    for (const auto& [outcome, count] : outcomes) summary += outcome + ": " + std::to_string(count) + "; ";
    RecordProperty("outcomes", summary);
    std::cout << "outcomes of " << kKills << " kills: " << summary << '\n';
}

}  // namespace
}  // namespace huefall
