#include <gtest/gtest.h>

#include <memory>

#include "MainScreenFixture.h"
#include "ads/AdProvider.h"
#include "ads/GameAdManager.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LocalDateTime.h"
#include "mainscreen/OfflineRewardClock.h"

namespace huefall::test {
namespace {
using namespace std::chrono_literals;
using Clock = OfflineRewardClock;
using AdsStatus = GameEnums::AdsStatus;

// A rewarded advertisement is always ready; its outcome is delivered by the test.
class ReadyNetwork : public AdProvider {
public:
    // Counts the request and reports that an advertisement is showing, but delivers no outcome;
    // the reward stays undecided until the test calls DeliverResult.
    bool ShowRewardAd() override {
        ++shown;
        return true;
    }
    int shown = 0;
};

// The stored time is two hours after the last collection.
void CollectedAgo(std::chrono::seconds ago) {
    // A collection 5 hours ago is stored as three hours before now, while one of 1 hour ago gives
    // a time that still lies an hour ahead.
    engine::Prefs::SetString(GameConstants::TolkOfflineReward, Clock::Format(MainScreenHarness::Now() - ago + 120min));
}

TEST(OfflineRewardClockTest, TextRoundTripsAndOddTextIsRefused) {
    const auto now = MainScreenHarness::Now();
    // The shifts reach different hours of the day and, with 600 hours, a date 25 days later, so
    // hour and date fields both have to survive the round trip.
    for (auto shift : {0h, 7h, 13h, 600h}) {
        EXPECT_EQ(Clock::Parse(Clock::Format(now + shift)), now + shift) << Clock::Format(now + shift);
    }
    // Two spellings of one moment: 12 AM on the twelve-hour clock is hour 00 on the other, and
    // leading zeros make no difference.
    EXPECT_EQ(Clock::Parse("1/2/2027 12:05:09 AM"), Clock::Parse("01/02/2027 00:05:09"));
    // What start-up stores when the terms are accepted is what the reward is counted from.
    EXPECT_EQ(Clock::Parse(LocalDateTime::Format(now + 2h)), now + 2h);
    // Among the refused are month 13, 31 February, hour 13 with PM, hour 24, trailing words and
    // the ISO form; none may be bent into a nearby valid time.
    for (const char* odd : {"", "yesterday", "13/1/2026 1:00:00 PM", "2/31/2026 1:00:00 PM", "1/2/2027 13:05:09 PM",
                            "02/31/2026 13:00:00", "1/2/2027 24:05:09", "1/2/2027 12:05:09 AM extra", "2027-01-02T00:05:09"}) {
        EXPECT_FALSE(Clock::Parse(odd).has_value()) << odd;
    }
}

TEST(OfflineRewardTest, TheOfferCountsWholeHoursSinceTheLastCollection) {
    struct Case {
        std::chrono::seconds ago;
        int coins;  // 0: no offer
    };
    // Exactly two hours offers nothing and one minute more offers 2, so the wait must be exceeded.
    // The coins count from the collection and not from the end of the wait, rounded down: 5 h 59
    // min gives 5. The 26-hour case shows that the count runs on past a day.
    for (const Case c : {Case{5h + 59min, 5}, Case{2h + 1min, 2}, Case{2h, 0}, Case{1h, 0}, Case{26h + 30min, 26}}) {
        SCOPED_TRACE(c.ago.count());
        MainScreenHarness game;
        CollectedAgo(c.ago);
        MainScreenManager& screen = game.Open();
        EXPECT_EQ(game.Showing(screen.parts.offlineEarningsPanel), c.coins > 0);
        if (c.coins > 0) {
            EXPECT_EQ(screen.goldCoinToBeGiven, c.coins);
            EXPECT_EQ(screen.offlineEarningGoldText->text, std::to_string(c.coins));
        }
    }
}

TEST(OfflineRewardTest, AMissingOrUnreadableTimeOffersNothing) {
    // The null pointer stands for a time that was never stored. The cast gives the list a single
    // element type, which a bare nullptr beside string literals would not.
    for (const char* stored : {static_cast<const char*>(nullptr), "", "not a time"}) {
        MainScreenHarness game;
        if (stored) engine::Prefs::SetString(GameConstants::TolkOfflineReward, stored);
        MainScreenManager& screen = game.Open();
        EXPECT_FALSE(game.Showing(screen.parts.offlineEarningsPanel));
    }
}

TEST(OfflineRewardTest, CollectingPaysAndMovesTheTimeTwoHoursAhead) {
    MainScreenHarness game;
    CollectedAgo(3h);
    const int gold = game.Player().GoldCoins;
    MainScreenManager& screen = game.Open();
    game.h->PressButton("Canvas/OfflineEarningsPanel/Card/Collect");
    EXPECT_EQ(game.Player().GoldCoins, gold + 3);
    EXPECT_FALSE(game.Showing(screen.parts.offlineEarningsPanel));
    // Collecting stores now plus two hours, the same form CollectedAgo writes, so the reopened
    // screen below finds a time still ahead and offers nothing.
    EXPECT_EQ(engine::Prefs::GetString(GameConstants::TolkOfflineReward), Clock::Format(MainScreenHarness::Now() + 120min));
    game.Open();
    EXPECT_FALSE(game.Showing(game.Screen().parts.offlineEarningsPanel));
}

TEST(OfflineRewardTest, OnlyAFinishedAdvertisementTriplesTheReward) {
    // An outcome other than Finished still pays the plain 4 coins for four hours; Finished pays 4
    // * 3 = 12.
    for (AdsStatus status : {AdsStatus::Finished, AdsStatus::Skipped, AdsStatus::Error, AdsStatus::Failed, AdsStatus::AdNotAvailable}) {
        SCOPED_TRACE(static_cast<int>(status));
        MainScreenHarness game;
        auto network = std::make_shared<ReadyNetwork>();
        GameAdManager::Instance()->SetProvider(network);
        CollectedAgo(4h);
        const int gold = game.Player().GoldCoins;
        MainScreenManager& screen = game.Open();
        game.h->PressButton("Canvas/OfflineEarningsPanel/Card/Triple");
        // Without a shown advertisement the outcome delivered next would prove nothing, so the
        // test stops here.
        ASSERT_EQ(network->shown, 1);
        GameAdManager::DeliverResult(status);
        EXPECT_EQ(game.Player().GoldCoins, gold + (status == AdsStatus::Finished ? 12 : 4));
        EXPECT_FALSE(game.Showing(screen.parts.offlineEarningsPanel));
        // The listener must be gone after the first outcome; that is what keeps the second one
        // below from paying again.
        EXPECT_EQ(GameManager::Instance()->AdCalling.listenerCount(), 0);
        GameAdManager::DeliverResult(AdsStatus::Finished);  // a second outcome pays nothing more
        EXPECT_EQ(game.Player().GoldCoins, gold + (status == AdsStatus::Finished ? 12 : 4));
    }
}

TEST(OfflineRewardTest, AnAdvertisementResultAfterTheScreenIsGoneChangesNothing) {
    MainScreenHarness game;
    GameAdManager::Instance()->SetProvider(std::make_shared<ReadyNetwork>());
    // The Play button needs a level that can be played, or the game scene would not open and the
    // main screen would stay.
    game.GiveLayout(0, 0);
    CollectedAgo(4h);
    const int gold = game.Player().GoldCoins;
    game.Open();
    game.h->PressButton("Canvas/OfflineEarningsPanel/Card/Triple");
    game.h->PressButton("Canvas/PlayButton");
    game.h->Step();
    ASSERT_EQ(game.ActiveScene(), "GamePlayScreen");
    // Leaving the scene has to unhook the screen's listener, since a late outcome would otherwise
    // reach a screen that no longer exists.
    EXPECT_EQ(GameManager::Instance()->AdCalling.listenerCount(), 0);
    GameAdManager::DeliverResult(AdsStatus::Finished);
    EXPECT_EQ(game.Player().GoldCoins, gold);
    // Nothing was paid, so the reward is still on offer on the next visit.
    game.Open();
    EXPECT_TRUE(game.Showing(game.Screen().parts.offlineEarningsPanel));
    EXPECT_EQ(game.Screen().goldCoinToBeGiven, 4);
}

TEST(OfflineRewardTest, WithoutAnAdvertisementThePlainRewardStaysOnOffer) {
    MainScreenHarness game;  // the default networks have nothing ready
    CollectedAgo(4h);
    const int gold = game.Player().GoldCoins;
    MainScreenManager& screen = game.Open();
    // With nothing to show, the press must neither pay nor close the offer, so that the 4 coins
    // can still be collected below.
    game.h->PressButton("Canvas/OfflineEarningsPanel/Card/Triple");
    EXPECT_TRUE(game.Showing(screen.parts.offlineEarningsPanel));
    game.h->PressButton("Canvas/OfflineEarningsPanel/Card/Collect");
    EXPECT_EQ(game.Player().GoldCoins, gold + 4);
}

}  // namespace
}  // namespace huefall::test
