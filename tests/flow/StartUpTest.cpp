// The start-up as a player meets it: terms, greeting, main screen, and the second start.
#include <chrono>

#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "support/FlowFixture.h"
#include "Reports.h"
#include "engine/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "flow/LocalDateTime.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {

// Paths in the scene's object tree, as Showing and Require take them.
constexpr const char* kTerms = "Canvas/TermsPanel";
constexpr const char* kGreeting = "Canvas/StartScreen/Greeting";

class StartUpTest : public FlowFixture {};

TEST_F(StartUpTest, FirstStartWithoutNetworkReportsItAndShowsTheTermsAfterTheWait) {
    Start();
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel");
    // The harness clock, not the wall clock: the terms are due 4.25 seconds after the start, give
    // or take 0.05.
    EXPECT_NEAR(h_->Time(), 4.25, 0.05);
    EXPECT_TRUE(Has(AppEvents(), "Net_NotAvailable"));
    EXPECT_TRUE(Has(AppEvents(), "language_screen_notPresented_"));
    EXPECT_TRUE(Has(HubEvents(), "UserHasNotInternet:Net_NotAvailable"));
    EXPECT_TRUE(Has(AppEvents(), "user_selected_language_English"));
    EXPECT_TRUE(Has(AppEvents(), "New_Users"));
    EXPECT_EQ(Manager().UserDataModelInstance->UserLanguage, GameEnums::Language::English);
    const auto* terms = h_->Require("Canvas/TermsPanel/TermsText").GetComponent<engine::Text>();
    // A missing translation becomes "?" and fails the comparison. An empty one would match an
    // empty panel, which is why the next check is there.
    EXPECT_EQ(terms->text, LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::TermsandConditiontxt).value_or("?"));
    EXPECT_FALSE(terms->text.empty());
}

TEST_F(StartUpTest, AgreeingStoresTheOfflineTimeGreetsAndOpensTheMainScreen) {
    Start();
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel");
    // Taken before the press, so the stored time lies 120 minutes ahead plus whatever the press
    // took. The tolerance of one minute absorbs that.
    const auto agreed = LocalDateTime::Now();
    Press("Canvas/TermsPanel/Agree");
    EXPECT_FALSE(Showing(kTerms));
    EXPECT_TRUE(Has(AppEvents(), "LoginSuccess"));
    auto offline = LocalDateTime::Parse(engine::Prefs::GetString(GameConstants::TolkOfflineReward));
    ASSERT_TRUE(offline);
    // The ratio of 60 seconds makes the duration count in minutes, with fractions.
    const double minutesAhead = std::chrono::duration<double, std::ratio<60>>(*offline - agreed).count();
    EXPECT_NEAR(minutesAhead, 120, 1.0);
    auto* help = h_->Find("Canvas/StartScreen/HelpCharacterPanel");
    ASSERT_NE(help, nullptr);
    // The help character's animator value follows the greeting: 1 once the terms are agreed to, 2
    // when the greeting text is there.
    EXPECT_EQ(help->GetComponent<engine::Animator>()->GetInteger(GameConstants::HelpCharacterEnabled), 1);

    StepUntil([&] { return !h_->Require(kGreeting).GetComponent<engine::Text>()->text.empty(); }, 10, "the greeting");
    EXPECT_EQ(h_->Require(kGreeting).GetComponent<engine::Text>()->text,
              LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::WelcomeText).value_or("?"));
    EXPECT_EQ(help->GetComponent<engine::Animator>()->GetInteger(GameConstants::HelpCharacterEnabled), 2);
    StepUntilScene(GameConstants::MainScreen, 10);
    EXPECT_EQ(Manager().UserDataModelInstance->PrivacyInstructionMode, GameEnums::CheckStatus::Disable);
}

TEST_F(StartUpTest, ADeviceWhereAnEarlierReleaseRanIsGreetedAsAnExistingPlayer) {
    // The stored preference has to be in place before Start, which looks for it. Start also
    // removes the key, so it can mark an earlier release only once.
    prefs_->Set(GameConstants::LineDrawn, {engine::PrefValue::Kind::Int, "", 12});
    Start();
    EXPECT_TRUE(Manager().checkIfNewUser);
    EXPECT_FALSE(engine::Prefs::HasKey(GameConstants::LineDrawn));
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel");
    Press("Canvas/TermsPanel/Agree");
    StepUntil([&] { return !h_->Require(kGreeting).GetComponent<engine::Text>()->text.empty(); }, 10, "the greeting");
    EXPECT_EQ(h_->Require(kGreeting).GetComponent<engine::Text>()->text,
              LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::MessageforExistingUser).value_or("?"));
}

