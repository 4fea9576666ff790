// The countdown, the win test, the outcome with its rewards and markers, and the panels.
#include <exception>
#include <stdexcept>

#include "data/CatalogueLookup.h"
#include "data/GameConstants.h"
#include "data/SaturatingAdd.h"
#include "data/UserDataModel.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/Bucket.h"
#include "level/CountdownText.h"
#include "level/GamePlayScreenManager.h"
#include "level/LevelScores.h"
#include "level/LevelMarkers.h"
#include "level/LevelReports.h"
#include "level/rules/LevelGoal.h"
#include "level/rules/WinRewards.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
using ProgressStatus = GameEnums::ProgressStatus;

constexpr const char* kSpawnTick = "SpawnObject";
constexpr int32_t kLastEpisode = 3;
// Where the app's own store page is configured.
constexpr const char* kStorePageSetting = "links.storePage";

// Null when there is no manager or no player record, so callers must test the result before using
// it.
UserDataModel* Player() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->UserDataModelInstance.get() : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& panel, bool visible) {
    if (engine::GameObject* object = panel.Get()) object->SetActive(visible);
}

// Completed and Active both count as won. The answer is about earlier wins only until
// GiveGoldStarPoints marks the level Active.
bool WonBefore(const Level& level) {
    return level.LevelStatus == ProgressStatus::Completed || level.LevelStatus == ProgressStatus::Active;
}
}  // namespace

void GamePlayScreenManager::Update() {
    CountDown();
    // Stands outside the countdown, so a booster can still be placed while the timer is stopped.
    if (boosterEnabled) PlaceBooster();
}

// Each frame takes one of two paths: with time left it counts down and tests for a win; otherwise
// it spends a shield or loses the level. Because the time is tested before it is reduced, the
// frame that brings it to zero or below still gets its win test, and the loss waits for the next
// frame.
void GamePlayScreenManager::CountDown() {
    if (!isTimerRunning) return;
    if (timeRemaining > 0) {
        // The multiplier sets the pace: a frame of 0.5 at a multiplier of 2 takes 1 off the time.
        timeRemaining -= engine::Time::deltaTime() * timeMultiplier;
        DisplayTime(timeRemaining);
        Bucket* reference = Bucket::Instance();
        // Without a reference bucket the ball count is passed as 0, and the flag tells IsWon that
        // there is none.
        if (LevelGoal::IsWon(BucketToBeFilled, reference != nullptr, reference ? reference->reducedBall : 0)) {
            StartCoroutine(DelayInLevelWon());
            // The guard at the top proves the timer is running, so the flip stops it. Otherwise
            // the next frame would find the same win and start a second DelayInLevelWon.
            isTimerRunning = !isTimerRunning;
        }
    } else if (!SpendShield()) {
        // LevelLoss stops the timer, so JudgeBuckets below returns at once and the level is not
        // lost a second time for another reason.
        LevelLoss(GameEnums::GameLoseReason::DueToTime);
        timeRemaining = 0;
    }
    JudgeBuckets();
}

// Out of buckets to fill without a win: the reference bucket cannot fill any more.
void GamePlayScreenManager::JudgeBuckets() {
    // The timer test keeps this quiet after a win or loss found earlier in the same frame.
    if (!isTimerRunning || !Bucket::Instance() || !LevelGoal::IsOutOfBuckets(BucketToBeFilled)) return;
    LevelLoss(GameConstants::GameLoseReason::TargetNotReached);
    isTimerRunning = false;
}

void GamePlayScreenManager::DisplayTime(float timeToDisplay) { SetCountdownText(FormatCountdown(timeToDisplay)); }

// Puts the ad between two pauses and the bookkeeping after both. CountDown has stopped the timer
// before starting this, so it no longer reduces the time that the rewards are worked out from.
engine::Task GamePlayScreenManager::DelayInLevelWon() {
    co_await engine::WaitForSeconds{GameConstants::PointThreeConstant};
    ShowAds();
    co_await engine::WaitForSeconds{GameConstants::PointFiveConstantValue};
    LevelWon();
}

