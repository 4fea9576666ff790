/*
 * Runs the analytics sink against a real table file in a temporary folder and a collector on this
 * machine. Log queues an event, the sink writes it to the table, and rows are posted to the
 * collector and marked sent once it has taken them. Flush waits for the writing and not for the
 * upload, so tests of the table flush first while tests of the upload wait on the collector. The
 * file outlives the sink, which is how a later sink finds what an earlier one could not send.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "platform/AnalyticsEventStore.h"
#include "platform/EventSink.h"
#include "support/AnalyticsTable.h"
#include "support/LocalServer.h"

namespace huefall::test {
namespace {
using namespace std::chrono_literals;
using ::testing::ElementsAre;

// The sinks a test makes are its local variables, so they are gone before the fixture removes dir_
// with the file they write to.
class EventSinkTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_.path() / AnalyticsEventStore::kFileName; }

    // An empty url means no collector: events are written and stay unsent. The retry pauses are
    // milliseconds long so that tests of repeated uploads end quickly.
    EventSink::Config Config(const std::string& url = "") const {
        EventSink::Config config;
        config.service = "app";
        config.store = File();
        config.collectorUrl = url;
        config.requestSeconds = 2;
        config.firstRetry = 20ms;
        config.longestRetry = 100ms;
        return config;
    }

    // Polls for up to 500 * 10 ms = 5 s, because rows are marked by the sink's own work after the
    // collector has already counted the events.
    std::vector<AnalyticsRow> WaitForRows(std::function<bool(const std::vector<AnalyticsRow>&)> done) const {
        for (int i = 0; i < 500; ++i) {
            auto rows = ReadAnalyticsTable(File());
            if (done(rows)) return rows;
            std::this_thread::sleep_for(10ms);
        }
        // On a timeout the last state is returned instead of failing here, so the caller's own
        // expectation reports what is wrong with the rows.
        return ReadAnalyticsTable(File());
    }

    TempDir dir_;
};

TEST_F(EventSinkTest, KeepsEachEventWithItsServiceParametersAndTime) {
    {
        EventSink sink(Config());
        sink.Log("Episode_1", {{"level_5", "levelFailed"}});
        // The third field marks the value as a number, so the text 2 is stored as {"level_3":2}
        // without quotes.
        sink.Log("StarRank", {{"level_3", "2", true}});
        // Outside text is a value, never SQL: quotes and statements stay as they are.
        sink.Log("x'); DROP TABLE analytics_events; --", {{"quote\"d", "caf\xc3\xa9 \"x\""}});
        ASSERT_TRUE(sink.Flush(5s));
        EXPECT_EQ(sink.Problem(), "");
    }
    // The sink is closed by now, so these rows come from the file and not from anything it held in
    // memory.
    const auto rows = ReadAnalyticsTable(File());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].service, "app");
    EXPECT_EQ(rows[0].name, "Episode_1");
    EXPECT_EQ(rows[0].parameters, R"({"level_5":"levelFailed"})");
    EXPECT_EQ(rows[1].parameters, R"({"level_3":2})");
    EXPECT_EQ(rows[2].name, "x'); DROP TABLE analytics_events; --");
    EXPECT_EQ(rows[2].parameters, "{\"quote\\\"d\":\"caf\xc3\xa9 \\\"x\\\"\"}");
    EXPECT_TRUE(std::regex_match(rows[0].time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << rows[0].time;
    EXPECT_FALSE(rows[0].sent);
}

TEST_F(EventSinkTest, WhatIsQueuedAtShutdownStillReachesTheTable) {
    {
        EventSink sink(Config());
        // There is no Flush here on purpose: the destructor at the end of the block has to write
        // out whatever is still queued.
        for (int i = 0; i < 2000; ++i) sink.Log("e" + std::to_string(i));
    }
    const auto rows = ReadAnalyticsTable(File());
    ASSERT_EQ(rows.size(), 2000u);
    EXPECT_EQ(rows.back().name, "e1999");
}

TEST_F(EventSinkTest, UploadsInBatchesToTheCollectorAndMarksThemSent) {
    LocalServer collector;
    EventSink::Config config = Config(collector.Url("/collect"));
    config.batchSize = 500;
    EventSink sink(config);
    for (int i = 0; i < 1200; ++i) sink.Log("e" + std::to_string(i), {{"n", std::to_string(i), true}});
    ASSERT_TRUE(collector.WaitForEvents(1200, 10s));
    const auto events = collector.Events();
    EXPECT_EQ(events.size(), 1200u);
    EXPECT_EQ(events.front()["name"], "e0");
    EXPECT_EQ(events.front()["parameters"], nlohmann::json({{"n", 0}}));
    EXPECT_EQ(events.front()["service"], "app");
    EXPECT_EQ(events.back()["name"], "e1199");
    // 1200 events in batches of at most 500 need three posts, 500 + 500 + 200. More are fine,
    // since an upload may start before a batch is full.
    EXPECT_GE(collector.Posts(), 3u);
    const auto rows = WaitForRows([](const auto& r) { return std::all_of(r.begin(), r.end(), [](auto& x) { return x.sent; }); });
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const AnalyticsRow& r) { return r.sent; }));
}

TEST_F(EventSinkTest, ACollectorThatRefusesLosesNothingAndGetsEachEventOnceItIsBack) {
    LocalServer collector;
    collector.SetAccepting(false);
    EventSink sink(Config(collector.Url("/collect")));
    for (int i = 0; i < 5; ++i) sink.Log("e" + std::to_string(i));
    ASSERT_TRUE(collector.WaitForPosts(3, 10s)) << "the upload is retried";
    // The collector lists just the events it accepted, so three refused posts leave this empty.
    EXPECT_TRUE(collector.Events().empty());
    EXPECT_THAT(sink.Problem(), ::testing::HasSubstr("they are kept and sent later"));
    collector.SetAccepting(true);
    ASSERT_TRUE(collector.WaitForEvents(5, 10s));
    // 200 ms is twice longestRetry, so a repeat that was still due would have arrived by now.
    std::this_thread::sleep_for(200ms);  // a duplicate would come with the next attempt
    EXPECT_THAT(collector.Names("app"), ElementsAre("e0", "e1", "e2", "e3", "e4"));
}

// A collector that answers with more than a short body is not trusted to have taken the batch.
TEST_F(EventSinkTest, AnAnswerTooLongToReadCountsAsNotTaken) {
    LocalServer collector;
    // 1 << 20 is 1048576 bytes, well over the 65536 the sink will read.
    collector.SetAnswer(std::string(1 << 20, 'x'));
    EventSink sink(Config(collector.Url("/collect")));
    sink.Log("e0");
    ASSERT_TRUE(collector.WaitForPosts(2, 10s)) << "the upload is retried";
    EXPECT_THAT(sink.Problem(), ::testing::HasSubstr("the answer was larger than 65536 bytes"));
    // The row must stay unsent, or the event would not be offered again.
    EXPECT_FALSE(ReadAnalyticsTable(File()).at(0).sent);
}

TEST_F(EventSinkTest, EventsLoggedWhileTheCollectorIsDownAreSentByTheNextRun) {
    // Nothing listens on this port yet, so the first sink's uploads are refused while its address
    // is already the one the second sink will use.
    const int port = LocalServer::FreePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/collect";
    {
        EventSink sink(Config(url));
        sink.Log("Episode_1", {{"level_1", "levelStart"}});
        sink.Log("Episode_1", {{"level_1", "levelFinish"}});
        // Succeeds with the collector down, because it waits for the table alone.
        ASSERT_TRUE(sink.Flush(5s));
    }
    const auto kept = ReadAnalyticsTable(File());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(kept[0].sent || kept[1].sent);

    LocalServer collector({}, port);
    // Had another program taken the port in the meantime, the wait below would fail for a reason
    // that has nothing to do with the sink.
    ASSERT_EQ(collector.Port(), port);
    // Nothing is logged to this sink: opening the file with unsent rows of its service is enough
    // to start the upload.
    EventSink next(Config(url));
    ASSERT_TRUE(collector.WaitForEvents(2, 10s));
    EXPECT_THAT(collector.Names("app"), ElementsAre("Episode_1", "Episode_1"));
    EXPECT_EQ(collector.Events()[1]["parameters"], nlohmann::json({{"level_1", "levelFinish"}}));
}

TEST_F(EventSinkTest, ACollectorThatHoldsTheUploadNeverHoldsTheWriting) {
    LocalServer collector;
    collector.SetHolding(true);
    EventSink::Config config = Config(collector.Url("/collect"));
    // Far longer than the waits below, so the request cannot time out and free the sink while the
    // test is looking.
    config.requestSeconds = 30;
    auto sink = std::make_unique<EventSink>(config);
    sink->Log("first");
    // The upload has to be hanging before the rest is logged, otherwise the writes might simply
    // come ahead of it.
    ASSERT_TRUE(collector.WaitForPosts(1, 10s));
    for (int i = 0; i < 100; ++i) sink->Log("later");
    EXPECT_TRUE(sink->Flush(10s)) << "events are written while an upload hangs";
    EXPECT_EQ(ReadAnalyticsTable(File()).size(), 101u);
    sink.reset();  // cancels the held upload instead of waiting 30 s for it
    // Cancelling the upload loses no row and adds none: 1 + 100 are still there.
    EXPECT_EQ(ReadAnalyticsTable(File()).size(), 101u);
}

TEST_F(EventSinkTest, TwoServicesShareTheFileAndEachUploadsOnlyItsOwn) {
    LocalServer collector;
    // Both configs point to the same file, so the service name is what keeps one sink from posting
    // the other's rows.
    EventSink::Config engineConfig = Config(collector.Url("/collect"));
    engineConfig.service = "engine";
    EventSink app(Config(collector.Url("/collect")));
    EventSink engineSink(engineConfig);
    app.Log("LoginSuccess");
    engineSink.Log("LoginSuccess");
    engineSink.Log("NotAcceptedTerms");
    ASSERT_TRUE(collector.WaitForEvents(3, 10s));
    EXPECT_THAT(collector.Names("app"), ElementsAre("LoginSuccess"));
    EXPECT_THAT(collector.Names("engine"), ElementsAre("LoginSuccess", "NotAcceptedTerms"));
}

TEST_F(EventSinkTest, WithoutAStoreOrWithABadAddressEventsAreCountedAndTheProblemNamed) {
    // With neither a store nor a collector, Flush has nothing to wait for and must still return
    // true.
    EventSink::Config memoryOnly;
    memoryOnly.service = "app";
    EventSink counted(memoryOnly);
    counted.Log("a");
    EXPECT_TRUE(counted.Flush(5s));
    EXPECT_EQ(counted.Logged(), 1u);

    // The address is judged when the sink is built, before anything is logged, and a bad one stops
    // the upload but not the writing.
    EventSink badAddress(Config("ftp://example.invalid/x"));
    EXPECT_THAT(badAddress.Problem(), ::testing::HasSubstr("is not an http or https address"));
    badAddress.Log("kept");
    ASSERT_TRUE(badAddress.Flush(5s));
    EXPECT_THAT(NamesOf(ReadAnalyticsTable(File()), "app"), ElementsAre("kept"));

    // A folder under the store's name cannot be opened as a database file, whatever rights the
    // test runs with.
    std::filesystem::create_directories(dir_.path() / "folder.sqlite3");
    EventSink::Config unusable = Config();
    unusable.store = dir_.path() / "folder.sqlite3";
    EventSink noFile(unusable);
    EXPECT_THAT(noFile.Problem(), ::testing::HasSubstr("Cannot open the analytics file"));
    noFile.Log("lost but harmless");
    // Events that cannot be stored must not leave Flush waiting until its time is up.
    EXPECT_TRUE(noFile.Flush(5s));
}

TEST_F(EventSinkTest, CollectionSwitchedOffDropsEvents) {
    EventSink sink(Config());
    // The switch counts at the moment of Log: turning it on again before the flush does not bring
    // the first event back.
    sink.SetCollectionEnabled(false);
    sink.Log("dropped");
    sink.SetCollectionEnabled(true);
    sink.Log("kept");
    ASSERT_TRUE(sink.Flush(5s));
    EXPECT_THAT(NamesOf(ReadAnalyticsTable(File()), "app"), ElementsAre("kept"));
}

}  // namespace
}  // namespace huefall::test
