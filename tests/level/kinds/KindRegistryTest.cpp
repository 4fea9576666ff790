// The kind registry: stored numbers and names, the template list orders, and what it refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/EnumNames.h"
#include "level/PlacementTable.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {
namespace {
using C = GameEnums::SpriteColorType;
using N = GameEnums::NonBoosterType;

TEST(KindRegistryTest, EveryStoredKindNumberIsRegisteredUnderItsStoredName) {
    const KindRegistry& kinds = KindRegistry::Game();
    const auto& names = EnumNames<N>::names;
    // Must hold before the loop, which uses the numbers as indexes into the stored names; with
    // more kinds than names it would read past the end.
    ASSERT_EQ(kinds.LaidOutCount(), static_cast<int>(std::size(names)));
    for (int number = 0; number < kinds.LaidOutCount(); ++number) {
        const ObjectKind* kind = kinds.ByNumber(number);
        ASSERT_NE(kind, nullptr) << number;
        EXPECT_EQ(kind->name, names[static_cast<size_t>(number)]);
        // Looking the name up must lead back to the same object, which shows that both indexes
        // share one entry per kind.
        EXPECT_EQ(kinds.ByName(kind->name), kind);
    }
    EXPECT_EQ(kinds.ByNumber(-1), nullptr);
    EXPECT_EQ(kinds.ByNumber(kinds.LaidOutCount()), nullptr);
    EXPECT_EQ(kinds.ByName("redbucket"), kinds.ByNumber(11)) << "any letter case";
    // Letter case is ignored but spaces are not: the stored name has none.
    EXPECT_EQ(kinds.ByName("Red Bucket"), nullptr);
}

// A family and the colours of its templates in list order; the position of a colour is the entry
// number that placements refer to.
struct ListCase {
    KindFamily family;
    std::vector<C> colours;
};

// The orders the stored levels' look depends on.
const ListCase kLists[] = {
    {KindFamily::Bucket, {C::Basic, C::Red, C::Blue, C::Green, C::Yellow, C::Magenta, C::Cyan, C::Black, C::Orange}},
    {KindFamily::Filter, {C::Red, C::Blue, C::Green, C::Yellow, C::Cyan, C::Magenta, C::Black, C::Orange}},
    {KindFamily::Gear, {C::Basic, C::Red, C::Blue, C::Yellow, C::Green, C::Magenta, C::Cyan, C::Black, C::Orange}},
    {KindFamily::Ball, {C::Basic, C::Red, C::Blue, C::Yellow, C::Green, C::Magenta, C::Cyan, C::Black, C::Orange}},
    {KindFamily::SpawnPipe, {C::Basic, C::Basic}},
    {KindFamily::MovingBar, {C::Basic}},
};

TEST(KindRegistryTest, FamiliesListTheirColoursInTheTemplateListsOrder) {
    for (const ListCase& c : kLists) {
        EXPECT_EQ(KindRegistry::Game().ListColours(c.family), c.colours) << static_cast<int>(c.family);
        // Lists of one or two colours are left out of the reverse lookup. The spawn pipes list
        // Basic twice, so a colour cannot tell their two entries apart.
        for (size_t entry = 0; entry < c.colours.size() && c.colours.size() > 2; ++entry) {
            EXPECT_EQ(KindRegistry::Game().EntryOf(c.family, c.colours[entry]), static_cast<int>(entry));
        }
    }
    EXPECT_EQ(KindRegistry::Game().EntryOf(KindFamily::Filter, C::Basic), std::nullopt) << "there is no plain filter";
    // The value 9 lies outside the colours listed for balls, so the lookup answers with no value
    // instead of a default entry.
    EXPECT_EQ(KindRegistry::Game().EntryOf(KindFamily::Ball, static_cast<C>(9)), std::nullopt);
}

// The placements levels were recorded with, kind by kind.
const PlacementRule kRecordedPlacements[47] = {
    {KindFamily::Bucket, 0},     {KindFamily::SpawnPipe, 0},   {KindFamily::Background, 0},  {KindFamily::Gear, 0},
    {KindFamily::MovingBar, 0},  {KindFamily::Filter, 0},      {KindFamily::Background, 1},  {KindFamily::Background, 2},
    {KindFamily::Background, 3}, {KindFamily::ExitPipe, 0},    {KindFamily::EntryPipe, 0},   {KindFamily::Bucket, 1},
    {KindFamily::Bucket, 2},     {KindFamily::Bucket, 4},      {KindFamily::Bucket, 3},      {KindFamily::Bucket, 5},
    {KindFamily::Bucket, 6},     {KindFamily::Bucket, 7},      {KindFamily::Bucket, 8},      {KindFamily::Filter, 1},
    {KindFamily::Filter, 3},     {KindFamily::Filter, 2},      {KindFamily::Filter, 5},      {KindFamily::Filter, 4},
    {KindFamily::Filter, 6},     {KindFamily::Filter, 7},      {KindFamily::Gear, 1},        {KindFamily::Gear, 2},
    {KindFamily::Gear, 3},       {KindFamily::Gear, 4},        {KindFamily::Gear, 5},        {KindFamily::Gear, 6},
    {KindFamily::Gear, 7},       {KindFamily::Gear, 8},        {KindFamily::Background, 4},  {KindFamily::Background, 5},
    {KindFamily::Background, 6}, {KindFamily::Background, 7},  {KindFamily::Background, 9},  {KindFamily::Background, 8},
    {KindFamily::Background, 10}, {KindFamily::Background, 11}, {KindFamily::Background, 12}, {KindFamily::Background, 13},
    {KindFamily::Background, 14}, {KindFamily::SpawnPipe, 1},  {KindFamily::Background, 15},
};

TEST(KindRegistryTest, EveryKindIsPlacedAsLevelsWereRecorded) {
    // The 47 appears in the table's size, in this loop and as the first number outside, so adding
    // a kind means changing all three.
    for (int32_t number = 0; number < 47; ++number) {
        // Entries follow the family's colour list, not the kind numbers: 13 gives bucket entry 4,
        // Yellow, while 14 gives entry 3, Green. Sorting either side would change how stored
        // levels look.
        EXPECT_EQ(PlacementFor(number), kRecordedPlacements[number]) << number;
    }
    // Tests the numbers directly beyond both ends and one far off; they must give no rule instead
    // of reading outside the table.
    for (int32_t outside : {-1, 47, 300}) EXPECT_EQ(PlacementFor(outside), std::nullopt) << outside;
}

// A ball can be found by name with its family and colour, but it does not count as laid out, so a
// level's layout cannot refer to it by number.
TEST(KindRegistryTest, SpawnedKindsAreNamedButNeverLaidOut) {
    const ObjectKind* ball = KindRegistry::Game().ByName("RedBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->IsLaidOut());
    EXPECT_EQ(ball->family, KindFamily::Ball);
    EXPECT_EQ(ball->colour, C::Red);
}

// Sets just the name and number, the two things the registry checks for clashes here, and leaves
// the other fields at their defaults.
ObjectKind Kind(const char* name, int32_t number) {
    ObjectKind kind;
    kind.name = name;
    kind.number = number;
    return kind;
}

TEST(KindRegistryTest, ARegistrationThatTakesANumberOrANameTwiceIsRefused) {
    KindRegistry kinds;
    // Takes the numbers 0 and 1 and the names that go with them; the refusals below clash with
    // these two.
    kinds.AddFamily(KindFamily::Bucket, {{N::Bucket, C::Basic}, {N::LoaderPipe, C::Basic}});
    EXPECT_THROW(kinds.AddFamily(KindFamily::Gear, {{N::LoaderPipe, C::Basic}}), std::invalid_argument);
    // The number 50 is free, so this refusal comes from the name alone: names that differ only in
    // letter case count as the same. The next two use free numbers or names in the same way to
    // isolate the empty name and the negative number.
    EXPECT_THROW(kinds.Add(Kind("LOADERPIPE", 50)), std::invalid_argument);
    EXPECT_THROW(kinds.Add(Kind("", 51)), std::invalid_argument);
    EXPECT_THROW(kinds.Add(Kind("Below", -5)), std::invalid_argument);
    kinds.Add(Kind("Far", 20));
    // Numbers 0 and 1 are taken and 2 is free, so the count stays 2 despite the kind at 20. That
    // kind is still found by its number, but a loop up to LaidOutCount would not reach it.
    EXPECT_EQ(kinds.LaidOutCount(), 2) << "numbering stops at the first gap";
    EXPECT_EQ(kinds.ByNumber(20)->name, "Far");
    // A number inside the gap gives null, just like one beyond the end, so callers have to check
    // the result even below the highest number registered.
    EXPECT_EQ(kinds.ByNumber(5), nullptr);
}

}  // namespace
}  // namespace huefall
