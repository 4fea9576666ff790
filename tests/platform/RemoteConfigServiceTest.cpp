/*
 * Follows remote settings from a web address or a file into the values the program reads.
 * FetchAsync starts a fetch, TakeFetch hands over its result once it has ended, and Activate puts
 * the fetched values in force over the defaults. Until then, and after a failure, GetValue goes on
 * answering as before. The servers run on this machine, and the network state is overridden so
 * that the results do not depend on a real connection.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/Application.h"
#include "platform/RemoteConfigService.h"
#include "support/AnalyticsTable.h"
#include "support/LocalServer.h"

namespace huefall::test {
namespace {
using namespace std::chrono_literals;
using Service = RemoteConfigService;

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The override is shared by the process. It makes a web fetch possible on a machine
        // without a network, and TearDown takes it back with -1.
        engine::Application::SetReachabilityOverride(static_cast<int>(engine::NetworkReachability::ReachableViaLocalAreaNetwork));
        service_.SetDefaults({{"levelA_Val", "2"}, {"banner_Ad_Configurable", "True"}});
    }
    void TearDown() override { engine::Application::SetReachabilityOverride(-1); }

    // Fetches and waits for the end. The cache lifetime of 0 s means the source is really asked,
    // and polling stops after about 2000 * 5 ms = 10 s, so a lost fetch fails the test and does
    // not hang it.
    Service::FetchTask Fetch(const std::string& source, Service::Limits limits = {}) {
        service_.FetchAsync(source, 0s, limits);
        for (int i = 0; i < 2000; ++i) {
            if (auto task = service_.TakeFetch()) return *task;
            std::this_thread::sleep_for(5ms);
        }
        ADD_FAILURE() << "the fetch never ended";
        return {};
    }

    Service service_;
    TempDir dir_;
};

TEST(RemoteConfigAnswer, TakesTextNumbersAndTruthValuesAndRefusesWhatIsNoObject) {
    struct Case {
        std::string body;
        bool parses;
        std::map<std::string, std::string> values;
        std::string error;
    };
    // Values end up as text: 5 becomes "5" and true becomes "True", the spelling the defaults use.
    // Lists, groups and null are left out without spoiling the keys beside them. The deep nestings
    // check that depth is limited before a recursive reader could run out of stack.
    const Case cases[] = {
        {R"({"levelA_Val":"7","x":"abc"})", true, {{"levelA_Val", "7"}, {"x", "abc"}}, ""},
        {R"({"n":5,"f":5.5,"b":true,"c":false})", true, {{"b", "True"}, {"c", "False"}, {"f", "5.5"}, {"n", "5"}}, ""},
        {R"({"list":[1],"group":{"a":"1"},"none":null,"kept":"1"})", true, {{"kept", "1"}}, ""},
        {"{}", true, {}, ""},
        {"[1,2]", false, {}, "the answer is not a JSON object"},
        {R"("text")", false, {}, "the answer is not a JSON object"},
        {"<html>Service unavailable</html>", false, {}, "the answer is not JSON"},
        {"", false, {}, "the answer is not JSON"},
        {R"({"a":"1")", false, {}, "the answer is not JSON"},
        {std::string(100, '[') + std::string(100, ']'), false, {},
         "the answer nests more than 8 levels deep, deeper than remote settings are"},
        {"{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + "}", false, {},
         "the answer nests more than 8 levels deep, deeper than remote settings are"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto values = Service::ParseAnswer(c.body, error);
        // The longest body has over 100000 characters, so the message shows just its start.
        EXPECT_EQ(values.has_value(), c.parses) << c.body.substr(0, 80);
        if (values) {
            EXPECT_EQ(*values, c.values) << c.body;
        }
        // Also compared for bodies that parse, where the error must stay empty.
        EXPECT_EQ(error, c.error) << c.body.substr(0, 80);
    }
}

TEST_F(RemoteConfigServiceTest, ServedValuesBecomeActiveOnlyOnActivation) {
    // The flag after the body tells the server whether to stay silent: false answers, true leaves
    // the request hanging.
    LocalServer server({R"({"levelA_Val":"9"})", false}, 0);
    EXPECT_EQ(service_.lastFetchStatus(), Service::LastFetchStatus::NoFetchYet);
    const auto task = Fetch(server.Url());
    EXPECT_EQ(task.state, Service::TaskState::Completed);
    EXPECT_EQ(service_.lastFetchStatus(), Service::LastFetchStatus::Success);
    EXPECT_GT(service_.fetchTime().time_since_epoch().count(), 0);
    EXPECT_EQ(service_.GetValue("levelA_Val"), "2") << "fetched, not yet active";
    // Returns true when there were fetched values to put in force, which is why the second call
    // below returns false.
    EXPECT_TRUE(service_.Activate());
    EXPECT_EQ(service_.GetValue("levelA_Val"), "9");
    EXPECT_EQ(service_.GetValue("banner_Ad_Configurable"), "True") << "a key the answer leaves out keeps its default";
    EXPECT_EQ(service_.GetValue("unknown"), std::nullopt);
    EXPECT_FALSE(service_.Activate()) << "nothing new";
}

TEST_F(RemoteConfigServiceTest, ReadsAFileAsWell) {
    const auto file = dir_.path() / "remote.json";
    std::ofstream(file) << R"({"levelA_Val":"4"})";
    EXPECT_EQ(Fetch(file.string()).state, Service::TaskState::Completed);
    service_.Activate();
    EXPECT_EQ(service_.GetValue("levelA_Val"), "4");
    EXPECT_EQ(Fetch("file://" + file.string()).state, Service::TaskState::Completed);
}

TEST_F(RemoteConfigServiceTest, AnswersThatCannotBeUsedFailAndChangeNothing) {
    LocalServer notJson({"<html>502 Bad Gateway</html>", false}, 0);
    // Spaces before {} are valid JSON, so this body and the 70002 bytes of big.json can be refused
    // for their size alone.
    LocalServer huge({std::string(5 * 1024 * 1024, ' ') + "{}", false}, 0);
    std::ofstream(dir_.path() / "big.json") << std::string(70000, ' ') << "{}";
    // The rest are a missing file, a folder, an empty source, a port where nothing listens and a
    // scheme that is not supported.
    const std::string sources[] = {notJson.Url(), huge.Url(), (dir_.path() / "missing.json").string(), dir_.path().string(),
                                   (dir_.path() / "big.json").string(), "",
                                   "http://127.0.0.1:" + std::to_string(LocalServer::FreePort()) + "/c", "ftp://127.0.0.1/c"};
    // The service is shared by the whole loop, so a failure that left something behind would show
    // up in the sources after it.
    for (const std::string& source : sources) {
        const auto task = Fetch(source);
        EXPECT_EQ(task.state, Service::TaskState::Faulted) << source;
        EXPECT_FALSE(task.error.empty()) << source;
        EXPECT_EQ(service_.lastFetchStatus(), Service::LastFetchStatus::Failure) << source;
        EXPECT_EQ(service_.lastFetchFailureReason(), Service::FetchFailureReason::Error) << source;
        // A failed fetch leaves nothing to activate, not even the part of an answer that did
        // arrive.
        EXPECT_FALSE(service_.Activate()) << source;
        EXPECT_EQ(service_.GetValue("levelA_Val"), "2") << source;
    }
}

TEST_F(RemoteConfigServiceTest, AServerThatNeverAnswersEndsInAFailureWithinTheTimeLimit) {
    LocalServer silent({"", true}, 0);
    // The limits are seconds first, then bytes. 0.3 s keeps the wait short, though the server
    // would hold the request for longer.
    service_.FetchAsync(silent.Url(), 0s, {0.3, 65536});
    // An empty result means the fetch is still running; a failed one would come back as a task in
    // the Faulted state.
    EXPECT_EQ(service_.TakeFetch(), std::nullopt) << "pending";
    EXPECT_EQ(service_.lastFetchStatus(), Service::LastFetchStatus::Pending);
    EXPECT_EQ(service_.GetValue("levelA_Val"), "2");
    std::optional<Service::FetchTask> task;
    // Stops as soon as a task is taken, and otherwise gives up after about 10 s.
    for (int i = 0; i < 2000 && !task; ++i, std::this_thread::sleep_for(5ms)) task = service_.TakeFetch();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->state, Service::TaskState::Faulted);
    EXPECT_EQ(service_.GetValue("levelA_Val"), "2");
}

TEST_F(RemoteConfigServiceTest, WithoutNetworkAWebAddressFailsAtOnce) {
    // This server would answer, so the failure below can only come from the override.
    LocalServer server({R"({"levelA_Val":"9"})", false}, 0);
    engine::Application::SetReachabilityOverride(static_cast<int>(engine::NetworkReachability::NotReachable));
    service_.FetchAsync(server.Url(), 0s, {});
    // Taken once, without polling: the failure has to be there when FetchAsync returns.
    const auto task = service_.TakeFetch();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->error, "there is no network");
    EXPECT_EQ(service_.lastFetchStatus(), Service::LastFetchStatus::Failure);
}

TEST_F(RemoteConfigServiceTest, ACacheLifetimeAnswersFromTheLastFetchAndZeroAlwaysAsks) {
    const auto file = dir_.path() / "remote.json";
    std::ofstream(file) << R"({"levelA_Val":"4"})";
    ASSERT_EQ(Fetch(file.string()).state, Service::TaskState::Completed);
    service_.Activate();
    std::ofstream(file) << R"({"levelA_Val":"5"})";
    // The file now says 5, but the last fetch is younger than 12 hours, so the service reports
    // success without reading it again.
    service_.FetchAsync(file.string(), std::chrono::hours(12), {});
    ASSERT_EQ(service_.TakeFetch()->state, Service::TaskState::Completed);
    EXPECT_FALSE(service_.Activate()) << "answered from the cache";
    // Fetch passes a lifetime of 0 s, which passes over the cache and picks up the 5.
    ASSERT_EQ(Fetch(file.string()).state, Service::TaskState::Completed);
    service_.Activate();
    EXPECT_EQ(service_.GetValue("levelA_Val"), "5");
}

TEST_F(RemoteConfigServiceTest, GoingAwayWithAFetchInFlightDoesNotWaitForIt) {
    LocalServer silent({"", true}, 0);
    {
        // A service of its own, so that it is destroyed at the end of this block while the server
        // is still holding the request.
        Service service;
        // With a limit of 30 s, a destructor that waited for the fetch would hold the test for
        // that long.
        service.FetchAsync(silent.Url(), 0s, {30, 65536});
    }
    SUCCEED();
}

}  // namespace
}  // namespace huefall::test
