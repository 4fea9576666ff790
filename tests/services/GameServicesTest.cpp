// Sign-in, scores and the leaderboard panel of the local game services, on a real SQLite file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/Json.h"
#include "engine/Debug.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/LeaderboardPanel.h"
#include "platform/LocalGameServices.h"
#include "platform/Reachability.h"
#include "services/PlayGameScript.h"
#include "services/VantorGame.h"

namespace huefall::test {
namespace {
namespace fs = std::filesystem;

// Each test works in its own directory, named from the process id and the test's name, so runs
// side by side do not share a leaderboard file. Tests act through PlayGameScript and then look at
// `services`, at the panel's objects in the harness, or at the error lines gathered in `errors`.
struct GameServicesTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("huefall-services-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::EngineHarness h;
    std::shared_ptr<LocalGameServices> services;
    std::vector<std::string> errors;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The sink captures this fixture, so TearDown has to take it out before the fixture is
        // destroyed. Only error lines are kept; tests compare their number exactly.
        engine::Debug::SetSink([this](bool isError, const std::string& line) {
            if (isError) errors.push_back(line);
        });
        Use();
        SetNetwork(true);
    }
    void TearDown() override {
        engine::Debug::SetSink(nullptr);
        GameServices::Use(nullptr);
        // The reachability setting goes with the rest, and applying it again afterwards keeps a
        // test's network state from carrying over into the next one.
        engine::Settings::Clear();
        Reachability::ApplySetting();
        fs::remove_all(dir);
    }
    // Builds a new service object over the same file. Calling it again in mid-test stands for a
    // restart of the game: whatever shows up afterwards was read from disk, and the test has to
    // set titles and sign in again.
    void Use() {
        services = std::make_shared<LocalGameServices>(LocalGameServices::FileIn(dir), "Ana");
        GameServices::Use(services);
    }
    static void SetNetwork(bool up) {
        engine::Settings::Set(Reachability::kSetting, up);
        Reachability::ApplySetting();
    }
    // Returns the panel's texts in child order, titles and rows alike, so comparing the vector
    // checks both wording and order. Each child of the list must carry a Text, as the pointer is
    // used unchecked.
    std::vector<std::string> PanelLines() const {
        std::vector<std::string> lines;
        engine::GameObject& list = h.Require("LeaderboardsUI/Panel/List");
        for (int i = 0; i < list.childCount(); ++i) lines.push_back(list.GetChild(i)->GetComponent<engine::Text>()->text);
        return lines;
    }
};

TEST_F(GameServicesTest, SignInNeedsTheNetworkAndScoresNeedASignedInPlayer) {
    PlayGameScript& script = *engine::CreateGameObject("PlayGames")->AddComponent<PlayGameScript>();
    SetNetwork(false);
    script.SignIn();
    EXPECT_FALSE(services->IsAuthenticated());
    // Offline sign-in has just failed, so this score must be dropped, not queued. The check after
    // the later sign-in finds 0 rows on the board, which would catch a score held back and posted
    // late.
    PlayGameScript::AddScoreToLeaderboard(VantorGame::leaderboard_red_ball, 40);
    PlayGameScript::ShowLeaderboardsUI();
    EXPECT_EQ(h.Find("LeaderboardsUI"), nullptr);
    SetNetwork(true);
    script.SignIn();
    EXPECT_TRUE(services->IsAuthenticated());
    std::string error;
    EXPECT_EQ(services->store().Top(VantorGame::leaderboard_red_ball, 10, error)->size(), 0u) << "scored while signed out";
    GameServices::Use(nullptr);  // no kit at all: nothing happens, nothing breaks
    script.SignIn();
    PlayGameScript::AddScoreToLeaderboard(VantorGame::leaderboard_red_ball, 40);
    PlayGameScript::ShowLeaderboardsUI();
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameServicesTest, PostedScoresAreKeptAndThePanelListsThemBestFirst) {
    services->SetLeaderboardTitle(VantorGame::leaderboard_red_ball, "Red balls collected");
    services->Authenticate(nullptr);
    // 250 is posted twice to show that equal scores keep a row each, and 9000000000 is above the
    // 32-bit limit of 4294967295, so a narrowing anywhere between the call and the panel would
    // change the text.
    for (std::int64_t score : {12LL, 250LL, 7LL, 250LL, 9000000000LL}) PlayGameScript::AddScoreToLeaderboard(VantorGame::leaderboard_red_ball, score);
    // The quote in this identifier would end an SQL string literal if it were pasted into a
    // statement. Bound as plain data it is just another board, and having no title it is listed
    // under its raw identifier.
    PlayGameScript::AddScoreToLeaderboard("x'); DROP TABLE leaderboard_scores; --", 1);
    Use();  // a new run reads the same file
    services->SetLeaderboardTitle(VantorGame::leaderboard_red_ball, "Red balls collected");
    services->Authenticate(nullptr);
    PlayGameScript::ShowLeaderboardsUI();
    // The posted 12, 250, 7, 250, 9000000000 come back as ranks 1 to 5 in falling order, and
    // numbering starts again at 1 for the second board.
    EXPECT_EQ(PanelLines(), (std::vector<std::string>{"Red balls collected", "1.  Ana  9000000000", "2.  Ana  250", "3.  Ana  250",
                                                      "4.  Ana  12", "5.  Ana  7", "x'); DROP TABLE leaderboard_scores; --",
                                                      "1.  Ana  1"}));
    h.PressButton("LeaderboardsUI/Panel/Close");
    h.Step();
    EXPECT_EQ(h.Find("LeaderboardsUI"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameServicesTest, AnEmptyBoardSaysSo) {
    services->Authenticate(nullptr);
    PlayGameScript::ShowLeaderboardsUI();
    PlayGameScript::ShowLeaderboardsUI();  // a second call replaces the panel
    // The step comes before the count, so that the replaced panel's canvas is gone and just one
    // remains.
    h.Step();
    EXPECT_EQ(PanelLines(), (std::vector<std::string>{"No scores yet."}));
    EXPECT_EQ(h.engine().FindObjectsOfType<engine::Canvas>().size(), 1u);
}

TEST_F(GameServicesTest, ADamagedFileIsToldInASentenceAndLeftAsItWas) {
    const std::string garbage(4096, 'x');
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the service first signs in. A run of 'x' lacks the header that every SQLite database starts
    // with.
    std::ofstream(LocalGameServices::FileIn(dir), std::ios::binary) << garbage;
    services->Authenticate(nullptr);
    PlayGameScript::AddScoreToLeaderboard(VantorGame::leaderboard_totallevel, 5);
    // Signing in and posting together must give one error, not one each. It is an ASSERT because
    // the next lines index errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The leaderboard file " + LocalGameServices::FileIn(dir).string() + " cannot be read"), std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[0].back(), '.');
    PlayGameScript::ShowLeaderboardsUI();
    EXPECT_EQ(PanelLines().back(), services->lastError());
    std::ifstream in(LocalGameServices::FileIn(dir), std::ios::binary);
    // Compared byte for byte: a service that recreated or repaired the file would lose what the
    // player might still recover.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(GameServicesTest, AReadOnlyFileKeepsItsScoresAndSaysTheNewOneWasNotSaved) {
    services->Authenticate(nullptr);
    // Posted while the file is still writable, so that there is a stored score to list once
    // writing is barred.
    PlayGameScript::AddScoreToLeaderboard(VantorGame::leaderboard_totallevel, 3);
    const fs::path file = LocalGameServices::FileIn(dir);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root writes past permissions; an immutable file stops it too.
    bool immutable = false;
    if (geteuid() == 0) {
        int fd = open(file.c_str(), O_RDONLY);
        int flags = 0;
        // Reads the file's flags, adds the immutable bit to them and writes them back, leaving the
        // other flags alone. The chain stops at the first failure, so `immutable` is true only if
        // the bit was really set, and the end of the test relies on that to know whether to clear
        // it.
        immutable = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        if (fd >= 0) close(fd);
        // Without the flag root could still write, and the score would be saved after all. The
        // skip also leaves the test body here.
        if (!immutable) GTEST_SKIP() << "running as root without a way to make the file read-only";
    }
    Use();
    services->Authenticate(nullptr);
    // Starts as true, so the check below passes only if the callback has run, with false, before
    // ReportScore returns.
    bool posted = true;
    services->ReportScore(8, VantorGame::leaderboard_totallevel, [&](bool ok) { posted = ok; });
    EXPECT_FALSE(posted);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The score 8 was not saved"), std::string::npos) << errors[0];
    PlayGameScript::ShowLeaderboardsUI();
    // Only the old 3 is listed; the refused 8 must not appear from memory. The title is the
    // identifier, as this test sets none.
    EXPECT_EQ(PanelLines(), (std::vector<std::string>{VantorGame::leaderboard_totallevel, "1.  Ana  3"}));
    // Even root cannot delete an immutable file, so the flag has to be off before TearDown removes
    // the directory.
    if (immutable) {
        int fd = open(file.c_str(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) close(fd);
    }
}

TEST(VantorGameTest, IdentifiersHaveTheServicesLength) {
    for (const char* id : {VantorGame::achievement_large_red_ball, VantorGame::leaderboard_totallevel, VantorGame::achievement_game_started,
                           VantorGame::achievement_bulk_red_ball, VantorGame::achievement_redball, VantorGame::leaderboard_red_ball}) {
        EXPECT_EQ(std::string(id).size(), 18u) << id;
    }
}

}  // namespace
}  // namespace huefall::test
