/*
 * Looks up a table of key names with PlainKeys::KindOf and compares each answer with the expected
 * value kind, or with nullopt for a name that has none. A failure prints the key.
 */
#include <gtest/gtest.h>

#include "data/store/PlainKeys.h"

namespace huefall {
namespace {

using Kind = engine::PrefValue::Kind;

TEST(PlainKeys, TheGamesPlainKeysAndMarkersHaveTheirKindAndNothingElseDoes) {
    struct Case { const char* key; std::optional<Kind> kind; };
    // Numbered names must match as a whole, with the right count of numbers: Episode_2 is Int,
    // while Episode_ and Episode_1_2 give nullopt, as does a known name with more text after it.
    const Case cases[] = {
        {"returning_user_afterDays", Kind::Text}, {"TotalLineDrawn", Kind::Int},
        {"tolkOffline_reward", Kind::Text},       {"RatingPanelShown", Kind::Int},
        {"TotalTimeWatchedAdForUndo", Kind::Int}, {"URL_PREFIX", Kind::Text},
        {"UserWonLevel_0_3", Kind::Text},         {"UserLossLevel_12_29", Kind::Text},
        {"tolkstartThisLevel_3_0", Kind::Int},    {"Episode_2", Kind::Int},
        {"BestRedBalls_1_4", Kind::Int},          {"BestRedBalls_1", std::nullopt},
        {"UserWonLevel_0", std::nullopt},         {"UserWonLevel_0_", std::nullopt},
        {"UserWonLevel_a_1", std::nullopt},       {"Episode_", std::nullopt},
        {"Episode_1_2", std::nullopt},            {"GameObjectState.json", std::nullopt},
        {"TotalLineDrawn.damaged.20261223T100000Z", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainKeys::KindOf(c.key), c.kind) << c.key;
}

}  // namespace
}  // namespace huefall
