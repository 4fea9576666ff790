/*
 * Decides which tag and picture a ball takes from what it touches, by exact string match in fixed
 * tables. Filters and coloured gears use one table, balls touching balls use two, and a plain ball
 * skips the tables and takes the other's colour outright. A pair without a row gives nothing, and
 * the ball then stays as it is. The code holds no state, so the caller applies the outcome.
 */
#include "level/BallColourMixing.h"

#include <iterator>
#include <utility>

#include "data/GameConstants.h"

namespace huefall {
namespace {
using G = GameConstants;
using Outcome = BallColourMixing::Outcome;

using Colour = G::SpriteColorType;

// In picture order: the colour and its tag.
constexpr std::pair<Colour, const char*> kPictures[] = {
    {Colour::Red, G::RedTag},   {Colour::Blue, G::BlueTag},   {Colour::Green, G::GreenTag},     {Colour::Yellow, G::YellowTag},
    {Colour::Cyan, G::CyanTag}, {Colour::Black, G::BlackTag}, {Colour::Magenta, G::MagentaTag}, {Colour::Orange, G::OrangeTag},
};

// One directed rule, read from the ball that changes: green meeting yellow turns blue, while
// yellow meeting green turns cyan, so both directions need a row of their own.
struct Mix {
    const char* ball;
    const char* other;
    const char* result;
};

// Filters and coloured gears. The pairs are not symmetric.
constexpr Mix kFilterMixes[] = {
    {G::RedTag, G::BlueTag, G::MagentaTag},     {G::RedTag, G::GreenTag, G::YellowTag},
    {G::RedTag, G::YellowTag, G::OrangeTag},    {G::BlueTag, G::RedTag, G::MagentaTag},
    {G::BlueTag, G::GreenTag, G::CyanTag},      {G::BlueTag, G::YellowTag, G::GreenTag},
    {G::GreenTag, G::RedTag, G::YellowTag},     {G::GreenTag, G::BlueTag, G::CyanTag},
    {G::GreenTag, G::YellowTag, G::BlueTag},    {G::YellowTag, G::RedTag, G::OrangeTag},
    {G::YellowTag, G::BlueTag, G::GreenTag},    {G::YellowTag, G::GreenTag, G::CyanTag},
    {G::OrangeTag, G::RedTag, G::OrangeTag},    {G::OrangeTag, G::BlueTag, G::BlackTag},
    {G::OrangeTag, G::GreenTag, G::CyanTag},
};

// Balls against balls: red and yellow balls go by the other's name, blue and green by its tag.
constexpr Mix kByName[] = {
    {G::RedTag, G::BlueTag, G::MagentaTag},  {G::RedTag, G::GreenTag, G::YellowTag},  {G::RedTag, G::YellowTag, G::OrangeTag},
    {G::YellowTag, G::RedTag, G::OrangeTag}, {G::YellowTag, G::BlueTag, G::GreenTag}, {G::YellowTag, G::GreenTag, G::CyanTag},
};
constexpr Mix kByTag[] = {
    {G::BlueTag, G::RedTag, G::MagentaTag}, {G::BlueTag, G::GreenTag, G::CyanTag},  {G::BlueTag, G::YellowTag, G::GreenTag},
    {G::GreenTag, G::RedTag, G::YellowTag}, {G::GreenTag, G::BlueTag, G::CyanTag}, {G::GreenTag, G::YellowTag, G::BlueTag},
};

// The first matching row wins, and its result serves as both tag and picture name, so a mixed
// ball's tag and look agree.
template <size_t N>
std::optional<Outcome> Lookup(const Mix (&table)[N], const std::string& ball, const std::string& other) {
    for (const Mix& m : table) {
        if (ball == m.ball && other == m.other) return Outcome{m.result, m.result};
    }
    return std::nullopt;
}
}  // namespace

bool BallColourMixing::IsColourName(const std::string& name) { return PictureEntry(name).has_value(); }

std::optional<int> BallColourMixing::PictureEntry(const std::string& colour) {
    // The row's position is the entry, so Green in the third row gives 2. Ball uses that number to
    // index its picture and tint lists, so reordering kPictures means reordering those too.
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        if (colour == kPictures[i].second) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<GameConstants::SpriteColorType> BallColourMixing::PictureColours() {
    std::vector<Colour> colours;
    for (const auto& [colour, tag] : kPictures) colours.push_back(colour);
    return colours;
}

std::optional<Outcome> BallColourMixing::ThroughFilter(const std::string& ball, const std::string& filter) {
    if (ball == G::BasicTag) {
        if (IsColourName(filter)) return Outcome{filter, filter};
        return std::nullopt;
    }
    // Cyan, black and magenta have no rows as the ball, so once a ball is one of these no filter
    // changes it. A colour meeting itself has no row either, orange aside.
    return Lookup(kFilterMixes, ball, filter);
}

std::optional<Outcome> BallColourMixing::AgainstBall(const std::string& ball, const std::string& otherName,
                                                     const std::string& otherTag) {
    if (ball == G::BasicTag) {
        if (IsColourName(otherName)) return Outcome{otherTag, otherName};
        return std::nullopt;
    }
    // The order of the two lookups doesn't affect the result: the name table holds just red and
    // yellow balls, the tag table just blue and green. An orange ball is in neither, so touching
    // balls leaves it orange, though filters can change it.
    if (auto byName = Lookup(kByName, ball, otherName)) return byName;
    return Lookup(kByTag, ball, otherTag);
}

}  // namespace huefall
