#include <csignal>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data/DataLoadSaveManager.h"
#include "data/StoreFixture.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"

namespace huefall {
namespace {

using test::PlayerCard;
using Store = DataLoadSaveManager<PlayerCard>;

constexpr int kKeys = 4;
constexpr int kRounds = 3;
constexpr int kSavesBeforeKill = 10;
constexpr int kStarsPerCard = 20000;  // about 100 kB of JSON per record

std::string KeyName(int key) { return "record" + std::to_string(key) + ".json"; }

// Every generation of every key has one exact content, so a torn or mixed value cannot pass for a good one.
PlayerCard Generation(int key, int gen) {
    PlayerCard card{"key " + std::to_string(key) + " generation " + std::to_string(gen), gen, {}};
    card.Stars.reserve(kStarsPerCard);
    for (int i = 0; i < kStarsPerCard; ++i) card.Stars.push_back((gen * 31 + i * 7 + key) % 1000);
    return card;
}

struct Report {
    std::int32_t key;
    std::int32_t gen;
};

// The child: saves generation after generation of every key, and reports each save once it returned.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int firstGen, int reportFd) {
    try {
        engine::Prefs::UseBackend(std::make_shared<engine::SqlitePrefs>(file));
        for (int gen = firstGen;; ++gen) {
            for (int key = 0; key < kKeys; ++key) {
                if (Store().Save(Generation(key, gen), KeyName(key))) _exit(2);
                Report report{key, gen};
                if (write(reportFd, &report, sizeof report) != sizeof report) _exit(3);
            }
        }
    } catch (...) {
        _exit(4);
    }
}

class CrashSafetyTest : public test::StoreFixture {
protected:
    // Runs one child until it has confirmed kSavesBeforeKill saves, kills it, and returns the last
    // generation it confirmed per key (including reports still in the pipe).
    std::map<int, int> SaveAndKill(int firstGen) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        engine::Prefs::UseBackend(nullptr);  // the child opens its own connection
        prefs_.reset();
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            SaveForever(PrefsFile(), firstGen, fds[1]);
        }
        close(fds[1]);
        std::map<int, int> confirmed;
        Report report{};
        int count = 0;
        while (count < kSavesBeforeKill && read(fds[0], &report, sizeof report) == sizeof report) {
            confirmed[report.key] = report.gen;
            ++count;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &report, sizeof report) == sizeof report) confirmed[report.key] = report.gen;
        close(fds[0]);
        EXPECT_EQ(count, kSavesBeforeKill) << "the child stopped early, status " << status;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        Reopen();
        return confirmed;
    }
};

TEST_F(CrashSafetyTest, EveryRecordIsWholeAfterTheWriterIsKilled) {
    std::map<int, int> before;
    for (int key = 0; key < kKeys; ++key) {
        ASSERT_FALSE(Store().Save(Generation(key, 0), KeyName(key)).has_value());
        before[key] = 0;
    }
    for (int round = 1; round <= kRounds; ++round) {
        const int firstGen = round * 1000;
        std::map<int, int> confirmed = SaveAndKill(firstGen);
        for (int key = 0; key < kKeys; ++key) {
            SCOPED_TRACE("round " + std::to_string(round) + ", key " + std::to_string(key));
            auto loaded = Store().Load(KeyName(key));
            ASSERT_NE(loaded.record, nullptr) << loaded.error;
            const int gen = loaded.record->UserGoldCoins;
            EXPECT_EQ(*loaded.record, Generation(key, gen));
            // The last confirmed save, or the one the kill interrupted after it.
            const int last = confirmed.count(key) ? confirmed[key] : before[key];
            const int next = confirmed.count(key) ? last + 1 : firstGen;
            EXPECT_TRUE(gen == last || gen == next) << "found " << gen << ", last confirmed " << last;
            before[key] = gen;
        }
    }
}

}  // namespace
}  // namespace huefall
