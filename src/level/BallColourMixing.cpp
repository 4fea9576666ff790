/*
 * Works out what a ball becomes when it passes a filter or touches another ball: a new tag plus
 * the colour name whose picture to show. Both questions handle the plain ball first, which takes
 * on the other's colour, and then search fixed tables of ordered pairs. Nothing here keeps state,
 * and an empty result means the ball stays as it is.
 */
#include "level/BallColourMixing.h"

#include <array>
#include <utility>

#include "data/GameConstants.h"

namespace huefall {
namespace {
using G = GameConstants;
using Outcome = BallColourMixing::Outcome;

// In picture order.
const std::array<std::string, 8> kColours{G::RedTag,  G::BlueTag,  G::GreenTag,   G::YellowTag,
                                          G::CyanTag, G::BlackTag, G::MagentaTag, G::OrangeTag};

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
// No ball tag starts a row both here and in kByName, so the order in which AgainstBall searches
// the two does not change its answer.
constexpr Mix kByTag[] = {
    {G::BlueTag, G::RedTag, G::MagentaTag}, {G::BlueTag, G::GreenTag, G::CyanTag},  {G::BlueTag, G::YellowTag, G::GreenTag},
    {G::GreenTag, G::RedTag, G::YellowTag}, {G::GreenTag, G::BlueTag, G::CyanTag}, {G::GreenTag, G::YellowTag, G::BlueTag},
};

// A row matches only in its own order: green through yellow gives blue, while yellow through green
// gives cyan.
template <size_t N>
std::optional<Outcome> Lookup(const Mix (&table)[N], const std::string& ball, const std::string& other) {
    for (const Mix& m : table) {
        if (ball == m.ball && other == m.other) return Outcome{m.result, m.result};
    }
    return std::nullopt;
}
}  // namespace

bool BallColourMixing::IsColourName(const std::string& name) { return PictureEntry(name).has_value(); }

// The index follows kColours, so red is 0 and orange is 7; reordering that list would change which
// picture callers pick.
std::optional<int> BallColourMixing::PictureEntry(const std::string& colour) {
    for (size_t i = 0; i < kColours.size(); ++i) {
        if (kColours[i] == colour) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<Outcome> BallColourMixing::ThroughFilter(const std::string& ball, const std::string& filter) {
    // The plain tag has no table rows, so it is settled here.
    if (ball == G::BasicTag) {
        if (IsColourName(filter)) return Outcome{filter, filter};
        return std::nullopt;
    }
    // Cyan, black and magenta balls have no rows and pass unchanged.
    return Lookup(kFilterMixes, ball, filter);
}

std::optional<Outcome> BallColourMixing::AgainstBall(const std::string& ball, const std::string& otherName,
                                                     const std::string& otherTag) {
    if (ball == G::BasicTag) {
        if (IsColourName(otherName)) return Outcome{otherTag, otherName};
        return std::nullopt;
    }
    // A red ball touching one named blue but tagged green turns magenta; a blue ball touching the
    // same one turns cyan.
    if (auto byName = Lookup(kByName, ball, otherName)) return byName;
    return Lookup(kByTag, ball, otherTag);
}

}  // namespace huefall