// Stops the spawning, writes the markers, moves the progress on, pays the rewards and then saves.
// The payment depends on this level's own number and status, which AdvanceProgress leaves alone:
// it changes the manager's numbers and the next level.
void GamePlayScreenManager::LevelWon() {
    CancelInvoke(kSpawnTick);
    PlaySound(GameConstants::WonSound, 1);
    // The markers wait for the records of this win and are stored with them in one transaction.
    engine::PrefsHold hold;
    // The steps form one chain: the first exception skips those that remain, the save included,
    // and is logged. What was done before it stays.
    try {
        engine::Prefs::SetString(LevelKey(GameConstants::UserAlreadyWonLevel), GameConstants::UserAlreadyWonLevel);
        // The win replaces an earlier loss, so the next visit is reported by ReportReturnToLevel
        // only as a return to a won level.
        if (engine::Prefs::HasKey(LevelKey(GameConstants::UserLossLevel))) engine::Prefs::DeleteKey(LevelKey(GameConstants::UserLossLevel));
        ReportLevel("levelFinish");
        SwitchLineDrawing(false);
        SetCountdownText("0");
        ShareBoosters();
        AdvanceProgress();
        KeepRedBalls();
        if (loadedGameData) LevelScores::PostAfterWin(*loadedGameData);
        GameManager* manager = GameManager::Instance();
        // The manager's value counts levels from 1: a value of 5 matches LevelActiveNumber 4. On
        // that level ShowFeebackRatingPanel decides whether the rewards come now or after the
        // player's answer.
        if (manager && LevelActiveNumber + 1 == manager->RatingPanelShownLevelValue) {
            ShowFeebackRatingPanel();
        } else {
            Show(winPanel, true);
            GiveGoldStarPoints();
        }
        KeepOutcome();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("The win bookkeeping stopped early: ") + e.what());
    }
}

// A result is stored as soon as it is known, not only on pause and quit: a crash or a power cut
// after the panel shows loses nothing.
void GamePlayScreenManager::KeepOutcome() {
    // The result of the save is dropped on purpose, so the outcome goes on whether or not it
    // succeeded.
    if (GameManager* manager = GameManager::Instance()) (void)manager->SaveRecords();
}

// Episode 0 has levels 0 to 39, the later episodes 0 to 29; episode 3 is the last. A stored
// catalogue may lack the level that comes next (a hole, or a list shorter than that): then
// nothing advances, as after the last level of the game, and the next button plays this level.
void GamePlayScreenManager::AdvanceProgress() {
    GameManager* found = GameManager::Instance();
    if (!found) throw std::logic_error("there is no game manager to move on");
    GameManager& manager = *found;
    const int32_t e = episodeActiveNumber, l = LevelActiveNumber;
    const int32_t lastLevel = e == 0 ? GameConstants::EpisodeZeroTotalLevel : GameConstants::TotalLevel;
    // The constant is used as the index of the last level, not as a count: l + 1 may equal it but
    // not pass it.
    if (l < lastLevel) {
        std::shared_ptr<Episode> episode = FindEpisode(*loadedGameData, e);
        std::shared_ptr<Level> next = episode ? FindLevel(*episode, l + 1) : nullptr;
        if (!next) return;
        // Only the manager moves on. This screen's own numbers still name the level just won, and
        // the keys, reports and rewards that follow rely on that.
        manager.LevelActiveNumber = l + 1;
        manager.EpisodeActiveNumber = e;
        episode->EpisodeStatus = ProgressStatus::Inprogress;
        // Only a Locked level is raised, so winning an earlier level again does not set back a
        // next level that was already played or won.
        if (next->LevelStatus == ProgressStatus::Locked) next->LevelStatus = ProgressStatus::Unlocked;
        return;
    }
    // An unset marker reads as 0, so the first win of the last level reports the episode and sets
    // it to 1. Later wins find the 1 and do not report again.
    if (engine::Prefs::GetInt(EpisodeMarkerKey(e), 0) == 0) {
        LevelReports::EpisodeComplete(e);
        engine::Prefs::SetInt(EpisodeMarkerKey(e), 1);
    }
    // For episode 3 this is 4 > 3, so the manager's numbers stay on the last level.
    if (e + 1 > kLastEpisode) return;
    std::shared_ptr<Episode> episode = FindEpisode(*loadedGameData, e + 1);
    std::shared_ptr<Level> first = episode ? FindLevel(*episode, 0) : nullptr;
    // Tested before the manager's numbers change, so they are not moved to a level that the
    // catalogue lacks.
    if (!first) return;
    manager.LevelActiveNumber = 0;
    manager.EpisodeActiveNumber = e + 1;
    // A first level not yet played opens together with its episode. One in progress marks the
    // episode Inprogress unless that is Completed, and one already won leaves both statuses as
    // they are.
    if (first->LevelStatus == ProgressStatus::Locked || first->LevelStatus == ProgressStatus::Unlocked) {
        episode->EpisodeStatus = ProgressStatus::Unlocked;
        first->LevelStatus = ProgressStatus::Unlocked;
    } else if (first->LevelStatus == ProgressStatus::Inprogress && episode->EpisodeStatus != ProgressStatus::Completed) {
        episode->EpisodeStatus = ProgressStatus::Inprogress;
    }
}

