/*
 * Exercises the main screen's shop: episodes, themes and boosters are bought through
 * MainScreenManager, and the outcome is read back from the player's records, the screen's labels
 * and panels, and the raised analytics events. A test puts gold and statuses into the harness,
 * usually before Open, then calls the screen's methods directly or presses a button by its path.
 * Records, labels and events are checked side by side because one purchase has to move them in
 * step. A parameterised suite repeats the exact-price purchase for each booster on sale.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MainScreenFixture.h"
#include "analytics/AnalyticsManager.h"
#include "data/Booster.h"
#include "engine/Debug.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/ThemeSetting.h"
#include "services/AudioManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {
using K = ButtonAndPanelText;
using Theme = GameEnums::ThemeType;

// A key without a text yields "?", so a missing translation fails the comparison unless the screen
// shows that same mark.
std::string Localised(const std::string& key) { return LocalisationSystem::GetLocalisedValue(key).value_or("?"); }

engine::AudioSource& Music() { return *AudioManager::Instance()->musicAudioSource.Get(); }

// The theme whose track the music source last started; -1 when none.
int MusicTheme() {
    // The position in gameMusicEffects doubles as the ThemeType value, which is why callers
    // compare the result with a theme cast to int. Tracks are matched by pointer identity, and the
    // answer says nothing about whether the track is still playing; that needs isPlaying().
    const auto& tracks = AudioManager::Instance()->gameMusicEffects;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].get() == Music().lastPlayed()) return static_cast<int>(i);
    }
    return -1;
}

// Collects, in the order raised, the value of the last parameter of each event with this name. The
// event must carry at least one parameter, since back() on an empty list is undefined.
std::vector<std::string> Statuses(const char* event) {
    std::vector<std::string> found;
    for (const auto& raised : AnalyticsManager::Instance()->Raised()) {
        if (raised.name == event) found.push_back(raised.parameters.back().second);
    }
    return found;
}

class ShopTest : public ::testing::Test {
protected:
    // A member rather than a global, so each test starts from its own player, catalogue and
    // screen.
    MainScreenHarness game;
};

TEST_F(ShopTest, BuyingEpisodeTwoWithExactlyItsPrice) {
    game.GiveLayout(2, 0);
    game.Player().GoldCoins = game.EpisodeAt(2).EpisodePrice;
    // With a price of zero the later check for zero gold would hold even if nothing had been
    // charged.
    ASSERT_GT(game.Player().GoldCoins, 0);
    MainScreenManager& screen = game.Open();
    screen.BuyEpisode(2);
    EXPECT_EQ(game.Player().GoldCoins, 0);
    // The purchase touches three episodes differently: the first turns Active, the bought one
    // Unlocked together with its first level, and the skipped one in between stays Locked.
    EXPECT_EQ(game.EpisodeAt(0).EpisodeStatus, Status::Active);
    EXPECT_EQ(game.EpisodeAt(2).EpisodeStatus, Status::Unlocked);
    EXPECT_EQ(game.LevelAt(2, 0).LevelStatus, Status::Unlocked);
    EXPECT_EQ(game.EpisodeAt(1).EpisodeStatus, Status::Locked);
    // Episodes count from 0 in code but are shown from I, so index 2 appears as "III".
    EXPECT_EQ(screen.parts.dialogText->text, Localised(K::EpisodeBuy) + " - III");
    EXPECT_TRUE(game.Showing(&screen.parts.dialogText->gameObject()));
    EXPECT_EQ(screen.parts.shopGoldLabels[1]->text, "0");
    EXPECT_EQ(Statuses("BuyingEpisode"), (std::vector<std::string>{"Unlock_EpisodeStart", "Unlock_EpisodeFinish"}));

    // Play must start the episode just bought, not the one that was open before: the numbers
    // handed to the game are episode 2, level 0.
    game.h->PressButton("Canvas/PlayButton");
    game.h->Step();
    EXPECT_EQ(game.ActiveScene(), "GamePlayScreen");
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, 2);
    EXPECT_EQ(GameManager::Instance()->LevelActiveNumber, 0);
}

TEST_F(ShopTest, TheDialogClosesAfterThreeSeconds) {
    game.Player().GoldCoins = 5000;
    MainScreenManager& screen = game.Open();
    screen.BuyEpisode(1);
    ASSERT_TRUE(game.Showing(screen.parts.successFullPanel));
    // The two waits bracket the limit: at 2.9 s the dialog is still up, at 2.9 + 0.2 = 3.1 s it is
    // gone.
    game.h->StepSeconds(2.9);
    EXPECT_TRUE(game.Showing(screen.parts.successFullPanel));
    game.h->StepSeconds(0.2);
    EXPECT_FALSE(game.Showing(screen.parts.successFullPanel));
    // activeSelf() reads the object's own flag, so the text's parent has to be switched off itself
    // and not merely hidden by a closed panel above it.
    EXPECT_FALSE(screen.parts.dialogText->gameObject().parent()->activeSelf());
}

TEST_F(ShopTest, AnOwnedEpisodeOrThemeChargesNothing) {
    // Ample gold rules out a shortage as the reason for the refusal; only ownership is left.
    game.Player().GoldCoins = 5000;
    MainScreenManager& screen = game.Open();
    screen.BuyEpisode(0);
    EXPECT_EQ(game.AlertText(), Localised(K::EpisodeBoughtText));
    screen.BuyTheme(0);
    EXPECT_EQ(game.AlertText(), Localised(K::ThemeBoughtText));
    EXPECT_EQ(game.Player().GoldCoins, 5000);
    EXPECT_EQ(game.EpisodeAt(0).EpisodeStatus, Status::Unlocked);
}

TEST_F(ShopTest, NotEnoughGoldChangesNothing) {
    game.Player().GoldCoins = 10;  // below every price of the packed records
    const int gold = game.Player().GoldCoins;
    // One harness serves three refused purchases in a row. The gold is compared once at the end,
    // so a charge by any of them would show.
    MainScreenManager& screen = game.Open();
    screen.BuyEpisode(1);
    EXPECT_EQ(game.AlertText(), Localised(K::NoenoughCoinsText));
    EXPECT_EQ(game.EpisodeAt(1).EpisodeStatus, Status::Locked);
    screen.BuyTheme(1);
    screen.BuyBoosters(static_cast<int>(GameEnums::BoosterType::BoosterGlue));
    EXPECT_EQ(game.Player().GoldCoins, gold);
}

TEST_F(ShopTest, AnEpisodeOutsideTheCatalogueIsReportedAsAnError) {
    game.Player().GoldCoins = 5000;
    MainScreenManager& screen = game.Open();
    screen.BuyEpisode(9);
    // The start event is raised before the episode number is found to be out of range, and the
    // attempt closes with an error event in place of the finish event.
    EXPECT_EQ(Statuses("BuyingEpisode"), (std::vector<std::string>{"Unlock_EpisodeStart", "Unlock_EpisodeError"}));
    EXPECT_EQ(game.Player().GoldCoins, 5000);
}

// A last played position the catalogue does not hold (a forged episode or level number):
// nothing is charged, and the log names the reason rather than the library's range check.
TEST_F(ShopTest, ABoosterWithNoLastPlayedLevelToHoldItChargesNothing) {
    std::vector<std::string> logged;
    // The sink captures the local list by reference, so it has to be taken out again before the
    // test returns; otherwise a later log line would write into a destroyed vector.
    engine::Debug::SetSink([&](bool, const std::string& line) { logged.push_back(line); });
    game.Player().GoldCoins = 5000;
    MainScreenManager& screen = game.Open();
    // Each pair breaks one bound: episode too high, episode negative, level too high, level
    // negative. The first element spells out std::pair because bare inner braces give the list no
    // element type to deduce.
    for (const auto& [episode, level] : {std::pair{9, 0}, {-1, 0}, {0, 400}, {0, -2}}) {
        SCOPED_TRACE(std::to_string(episode) + ":" + std::to_string(level));
        screen.episodeActiveNo = episode;
        screen.levelActiveNo = level;
        // Drops what opening the screen or the previous round logged, since the check below
        // expects exactly one line per attempt.
        logged.clear();
        EXPECT_NO_THROW(screen.BuyBoosters(static_cast<int>(GameEnums::BoosterType::BoosterGlue)));
        EXPECT_EQ(game.Player().GoldCoins, 5000);
        EXPECT_EQ(logged, std::vector<std::string>{"A booster could not be bought: no level to hold the booster"});
        // The inventory reads the same last played position, so it has to cope with the bad
        // numbers too.
        EXPECT_NO_THROW(screen.InventoryUpdate());
    }
    engine::Debug::SetSink(nullptr);
}

TEST_F(ShopTest, BuyingAThemeDoesNotApplyIt) {
    game.Player().GoldCoins = 500;
    MainScreenManager& screen = game.Open();
    screen.BuyTheme(static_cast<int>(Theme::Space));
    // 500 gold falls to 0, which pins the price of this theme at 500.
    EXPECT_EQ(game.Player().GoldCoins, 0);
    EXPECT_EQ(game.Player().Theme->at(1)->ThemeStatus, Status::Unlocked);
    // Buying only unlocks the record. The current theme changes in SetTheme, so the player keeps
    // Basic until choosing otherwise.
    EXPECT_EQ(game.Player().CurrentActiveTheme, Theme::Basic);
    EXPECT_EQ(Statuses("BuyingTheme"), (std::vector<std::string>{"Unlock_ThemeStart", "Unlock_ThemeFinish"}));
    EXPECT_EQ(screen.parts.dialogPicture->sprite, screen.themeSprite[1]);
}

TEST_F(ShopTest, ApplyingAThemeMovesTheStatusesThePicturesAndTheMusic) {
    // Ownership is written straight into the record, which keeps purchase and gold out of this
    // test.
    game.Player().Theme->at(1)->ThemeStatus = Status::Unlocked;
    MainScreenManager& screen = game.Open();
    screen.SetTheme(static_cast<int>(Theme::Space));
    // Inprogress marks the applied theme, and the one it replaces drops to Active. Applying Space
    // therefore gives record 0 Active and record 1 Inprogress, and going back to Basic swaps them.
    EXPECT_EQ(game.Player().Theme->at(0)->ThemeStatus, Status::Active);
    EXPECT_EQ(game.Player().Theme->at(1)->ThemeStatus, Status::Inprogress);
    EXPECT_EQ(game.Player().CurrentActiveTheme, Theme::Space);
    EXPECT_EQ(ThemeSetting::Instance()->AppliedTheme(), Theme::Space);
    EXPECT_EQ(ThemeSetting::Instance()->buttonImage.front()->sprite, "mainscreen_space");
    EXPECT_TRUE(screen.parts.themeMarks[1]->activeSelf());
    EXPECT_FALSE(screen.parts.themeMarks[0]->activeSelf());
    EXPECT_EQ(MusicTheme(), static_cast<int>(Theme::Space));
    EXPECT_TRUE(Music().isPlaying());

    // Applied again while marked: the statuses change, the music does not restart.
    Music().Stop();
    screen.SetTheme(static_cast<int>(Theme::Space));
    EXPECT_EQ(game.Player().Theme->at(1)->ThemeStatus, Status::Inprogress);
    EXPECT_FALSE(Music().isPlaying());
    screen.SetTheme(static_cast<int>(Theme::Basic));
    EXPECT_EQ(game.Player().Theme->at(1)->ThemeStatus, Status::Active);
    EXPECT_EQ(game.Player().Theme->at(0)->ThemeStatus, Status::Inprogress);
    EXPECT_EQ(MusicTheme(), static_cast<int>(Theme::Basic));
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(ShopTest, TheThemePanelOffersOnlyOwnedThemes) {
    // Basic is owned from the start, theme 2 is unlocked here and theme 1 stays locked, so a
    // locked theme sits between two that can be pressed.
    game.Player().Theme->at(2)->ThemeStatus = Status::Unlocked;
    MainScreenManager& screen = game.Open();
    screen.Themes();
    EXPECT_TRUE(screen.parts.themeButtons[0]->interactable);
    EXPECT_FALSE(screen.parts.themeButtons[1]->interactable);
    EXPECT_TRUE(screen.parts.themeButtons[2]->interactable);
    EXPECT_EQ(Statuses("ThemeSelection"), std::vector<std::string>{"Basic"});
}

TEST_F(ShopTest, ATimeCapsuleGoesToTheLastPlayedLevel) {
    game.EpisodeAt(0).EpisodeStatus = Status::Inprogress;
    game.LevelAt(0, 3).LevelStatus = Status::Inprogress;
    game.Player().GoldCoins = 120;
    MainScreenManager& screen = game.Open();
    // Open derives the last played level from the Inprogress statuses set above. The booster is
    // stored on that level, so the rest of the test means nothing if another one was picked.
    ASSERT_EQ(screen.levelActiveNo, 3);
    const int before = game.LevelAt(0, 3).Boosters->TimeCapsules;
    const int price = game.Player().BoosterShopping->at(0)->Price;
    screen.BuyBoosters(static_cast<int>(GameEnums::BoosterType::TimeCapsules));
    EXPECT_EQ(game.Player().GoldCoins, 120 - price);
    EXPECT_EQ(game.LevelAt(0, 3).Boosters->TimeCapsules, before + 1);
    EXPECT_EQ(screen.parts.dialogPicture->sprite, screen.boosterSprite[9]);
    EXPECT_EQ(Statuses("BuyingTimeCapsule"), (std::vector<std::string>{"TimerCapsuleStart", "TimerCapsuleFinish"}));
    screen.InventoryUpdate();
    // The seventh label, index 6, belongs to time capsules.
    EXPECT_EQ(screen.parts.inventoryCounts[6]->text, std::to_string(before + 1));
}

// Each of the seven boosters the shop sells has its own count on the inventory.
TEST_F(ShopTest, TheInventoryListsEveryBoosterTheShopSells) {
    game.EpisodeAt(0).EpisodeStatus = Status::Inprogress;
    game.LevelAt(0, 3).LevelStatus = Status::Inprogress;
    // A reference into the player's own data: the writes below land in the record the screen
    // reads.
    Booster& counts = *game.LevelAt(0, 3).Boosters;
    counts = Booster{};
    // Every count is different, so two swapped labels show up as two wrong numbers, and 90 or 91
    // on the list would give away a booster that is not sold.
    counts.BarCoaters = 1, counts.ColorChangers = 2, counts.Glue = 3, counts.DoubleTarget = 4;
    counts.DisableNegativeBall = 5, counts.Hints = 6, counts.TimeCapsules = 7;
    counts.Shields = 90, counts.Undo = 91;  // not sold: not listed
    MainScreenManager& screen = game.Open();
    screen.InventoryUpdate();
    std::vector<std::string> shown;
    for (const auto& label : screen.parts.inventoryCounts) shown.push_back(label->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
}

// Gold of exactly the price buys a booster, of every kind the shop sells, and leaves none.
struct ExactPriceCase {
    const char* name;
    GameEnums::BoosterType type;
    // A pointer to the Booster field that the purchase must raise, so one test body can read
    // whichever count the case names.
    int32_t Booster::*count;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of its raw bytes.
void PrintTo(const ExactPriceCase& c, std::ostream* out) { *out << c.name; }

class ExactPriceTest : public ShopTest, public ::testing::WithParamInterface<ExactPriceCase> {};

TEST_P(ExactPriceTest, GoldOfExactlyThePriceBuysTheBooster) {
    game.EpisodeAt(0).EpisodeStatus = Status::Inprogress;
    game.LevelAt(0, 3).LevelStatus = Status::Inprogress;
    MainScreenManager& screen = game.Open();
    // The price comes from the record the screen has selected on opening, not from the parameter.
    // It is read first and the gold set to match afterwards, so the purchase works on gold changed
    // after Open.
    const int price = game.Player().BoosterShopping->at(static_cast<size_t>(screen.boosterTypeSelected))->Price;
    ASSERT_GT(price, 0);
    game.Player().GoldCoins = price;
    // The member access in GetParam().count binds before ->*, and get() supplies the raw pointer
    // that the built-in ->* works on.
    const int before = game.LevelAt(0, 3).Boosters.get()->*GetParam().count;
    screen.BuyBoosters(static_cast<int>(GetParam().type));
    EXPECT_EQ(game.Player().GoldCoins, 0);
    EXPECT_EQ(game.LevelAt(0, 3).Boosters.get()->*GetParam().count, before + 1);
    EXPECT_TRUE(game.Showing(screen.parts.successFullPanel));
}

using Type = GameEnums::BoosterType;
// The lambda turns each case's name into the test's suffix, as in ".../Glue". Such names must be
// unique and hold only letters, digits or underscores. A newly sold booster needs its own line
// here.
INSTANTIATE_TEST_SUITE_P(EverySoldBooster, ExactPriceTest,
                         ::testing::Values(ExactPriceCase{"BarCoaters", Type::BoosterBarCoaters, &Booster::BarCoaters},
                                           ExactPriceCase{"ColorChangers", Type::BoosterColorChangers, &Booster::ColorChangers},
                                           ExactPriceCase{"Glue", Type::BoosterGlue, &Booster::Glue},
                                           ExactPriceCase{"DoubleTarget", Type::DoubleTarget, &Booster::DoubleTarget},
                                           ExactPriceCase{"DisableNBalls", Type::DisableNBalls, &Booster::DisableNegativeBall},
                                           ExactPriceCase{"Hints", Type::Hints, &Booster::Hints},
                                           ExactPriceCase{"TimeCapsules", Type::TimeCapsules, &Booster::TimeCapsules}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, ABoosterThatIsNotSoldStillRefreshesTheGold) {
    game.Player().GoldCoins = 200;
    MainScreenManager& screen = game.Open();
    // A text that no refresh could produce, so "200" afterwards can only have been written by
    // BuyBoosters.
    screen.parts.shopGoldLabels[0]->text = "stale";
    screen.BuyBoosters(static_cast<int>(GameEnums::BoosterType::Shileds));
    EXPECT_EQ(game.Player().GoldCoins, 200);
    EXPECT_EQ(screen.parts.shopGoldLabels[0]->text, "200");
    EXPECT_FALSE(game.Showing(screen.parts.successFullPanel));

    // With 1 gold the shortage alert appears even for a kind that is not sold, so the gold test
    // does not depend on the kind being on sale.
    game.Player().GoldCoins = 1;
    screen.BuyBoosters(static_cast<int>(GameEnums::BoosterType::Shileds));
    EXPECT_EQ(game.AlertText(), Localised(K::NoenoughCoinsText));
}

TEST_F(ShopTest, TheShopShowsTheGoldAndThePricesOfTheRecords) {
    game.Player().GoldCoins = 777;
    MainScreenManager& screen = game.Open();
    game.h->PressButton("Canvas/TopBar/ShopButton");
    EXPECT_TRUE(game.Showing(screen.parts.shopPanel));
    for (const auto& label : screen.parts.shopGoldLabels) EXPECT_EQ(label->text, "777");
    // Expected prices are taken from the records, so changing a price in the data does not break
    // this test, while a label showing another record's price does.
    EXPECT_EQ(screen.parts.episodePrices[3]->text, std::to_string(game.EpisodeAt(3).EpisodePrice));
    EXPECT_EQ(screen.parts.themePrices[2]->text, std::to_string(game.Player().Theme->at(2)->ThemePrice));
    // The last booster label is filled from the first shopping record.
    EXPECT_EQ(screen.parts.boosterPrices.back()->text, std::to_string(game.Player().BoosterShopping->at(0)->Price));
}

}  // namespace
}  // namespace huefall::test
