/*
 * Checks which event names and parameters the catalogue accepts, which episode, level and status
 * it draws from them, and what bounds are read from the game's own data file. The first two tests
 * use small fixed bounds, so their edges are known numbers. The last one reads the shipped file
 * and therefore compares the bounds with each other instead of with exact values, which would
 * change with the levels.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "EventCatalogue.h"

namespace huefall::server::test {
namespace {

// Four episodes of up to twenty levels make 80. The cases below sit on both sides of these edges:
// Episode_4 with level_20 passes, while Episode_5 and level_21 do not.
GameBounds Bounds() {
    GameBounds bounds;
    bounds.episodes = 4;
    bounds.mostLevelsInEpisode = 20;
    bounds.levels = 80;
    return bounds;
}

TEST(EventCatalogueTest, TheGamesEventsPassAndOthersAreRefused) {
    const EventCatalogue catalogue(Bounds());
    using J = nlohmann::json;
    struct Case {
        const char* name;
        // A braced list of key and value pairs becomes a JSON object, and nullptr becomes JSON
        // null, which AppLaunchEvent must accept as having no parameters.
        J parameters;
        bool accepted;
    };
    // An event may carry its detail in the name or in a parameter, and both forms get near misses.
    // Episode_1_levelFailed_5 passes but level 55 is over the 20 allowed. StarRank takes the
    // number 2, but neither the number 4 nor the text "2". Exactly one level may be reported at a
    // time, so level_5 and level_6 together are refused.
    const Case cases[] = {
        {"app_open", J::object(), true},
        {"AppLaunchEvent", nullptr, true},
        {"AppLaunchEvent", {{"x", "y"}}, false},
        {"Episode_1", {{"level_5", "levelFailed"}}, true},
        {"Episode_4", {{"level_20", "levelStart"}}, true},
        {"Episode_5", {{"level_1", "levelStart"}}, false},     // past the last episode
        {"Episode_1", {{"level_21", "levelStart"}}, false},    // past the last level
        {"Episode_0", {{"level_1", "levelStart"}}, false},     // numbers count from 1
        {"Episode_01", {{"level_1", "levelStart"}}, false},
        {"Episode_1", {{"level_5", "levelWon"}}, false},
        {"Episode_1", {{"level_5", 3}}, false},
        {"Episode_1", {{"level_5", "levelStart"}, {"level_6", "levelStart"}}, false},
        {"Episode_1_levelFailed_5", J::object(), true},
        {"Episode_1_levelFailed_55", J::object(), false},
        {"Episode_1_levelDanced_5", J::object(), false},
        {"failure_reason_2_Time_out_3", J::object(), true},
        {"failure_reason_2_Target_notReached_3", J::object(), true},
        {"failure_reason_2_Bored_3", J::object(), false},
        {"failure_reason_2", {{"level_3", "Time_out_"}}, true},
        {"user_selected_language_Hindi", J::object(), true},
        {"user_selected_language_Klingon", J::object(), false},
        {"user_selected_language_", {{"language", "Hindi"}}, true},
        {"mainScreen_buttons_Shop_Button", J::object(), true},
        {"mainScreen_buttons_", {{"all_buttons", "Shop_Button"}}, true},
        {"mainScreen_buttons_", {{"all_buttons", "Self_Destruct"}}, false},
        {"StarRank", {{"level_3", 2}}, true},
        {"StarRank", {{"level_3", 4}}, false},
        {"StarRank", {{"level_3", "2"}}, false},
        {"Theme", {{"themeType", "Space"}}, true},
        {"ThemeBuy_", {{"Beach", "Unlock_ThemeFinish"}}, true},
        {"EpisodeBuy_2", {{"episodeStatus", "Unlock_EpisodeStart"}}, true},
        {"TimerCapsule", {{"timerCapsuleStatus", "TimerCapsuleError"}}, true},
        {"PlayBackUsers_AfterWon_1", {{"level_2", "PlayedAgainAfterWon"}}, true},
        {"PlayBackUsers_AfterLoss_1", {{"level_2", "PlayedAgainAfterWon"}}, false},
        {"returning_usersDays_7", J::object(), true},
        {"returning_usersDays_8", J::object(), false},
        {"Completed_Episode3", J::object(), true},
        {"fbAdEngine_video_no_fill", J::object(), true},
        {"unityAdEngine_rewardad_finish", J::object(), true},
        {"admobEngine_rewardAd_earnedreward", J::object(), true},
        {"mainadengine_videoad_slotcount", J::object(), true},
        {"Robert'); DROP TABLE events;--", J::object(), false},
        {"", J::object(), false},
        {"app_open", J::array(), false},
    };
    for (const Case& c : cases) {
        const auto verdict = catalogue.Check(c.name, c.parameters);
        EXPECT_EQ(verdict.accepted, c.accepted) << c.name << " " << c.parameters.dump() << ": " << verdict.reason;
        // A refusal has to say why; the reason of an accepted event is left unchecked.
        if (!c.accepted) {
            EXPECT_FALSE(verdict.reason.empty()) << c.name;
        }
    }
}

TEST(EventCatalogueTest, LevelEventsCarryTheirEpisodeLevelAndStatus) {
    const EventCatalogue catalogue(Bounds());
    const auto verdict = catalogue.Check("Episode_2", {{"level_7", "levelFinish"}});
    ASSERT_TRUE(verdict.accepted);
    EXPECT_EQ(verdict.episode, 2);
    EXPECT_EQ(verdict.level, 7);
    EXPECT_EQ(verdict.status, "levelFinish");
    EXPECT_FALSE(catalogue.Check("Episode_2_levelFinish_7", nlohmann::json::object()).episode);  // counted once, by the other form
}

TEST(GameBoundsTest, TheShippedCatalogueGivesTheBounds) {
    const auto bounds = GameBounds::FromCatalogue(std::filesystem::path(HUEFALL_SOURCE_ASSETS) / "DefaultGameState.json");
    EXPECT_GT(bounds.episodes, 0);
    EXPECT_GE(bounds.levels, bounds.episodes);
    // Episodes may differ in length, so the product is only an upper limit. With the fixed bounds
    // above it would be 20 * 4 = 80, just enough for 80 levels.
    EXPECT_GE(bounds.mostLevelsInEpisode * bounds.episodes, bounds.levels);
    EXPECT_GE(bounds.mostRedBallsInLevel, 20);  // at least one bucket, doubled
    // n levels hold at most n times the fullest one, and more levels never hold fewer balls.
    ASSERT_EQ(bounds.redBallsInLevels.size(), static_cast<std::size_t>(bounds.levels) + 1);
    // Zero levels hold zero balls, which is why the size checked above is one more than the number
    // of levels.
    EXPECT_EQ(bounds.RedBallsWithin(0), 0);
    EXPECT_EQ(bounds.RedBallsWithin(1), bounds.mostRedBallsInLevel);
    for (int n = 1; n <= bounds.levels; ++n) {
        // Widening n first makes the multiplication 64-bit, so a large total cannot overflow an
        // int.
        EXPECT_LE(bounds.RedBallsWithin(n), std::int64_t{n} * bounds.mostRedBallsInLevel);
        EXPECT_GE(bounds.RedBallsWithin(n), bounds.RedBallsWithin(n - 1));
    }
    // Counts outside the table are clamped: five levels too many give the total of all levels, and
    // a negative count gives 0.
    EXPECT_EQ(bounds.RedBallsWithin(bounds.levels + 5), bounds.RedBallsWithin(bounds.levels));
    EXPECT_EQ(bounds.RedBallsWithin(-1), 0);
    // A file that cannot be read must throw, not yield empty bounds.
    EXPECT_THROW(GameBounds::FromCatalogue("/nonexistent/catalogue.json"), std::runtime_error);
}

}  // namespace
}  // namespace huefall::server::test