// PayGold must come before the status change, because it asks WonBefore whether this is a repeated
// win. Marked Active first, even a first win would be paid as a replay.
void GamePlayScreenManager::GiveGoldStarPoints() {
    PayGold();
    PayStars();
    if (!WonBefore(*currentLevelData)) {
        if (auto episode = FindEpisode(*loadedGameData, episodeActiveNumber)) episode->EpisodeStatus = ProgressStatus::Inprogress;
        currentLevelData->LevelStatus = ProgressStatus::Active;
    }
    HandBackCatalogue();
}

void GamePlayScreenManager::PayGold() {
    UserDataModel* player = Player();
    if (!player) return;
    // The gold depends on the time left and on whether the level was won before. When it comes to
    // 0 the amount label is not written, but the total below still is.
    if (const int32_t gold = WinRewards::GoldFor(timeRemaining, WonBefore(*currentLevelData)); gold > 0) {
        player->GoldCoins = SaturatingAdd(player->GoldCoins, gold);
        SetUiText(Child(winPanel, {0, 1, 0}), std::to_string(gold));
    }
    SetUiText(Child(winPanel, {0, 2, 0}), std::to_string(player->GoldCoins));
}

int GamePlayScreenManager::StarsFor(float secondsLeft) {
    const auto band = WinRewards::StarsFor(secondsLeft);
    // A time that falls in no band gives 0 stars.
    return band ? band->stars : 0;
}

