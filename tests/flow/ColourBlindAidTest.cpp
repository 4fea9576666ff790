/*
 * Checks that the colour-blind aid is off by default, is stored as 1 or 0, and counts as on only
 * for the integer 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/MemoryPrefs.h"
#include "engine/Prefs.h"
#include "flow/ColourBlindAid.h"

namespace huefall {
namespace {

class ColourBlindAidTest : public ::testing::Test {
protected:
    // Each test gets an empty in-memory store, and TearDown detaches it so that no later test
    // reads from it.
    void SetUp() override { engine::Prefs::UseBackend(prefs); }
    void TearDown() override { engine::Prefs::UseBackend(nullptr); }
    std::shared_ptr<engine::MemoryPrefs> prefs = std::make_shared<engine::MemoryPrefs>();
};

TEST_F(ColourBlindAidTest, OffUntilSwitchedOnAndStoredAsAPlainPreference) {
    EXPECT_FALSE(ColourBlindAidOn());
    ASSERT_TRUE(SetColourBlindAid(true));
    EXPECT_TRUE(ColourBlindAidOn());
    // The fallback -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt(kColourBlindAidKey, -1), 1);
    ASSERT_TRUE(SetColourBlindAid(false));
    EXPECT_FALSE(ColourBlindAidOn());
    EXPECT_EQ(engine::Prefs::GetInt(kColourBlindAidKey, -1), 0);
}

TEST_F(ColourBlindAidTest, OtherStoredValuesCountAsOff) {
    engine::Prefs::SetString(kColourBlindAidKey, "1");  // a text, not the number
    EXPECT_FALSE(ColourBlindAidOn());
    engine::Prefs::SetInt(kColourBlindAidKey, 7);
    EXPECT_FALSE(ColourBlindAidOn());
}

}  // namespace
}  // namespace huefall
