// A stored record that cannot be read at start-up, and a game with nothing to read at all.
#include "autoplay/AutoPlay.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "support/FlowFixture.h"

#include <sstream>

namespace huefall::test {
namespace {

class DamagedRecordsTest : public FlowFixture {
protected:
    // rfind with position 0 can match only at the start of the key, so this is a plain prefix
    // test.
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& key : prefs_->Keys()) {
            if (key.rfind(prefix, 0) == 0) found.push_back(key);
        }
        return found;
    }
};

TEST_F(DamagedRecordsTest, ADamagedProfileIsMovedAsideAndThePlayerTold) {
    // Stored before Start(), because the game reads its records while it starts.
    prefs_->Set(GameConstants::UserDataModelState, {engine::PrefValue::Kind::Text, "not a record at all", 0});
    Start();
    h_->Step();
    // The end of the new key is not known here, so the copy is found by its prefix and its full
    // name is used below.
    auto moved = KeysStartingWith(std::string(GameConstants::UserDataModelState) + ".damaged.");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(prefs_->Get(moved[0])->text, "not a record at all");
    EXPECT_FALSE(engine::Prefs::HasKey(GameConstants::UserDataModelState));
    ASSERT_EQ(Manager().StartupNotices().size(), 1u);
    const std::string& notice = Manager().StartupNotices()[0];
    // The notice has to say which record was damaged, under which key its text is kept and in
    // which folder.
    EXPECT_NE(notice.find("profile"), std::string::npos);
    EXPECT_NE(notice.find(moved[0]), std::string::npos);
    EXPECT_NE(notice.find(dir_.string()), std::string::npos);
    EXPECT_EQ(h_->Require("Canvas/StartScreen/Greeting").GetComponent<engine::Text>()->text, notice);
    ASSERT_TRUE(Manager().UserDataModelInstance);  // the packed profile plays on
    StepUntil([&] { return Showing("Canvas/TermsPanel"); }, 10, "the terms panel");
}

TEST_F(DamagedRecordsTest, ReadableRecordsAreLeftAlone) {
    Start();
    StepUntil([&] { return Showing("Canvas/TermsPanel"); }, 10, "the terms panel");
    Press("Canvas/TermsPanel/Agree");
    StepUntilScene(GameConstants::MainScreen, 10);
    // Ends the first game, so that the second Start() has to read the records which that game
    // stored.
    Restart();
    Start();
    h_->Step();
    EXPECT_TRUE(Manager().StartupNotices().empty());
    EXPECT_TRUE(KeysStartingWith(std::string(GameConstants::GameObjectState) + ".damaged.").empty());
}

TEST_F(DamagedRecordsTest, NothingToReadStopsOnTheStartScreenWithASentence) {
    const auto empty = dir_ / "no-assets";
    std::filesystem::create_directories(empty);
    // The folder exists but is empty, and it is set before Start() so that start-up already looks
    // there.
    engine::Resources::SetAssetsDir(empty);
    Start();
    std::ostringstream out, err;
    EXPECT_EQ(AutoPlay(h_->engine(), {1, true}).Run(out, err), 1);
    // The assets folder is a static setting that would outlive this test, so the override is taken
    // back before the checks.
    engine::Resources::SetAssetsDir({});
    EXPECT_TRUE(Manager().NothingToPlay());
    // The failed run returns 1, and the sentence on the error stream names the data folder too.
    EXPECT_NE(err.str().find("cannot start"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(dir_.string()), std::string::npos) << err.str();
    EXPECT_EQ(Scene(), GameConstants::LoginScreen);
    EXPECT_FALSE(Showing("Canvas/TermsPanel"));
}

}  // namespace
}  // namespace huefall::test
