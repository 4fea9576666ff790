/*
 * Pins down the pass phrase setting and the link between enumeration members and their names.
 * EnumFromText turns text into a member and EnumName turns a member into text, and ExpectNamed
 * runs each pair through both, so a name that drifts from its number fails.
 */
#include <gtest/gtest.h>

#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "engine/Settings.h"

namespace huefall {
namespace {
using C = GameConstants;

TEST(GameConstants, PassPhraseIsASettingWithTheStoredDefault) {
    engine::Settings::Set(C::PassPhraseSetting, "mola48613577riun");
    EXPECT_EQ(C::GamePassPhrase(), "mola48613577riun");
    // The new phrase is seen at once, so it is read from the setting on each call and not kept
    // from the first.
    engine::Settings::Set(C::PassPhraseSetting, "another phrase");
    EXPECT_EQ(C::GamePassPhrase(), "another phrase");
    // Settings outlive the test within the process; without this, later tests would run with the
    // other phrase.
    engine::Settings::Set(C::PassPhraseSetting, C::DefaultGamePassPhrase);
}

// The lookup gives an optional, so an unknown name simply compares unequal.
template <class E>
void ExpectNamed(const char* name, E value) {
    EXPECT_EQ(EnumFromText<E>(name), value) << name;
    EXPECT_EQ(EnumName(value), name);
}

TEST(GameConstants, NameTablesLineUpWithTheStoredNumbers) {
    // The last and a few inner members of each enumeration: a slip in a table shifts these.
    ExpectNamed("InMobi", C::AdEngine::InMobi);
    ExpectNamed("AdNotAvailable", C::AdsStatus::AdNotAvailable);
    ExpectNamed("Empty", C::AdType::Empty);
    ExpectNamed("DataConnectionError", C::AlertMessage::DataConnectionError);
    ExpectNamed("TimeCapsules", C::BoosterType::TimeCapsules);
    ExpectNamed("DoubleTarget", C::BoosterType::DoubleTarget);
    ExpectNamed("NotUpdated", C::BoosterUpdated::NotUpdated);
    ExpectNamed("Disable", C::CheckStatus::Disable);
    ExpectNamed("DueToNoBrush", C::GameLoseReason::DueToNoBrush);
    ExpectNamed("UndoInstruction", C::InstructionType::UndoInstruction);
    ExpectNamed("FirstdrawLineTwo", C::InstructionType::FirstdrawLineTwo);
    ExpectNamed("RedFilter", C::NonBoosterType::RedFilter);
    ExpectNamed("OrangeGear", C::NonBoosterType::OrangeGear);
    ExpectNamed("BackgroundCenterOpenMiddleBar", C::NonBoosterType::BackgroundCenterOpenMiddleBar);
    ExpectNamed("Active", C::ProgressStatus::Active);
    ExpectNamed("Gravity", C::SpawnBallType::Gravity);
    ExpectNamed("Orange", C::SpriteColorType::Orange);
    ExpectNamed("Beach", C::ThemeType::Beach);
    ExpectNamed("Confident", C::UserAvatar::Confident);
    ExpectNamed("Spanish", C::Language::Spanish);
    ExpectNamed("Filled", C::BucketStatus::Filled);
    ExpectNamed("AnyListThree", C::HintsType::AnyListThree);
    ExpectNamed("Brush", C::WatchAdFor::Brush);
}

TEST(GameConstants, EnumerationTextReadsNamesInAnyCaseAndNumbers) {
    EXPECT_EQ(EnumFromText<C::ProgressStatus>("inprogress"), C::ProgressStatus::Inprogress);
    EXPECT_EQ(EnumFromText<C::ProgressStatus>("3"), C::ProgressStatus::Completed);
    EXPECT_EQ(EnumFromText<C::ProgressStatus>("Done"), std::nullopt);
    // Empty and unknown text give no value, which keeps them apart from the member numbered 0.
    EXPECT_EQ(EnumFromText<C::ProgressStatus>(""), std::nullopt);
    // No member has the number 9. The name comes back empty, which matters because reading JSON
    // keeps such numbers.
    EXPECT_EQ(EnumName(static_cast<C::ProgressStatus>(9)), "");
}

}  // namespace
}  // namespace huefall