TEST_F(StartUpTest, ASecondStartGoesStraightToTheMainScreen) {
    Start();
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel");
    Press("Canvas/TermsPanel/Agree");
    // The first run must get as far as the main screen. A restart during the greeting would bring
    // the terms back, as the quitting test below shows.
    StepUntilScene(GameConstants::MainScreen, 10);
    Restart();

    Start();
    bool termsSeen = false;
    StepUntil([&] {
        // Noted at every check, because a panel that opened and closed again before the main
        // screen came would be missed by a single look at the end.
        termsSeen = termsSeen || Showing(kTerms);
        return Scene() == GameConstants::MainScreen;
    }, 10, "the main screen");
    EXPECT_FALSE(termsSeen);
    // The clock begins again with the restart, so the main screen comes at the moment the terms
    // would have shown on a first start.
    EXPECT_NEAR(h_->Time(), 4.25, 0.05);
    EXPECT_TRUE(Has(AppEvents(), "Returning_Users"));
    EXPECT_FALSE(Has(AppEvents(), "LoginSuccess"));
}

TEST_F(StartUpTest, QuittingDuringTheGreetingAsksForTheTermsAgain) {
    Start();
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel");
    Press("Canvas/TermsPanel/Agree");
    // Two seconds after agreeing the greeting is still running. The agreement does not hold yet,
    // so the next start shows the terms once more.
    h_->StepSeconds(2);
    Restart();
    Start();
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel at the next start");
}

TEST_F(StartUpTest, DebugModeSkipsTheTermsAndTheGreeting) {
    Start();
    // Set between Start and the first step, before the start-up reaches the point where it would
    // show the terms.
    Manager().debugModeEnabled = true;
    bool termsSeen = false;
    StepUntil([&] {
        termsSeen = termsSeen || Showing(kTerms);
        return Scene() == GameConstants::MainScreen;
    }, 20, "the main screen");
    EXPECT_FALSE(termsSeen);
    // Debug mode takes two seconds more than the usual 4.25, so the main screen is due at 6.25.
    EXPECT_NEAR(h_->Time(), 4.25 + 2, 0.05);
    EXPECT_EQ(Manager().UserDataModelInstance->MainScreenInstructionMode, GameEnums::CheckStatus::Disable);
}

TEST_F(StartUpTest, AnsweringAnUpdateNoticeNotesItAndOpensTheMainScreen) {
    Start();
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel");
    Manager().UserUpdationJsonData->IsNewUpdateAvailable = true;
    // Stands for terms already settled; the same value is found after a normal agreement. The
    // answer to the notice can then lead on to the main screen.
    Manager().UserDataModelInstance->PrivacyInstructionMode = GameEnums::CheckStatus::Disable;
    Manager().IsUserAcceptingUpdate(true);
    EXPECT_TRUE(GameManager::IsNewerLevelAvailable);
    // The notice is cleared by the answer, while the static flag above keeps the fact that
    // something newer exists.
    EXPECT_FALSE(Manager().UserUpdationJsonData->IsNewUpdateAvailable);
    // The scene change takes effect with the next frame, so one step is needed before looking at
    // it.
    h_->Step();
    EXPECT_EQ(Scene(), GameConstants::MainScreen);
}

TEST_F(StartUpTest, DisagreeingReportsAndQuits) {
    Start();
    StepUntil([&] { return Showing(kTerms); }, 10, "the terms panel");
    Press("Canvas/TermsPanel/Disagree");
    // Quitting is a request that the engine records, so the test process lives on and can check
    // the report.
    EXPECT_TRUE(h_->engine().QuitRequested());
    EXPECT_TRUE(Has(HubEvents(), "UserNotAcceptingTermsConditions"));
}

TEST_F(StartUpTest, ASecondGameManagerGivesWayToTheFirst) {
    Start();
    GameManager* first = &Manager();
    // A mark on the first manager: if the second one took over, the number would no longer be 2.
    first->EpisodeActiveNumber = 2;
    // Loading the login scene again brings in another GameManager. After one step a single one
    // must be left, at the same address and with its state intact.
    h_->engine().LoadSceneNow(GameConstants::LoginScreen);
    h_->Step();
    EXPECT_EQ(&Manager(), first);
    EXPECT_EQ(Manager().EpisodeActiveNumber, 2);
    EXPECT_EQ(h_->engine().FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(StartUpTest, AnAdvertisementResultWithoutListenersChangesNothing) {
    Start();
    // No listener is registered yet, so this result must pass without effect.
    Manager().AdStatusCallback(GameEnums::AdsStatus::Finished);
    std::vector<GameEnums::AdsStatus> heard;
    const int id = Manager().AdCalling.AddListener([&](GameEnums::AdsStatus s) { heard.push_back(s); });
    Manager().AdStatusCallback(GameEnums::AdsStatus::Skipped);
    // The listener writes to a local vector, so it is removed by its id before that vector goes
    // away. The Finished that follows must not be heard, which leaves Skipped alone in the list.
    Manager().AdCalling.RemoveListener(id);
    Manager().AdStatusCallback(GameEnums::AdsStatus::Finished);
    EXPECT_EQ(heard, std::vector<GameEnums::AdsStatus>{GameEnums::AdsStatus::Skipped});
}

}  // namespace
}  // namespace huefall::test
