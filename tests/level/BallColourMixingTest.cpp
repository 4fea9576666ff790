// The colour rules of balls by tag, without a scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "level/BallColourMixing.h"

namespace huefall {
namespace {

struct Mix {
    const char* ball;
    const char* other;
    // Empty means the rule changes nothing, which is not the same as a result equal to the ball's
    // own colour: Orange through Red yields Orange, Red through Red yields nothing.
    std::optional<std::string> result;
};

// The table is not symmetrical and not real paint: Green through Yellow gives Blue. "Filter" is no
// colour name, so even a plain ball passes it unchanged.
TEST(BallColourMixingTest, AFilterColoursAPlainBallAndMixesAColouredOneByItsOwnTable) {
    const Mix cases[] = {
        {"Spawnee", "Red", "Red"},         {"Spawnee", "Orange", "Orange"}, {"Spawnee", "Filter", std::nullopt},
        {"Red", "Blue", "Magenta"},        {"Blue", "Red", "Magenta"},      {"Red", "Yellow", "Orange"},
        {"Yellow", "Blue", "Green"},       {"Green", "Yellow", "Blue"},     {"Orange", "Red", "Orange"},
        {"Orange", "Blue", "Black"},       {"Red", "Red", std::nullopt},    {"Magenta", "Blue", std::nullopt},
        {"Black", "Red", std::nullopt},
    };
    for (const Mix& c : cases) {
        // The result is reduced to an optional tag so that "no change" and a colour can be
        // compared in one line.
        const auto mixed = BallColourMixing::ThroughFilter(c.ball, c.other);
        EXPECT_EQ(mixed ? std::optional(mixed->tag) : std::nullopt, c.result) << c.ball << " through " << c.other;
        if (mixed) {
            // Through a filter the picture and the tag are always the same word in these cases;
            // only a ball against a ball can split them, as the next test shows.
            EXPECT_EQ(mixed->picture, mixed->tag);
        }
    }
}

TEST(BallColourMixingTest, BallsAgainstBallsGoByTheOthersNameOrTag) {
    // Rows in which name and tag differ reveal which one is read. Blue against a ball named Green
    // and tagged Red gives Magenta, the mix with Red; going by the name would have given Cyan.
    const struct {
        const char* ball;
        const char* otherName;
        const char* otherTag;
        std::optional<std::string> tag, picture;
    } cases[] = {
        {"Spawnee", "Red", "Blue", "Blue", "Red"},  // a plain ball looks like the other's name, counts as its tag
        {"Red", "Blue", "Green", "Magenta", "Magenta"},  // red goes by the name
        {"Blue", "Green", "Red", "Magenta", "Magenta"},  // blue goes by the tag
        {"Yellow", "Red", "Red", "Orange", "Orange"},
        {"Green", "Blue", "Blue", "Cyan", "Cyan"},
        {"Spawnee", "Spawnee", "Spawnee", std::nullopt, std::nullopt},
        {"Orange", "Red", "Red", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto mixed = BallColourMixing::AgainstBall(c.ball, c.otherName, c.otherTag);
        EXPECT_EQ(mixed ? std::optional(mixed->tag) : std::nullopt, c.tag) << c.ball << " against " << c.otherName;
        // The picture is checked apart from the tag because a plain ball takes them from different
        // sources: against name Red and tag Blue it counts as Blue but looks Red.
        EXPECT_EQ(mixed ? std::optional(mixed->picture) : std::nullopt, c.picture) << c.ball << " against " << c.otherName;
    }
}

TEST(BallColourMixingTest, PictureEntriesFollowThePictureListOrder) {
    using C = GameEnums::SpriteColorType;
    // The position in this list is the entry number: Red is 0 and Orange is 7. Moving a colour
    // here changes the number PictureEntry returns for it.
    const std::vector<C> order{C::Red, C::Blue, C::Green, C::Yellow, C::Cyan, C::Black, C::Magenta, C::Orange};
    EXPECT_EQ(BallColourMixing::PictureColours(), order);
    const char* tags[] = {"Red", "Blue", "Green", "Yellow", "Cyan", "Black", "Magenta", "Orange"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(BallColourMixing::PictureEntry(tags[i]), i) << tags[i];
    // A plain ball's tag is no colour and has no entry, so callers must be ready for an empty
    // result.
    EXPECT_EQ(BallColourMixing::PictureEntry("Spawnee"), std::nullopt);
    EXPECT_FALSE(BallColourMixing::IsColourName("red")) << "tags are matched exactly";
}

}  // namespace
}  // namespace huefall
