/*
 * Checks how stored analytics rows become one upload and how long to wait between attempts. From
 * builds the ids and the JSON body from the rows; Text turns that body into the string to post and
 * adds the arms handed to it.
 */
#include <gtest/gtest.h>

#include "platform/EventBatch.h"

namespace huefall {
namespace {

TEST(EventBatchTest, ABatchIsNamedByItsRowsAndCarriesThemInOrder) {
    // The ids jump from 4 to 7, so the name app-3-7 tells the first and last id and does not
    // promise the ones between.
    const std::vector<StoredAnalyticsRecord> rows = {
        {3, "app", "levelStart", R"({"level_1":"levelStart"})", "2027-01-03T14:05:00.123Z"},
        {4, "app", "broken", "not json", "2027-01-03T14:05:01.000Z"},
        {7, "app", "levelFinish", "{}", "2027-01-03T14:05:02.000Z"},
    };
    const EventBatch batch = EventBatch::From("app", rows);
    EXPECT_EQ(batch.ids, (std::vector<std::int64_t>{3, 4, 7}));
    EXPECT_EQ(batch.body["batch"], "app-3-7");
    EXPECT_EQ(batch.body["service"], "app");
    ASSERT_EQ(batch.body["events"].size(), 3u);
    EXPECT_EQ(batch.body["events"][0]["parameters"]["level_1"], "levelStart");
    EXPECT_EQ(batch.body["events"][1]["parameters"], nlohmann::json::object());  // unreadable parameters go as none
    EXPECT_EQ(batch.body["events"][2]["time"], "2027-01-03T14:05:02.000Z");
    // The same rows make the same batch, so a retry is known to the collector as a repeat.
    EXPECT_EQ(EventBatch::From("app", rows).Text({}), batch.Text({}));

    const auto sent = nlohmann::json::parse(batch.Text({{"exp", "b"}}));
    EXPECT_EQ(sent["arms"], nlohmann::json({{"exp", "b"}}));
    // An empty object leaves the key out altogether.
    EXPECT_FALSE(nlohmann::json::parse(batch.Text(nlohmann::json::object())).contains("arms"));
}

TEST(EventBatchTest, TheRetryPauseStartsAtTheFirstAndDoublesUpToTheLongest) {
    using ms = std::chrono::milliseconds;
    // A last pause of 0 gives the first pause. Doubling 32000 ms would give 64000, which is cut to
    // the limit of 60000.
    const std::pair<ms, ms> cases[] = {{ms(0), ms(1000)}, {ms(1000), ms(2000)}, {ms(16000), ms(32000)},
                                       {ms(32000), ms(60000)}, {ms(60000), ms(60000)}};
    for (const auto& [last, next] : cases)
        EXPECT_EQ(EventBatch::NextRetry(last, ms(1000), ms(60000)), next) << last.count();
}

}  // namespace
}  // namespace huefall
