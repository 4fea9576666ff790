// The game's side of the server, in this process: its account on the server (install id, token,
// nickname, experiment arms) and the leaderboard panel fed from the server's boards.
#include <chrono>
#include <fstream>
#include <filesystem>
#include <memory>
#include <thread>

#include "Database.h"
#include "ServerFixture.h"
#include "engine/EngineHarness.h"
#include "engine/ui/Text.h"
#include "platform/EventSink.h"
#include "platform/GameServices.h"
#include "platform/LocalGameServices.h"
#include "platform/RemoteConfigService.h"
#include "platform/ServerAccount.h"
#include "services/PlayGameScript.h"

namespace huefall::server::test {
namespace {

class GameAccountTest : public ServerFixture {
protected:
    void TearDown() override {
        if (auto account = ServerAccount::Shared()) account->WaitForWork(std::chrono::seconds(5));
        ServerAccount::Use(nullptr);
        GameServices::Use(nullptr);
        ServerFixture::TearDown();
    }
    // One run of the game: its account on this server, from the data dir the runs share.
    std::shared_ptr<ServerAccount> NewRun() {
        if (auto before = ServerAccount::Shared()) before->WaitForWork(std::chrono::seconds(5));
        auto account = std::make_shared<ServerAccount>(Url(""), scratch_ / "game", 5);
        ServerAccount::Use(account);
        return account;
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void SetUp() override {
        ServerFixture::SetUp();
        std::filesystem::create_directories(scratch_ / "game");
    }
};

TEST_F(GameAccountTest, TheArmsOfOneRunGoWithTheNextRunsFirstEvents) {
    OperatorSignIn();
    const Answer made = Operator("POST", "/v1/operator/experiments",
                                 {{"name", "rating"}, {"key", "ratingPanel_Shown_In_Level"},
                                  {"arms", {{{"name", "early"}, {"value", "5"}, {"share", 50}}, {{"name", "late"}, {"value", "20"}, {"share", 50}}}}});
    ASSERT_EQ(made.status, 201) << made.body.dump();
    // The first run fetches its configuration and is put in an arm.
    const auto first = NewRun();
    const auto config = first->Get("/v1/config");
    ASSERT_EQ(config.status, 200);
    first->SetArms(RemoteConfigService::ParseArms(config.body.dump()));
    const nlohmann::json arms = first->Arms();
    ASSERT_EQ(arms.size(), 1u);
    ASSERT_TRUE(arms["rating"] == "early" || arms["rating"] == "late") << arms.dump();

    // The next run sends events before it has fetched anything.
    const auto next = NewRun();
    EXPECT_EQ(next->Arms(), arms);
    EventSink::Config sinkConfig;
    sinkConfig.service = "app";
    sinkConfig.store = scratch_ / "game" / "analytics.sqlite3";
    sinkConfig.collectorUrl = Url("/v1/events");
    auto sink = std::make_unique<EventSink>(sinkConfig);
    sink->SetBatchFields([next] { return EventSink::BatchFields{next->Authorization(), next->Arms()}; });
    sink->Log("Episode_1", {{"level_1", "levelStart", false}});
    for (int i = 0; i < 200 && CountRows("events") == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    sink.reset();
    const auto stored = server_->core().db->ReadQuery("SELECT arms FROM events");
    ASSERT_EQ(stored.rows.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(AsText(stored.rows[0][0])), arms);

    // What the data dir holds is checked on the way in: a damaged file gives no arms.
    next->WaitForWork(std::chrono::seconds(5));
    std::ofstream(scratch_ / "game" / ServerAccount::kArmsFile) << R"({"rating": 5, "x": "arm"})";
    EXPECT_EQ(NewRun()->Arms(), (nlohmann::json{{"x", "arm"}}));
    std::ofstream(scratch_ / "game" / ServerAccount::kArmsFile) << "not json";
    EXPECT_EQ(NewRun()->Arms(), nlohmann::json::object());
}

TEST_F(GameAccountTest, TheProfilesNicknameIsPostedAndAChangeReachesTheServer) {
    auto nickname = [this] {
        return AsText(server_->core().db->ReadQuery("SELECT nickname FROM installs").rows.at(0).at(0));
    };
    struct Case {
        const char* what;
        std::string set;
        std::string onServer;
    };
    // Sixteen characters of four bytes each: cut to the server's 48 bytes at a character's start.
    std::string wide;
    for (int i = 0; i < 16; ++i) wide += "\xF0\x9F\x8E\xB1";
    const Case cases[] = {
        {"the first sign-in carries the profile's name", "Ana", "Ana"},
        {"a rename after sign-in", "Ana Lucia", "Ana Lucia"},
        {"an empty name changes nothing", "", "Ana Lucia"},
        {"a name longer than the server takes", wide, wide.substr(0, 48)},
        {"back to the default name", "Player", "Player"},
    };
    const auto account = NewRun();
    for (const Case& c : cases) {
        account->SetNickname(c.set);
        if (!account->SignedIn()) {
            ASSERT_FALSE(account->Authorization().empty()) << c.what;
        }
        account->WaitForWork(std::chrono::seconds(5));
        EXPECT_EQ(nickname(), c.onServer) << c.what;
    }
    // The next run starts from nothing and sends the profile's name again, even the default one.
    server_->core().db->Query("UPDATE installs SET nickname = 'stale'");
    const auto next = NewRun();
    next->SetNickname("Player");
    next->WaitForWork(std::chrono::seconds(5));
    EXPECT_EQ(nickname(), "Player");
}

TEST_F(GameAccountTest, TheFirstPanelAfterSignInShowsTheServersBoards) {
    const std::string other = SignIn("install-other-player", "Zed");
    ASSERT_EQ(Post("/v1/leaderboards/" + std::string(kLevels) + "/scores", {{"score", 7}}, other).status, 200);
    const auto account = NewRun();
    account->SetNickname("Ana");
    ASSERT_EQ(account->Post("/v1/leaderboards/" + std::string(kLevels) + "/scores", {{"score", 3}}).status, 200);

    engine::EngineHarness h;
    auto services = std::make_shared<LocalGameServices>(LocalGameServices::FileIn(scratch_ / "game"), "Ana");
    services->SetLeaderboardTitle(kLevels, "Levels completed");
    services->SetLeaderboardTitle(kRedBalls, "Red balls collected");
    GameServices::Use(services);
    services->Authenticate(nullptr);
    PlayGameScript::ShowLeaderboardsUI();  // the server's answer may not be here yet
    auto lines = [&h] {
        std::vector<std::string> shown;
        engine::GameObject* list = h.Find("LeaderboardsUI/Panel/List");
        for (int i = 0; list && i < list->childCount(); ++i) shown.push_back(list->GetChild(i)->GetComponent<engine::Text>()->text);
        return shown;
    };
    const std::vector<std::string> server{"Red balls collected", "Levels completed", "1.  Zed  7", "2.  Ana  3"};
    // Frames go on while the answer is on its way; the wait is on the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lines() != server && std::chrono::steady_clock::now() < deadline) {
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(lines(), server);
    GameServices::Use(nullptr);  // before the engine its panel lives in ends
}

}  // namespace
}  // namespace huefall::server::test
