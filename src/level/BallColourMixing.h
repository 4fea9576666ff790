#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"

namespace huefall {

// The colour rules of balls, by tag. A ball's colour is its tag; its picture is looked up by a
// colour name and may differ from the tag (a plain ball that touches a ball named "Red" but
// tagged otherwise looks red and counts as the other's tag).
class BallColourMixing {
public:
    struct Outcome {
        std::string tag;      // the ball's new tag
        std::string picture;  // the colour name whose picture it shows
    };

    static bool IsColourName(const std::string& name);
    // The picture entry of a colour name: red, blue, green, yellow, cyan, black, magenta, orange.
    static std::optional<int> PictureEntry(const std::string& colour);
    // The colours of the ball's picture list, by entry.
    static std::vector<GameEnums::SpriteColorType> PictureColours();

    // A ball of tag `ball` passing a filter (or coloured gear) of tag `filter`; nothing when the
    // pair leaves the ball as it is. Orange through red gives orange again.
    static std::optional<Outcome> ThroughFilter(const std::string& ball, const std::string& filter);
    // A ball of the fourth episode touching another ball of name `otherName` and tag `otherTag`.
    static std::optional<Outcome> AgainstBall(const std::string& ball, const std::string& otherName,
                                              const std::string& otherTag);
};

}  // namespace huefall