// One band supplies the animation trigger, the points and the star count. With no band nothing is
// shown, paid, stored or reported.
void GamePlayScreenManager::PayStars() {
    const auto band = WinRewards::StarsFor(timeRemaining);
    if (!band) return;
    engine::GameObject* stars = Child(winPanel, {0, 0});
    if (auto* animator = stars ? stars->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(band->trigger);
    SetUiText(Child(winPanel, {0, 3, 0}), std::to_string(band->points));
    // Paid on each win that reaches a band, replays included; only the stored best below depends
    // on earlier results.
    if (UserDataModel* player = Player()) player->UserGamePoints = SaturatingAdd(player->UserGamePoints, band->points);
    const std::string best = LevelKey(GameConstants::BestStarsLevel);
    // Keeps the highest result: with 2 stored, a win with 1 star changes nothing and a win with 3
    // stores 3.
    if (engine::Prefs::GetInt(best, 0) < band->stars) engine::Prefs::SetInt(best, band->stars);
    LevelReports::StarRank(LevelActiveNumber, band->stars);
}

// A level's best, so a replay raises the red-balls score only by doing better.
void GamePlayScreenManager::KeepRedBalls() {
    const std::string best = LevelKey(GameConstants::BestRedBallsLevel);
    // An unset best reads as 0, so a win without red balls writes no entry.
    if (engine::Prefs::GetInt(best, 0) < redBallsCollected_) engine::Prefs::SetInt(best, redBallsCollected_);
}

// Stops the spawning and the timer, shows the reason and stores the result. Unlike a win it leaves
// the level's status and the manager's active level unchanged, so the same level is up next.
void GamePlayScreenManager::LevelLoss(GameEnums::GameLoseReason reason) {
    CancelInvoke(kSpawnTick);
    ShowAds();
    PlaySound(GameConstants::LoseSound, 2);
    // Holds the loss marker back so that it is stored together with the records saved by
    // KeepOutcome, as in LevelWon.
    engine::PrefsHold hold;
    engine::Prefs::SetString(LevelKey(GameConstants::UserLossLevel), GameConstants::UserLossLevel);
    ReportLevel("levelFailed");
    timeRemaining = 0;
    // This flips the flag instead of clearing it, so the timer must be running on entry. CountDown
    // and JudgeBuckets both test that before they call.
    isTimerRunning = !isTimerRunning;
    DisplayTime(0);
    Show(lossPanel, true);
    AssignLossText(reason);
    SwitchLineDrawing(false);
    if (UserDataModel* player = Player()) SetUiText(Child(lossPanel, {0, 2, 0}), std::to_string(player->GoldCoins));
    ShareBoosters();
    HandBackCatalogue();
    KeepOutcome();
}

void GamePlayScreenManager::AssignLossText(GameEnums::GameLoseReason reason) {
    using R = GameEnums::GameLoseReason;
    // Both start as null so that a reason may set a text without a report. DueToNoBrush does so,
    // and a value outside the cases sets neither and returns below.
    const std::string* key = nullptr;
    const char* reported = nullptr;
    switch (reason) {
        case R::DueToTime: key = &ButtonAndPanelText::LossTimeText, reported = "Time_out_"; break;
        case R::TargetNotReached: key = &ButtonAndPanelText::LossNoTargeText, reported = "Target_notReached_"; break;
        case R::DueToNoBrush: key = &ButtonAndPanelText::LossNoBrushed; break;
    }
    if (!key) return;
    // The text goes to index 19, so the list needs at least 20 entries. With a shorter one the
    // text is skipped and the report is still sent.
    if (buttonAndPanel.size() > 19) {
        if (engine::Text* text = buttonAndPanel[19].textName.Get()) text->text = LocalisationSystem::GetLocalisedValue(*key).value_or("");
    }
    if (reported) LevelReports::FailedReason(episodeActiveNumber, LevelActiveNumber, reported);
}

// Every level already passed on in an open episode holds the current level's booster record.
void GamePlayScreenManager::ShareBoosters() {
    if (!loadedGameData || !loadedGameData->EpisodeList || !currentLevelData) return;
    for (const auto& episode : *loadedGameData->EpisodeList) {
        if (!episode || !episode->LevelList) continue;
        const ProgressStatus s = episode->EpisodeStatus;
        // Locked and Unlocked episodes are passed over. Inside the others only Completed levels
        // receive the record, so an Active level keeps its own.
        if (s != ProgressStatus::Inprogress && s != ProgressStatus::Completed && s != ProgressStatus::Active) continue;
        for (const auto& level : *episode->LevelList) {
            if (level && level->LevelStatus == ProgressStatus::Completed) level->Boosters = currentLevelData->Boosters;
        }
    }
}

// The level goes back into its place; a place the catalogue no longer has (or never had) is
// left alone rather than made up.
void GamePlayScreenManager::HandBackCatalogue() {
    if (!loadedGameData) return;
    std::shared_ptr<Episode> episode = FindEpisode(*loadedGameData, episodeActiveNumber);
    // The place is looked up first, so the index below is used only where the catalogue has a
    // level. The catalogue itself is handed back in either case.
    if (currentLevelData && episode && FindLevel(*episode, LevelActiveNumber)) {
        (*episode->LevelList)[static_cast<size_t>(LevelActiveNumber)] = currentLevelData;
    }
    GameManager::DataModelInstance = loadedGameData;
}

void GamePlayScreenManager::ShowFeebackRatingPanel() {
    GameManager* manager = GameManager::Instance();
    // The question is skipped without a manager, when FeedbackToBeShown is not 1, or once the
    // marker is set. The win panel and its rewards then follow at once.
    if (!manager || manager->FeedbackToBeShown != 1 || engine::Prefs::HasKey(GameConstants::RatingPanelShown)) {
        Show(winPanel, true);
        GiveGoldStarPoints();
        return;
    }
    LevelReports::RatedGame("rateUs_Shown_");
    // The win panel stays closed and the rewards unpaid until RatingOurGame takes the answer.
    Show(feedbackRatingPanel, true);
}

void GamePlayScreenManager::RatingOurGame(bool isRated) {
    PlaySound(GameConstants::ButtonSound, 3);
    if (isRated) {
        LevelReports::RatedGame("rateUs_yes_");
        const std::string storePage = engine::Settings::GetString(kStorePageSetting, "");
        if (!storePage.empty()) engine::Application::OpenURL(storePage);
        // Set even when no store page is configured, so a yes ends the question for good. A no
        // leaves the marker unset and the panel may come back.
        engine::Prefs::SetInt(GameConstants::RatingPanelShown, 1);
    } else {
        LevelReports::RatedGame("rateUs_no_");
    }
    Show(feedbackRatingPanel, false);
    Show(winPanel, true);
    // Pays what ShowFeebackRatingPanel held back, whichever answer was given.
    GiveGoldStarPoints();
}

// Opening and closing each flip the timer, so they must come in pairs: opening during play stops
// it and the matching close starts it again.
void GamePlayScreenManager::ResumePanel(bool openPanel) {
    PlaySound(GameConstants::ButtonSound, 3);
    if (openPanel) {
        IsResumePanelEnabled = true;
        Show(resumePanel, true);
        isTimerRunning = !isTimerRunning;
        return;
    }
    engine::Time::SetTimeScale(1);
    Show(resumePanel, false);
    isTimerRunning = !isTimerRunning;
    StartDelayInResumePanel();
}

engine::Task GamePlayScreenManager::DelayInResumePanel() {
    co_await engine::WaitForSeconds{GameConstants::PointTwoFiveConstant};
    // Cleared a moment after the panel has gone, so code that reads the flag still sees the panel
    // as open during the wait.
    IsResumePanelEnabled = false;
}

void GamePlayScreenManager::StartDelayInResumePanel() { StartCoroutine(DelayInResumePanel()); }

}  // namespace huefall
