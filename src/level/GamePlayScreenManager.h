#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/GameDataModel.h"
#include "data/GameEnums.h"
#include "data/Level.h"
#include "data/SpawneeBall.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "engine/Template.h"
#include "engine/Vector.h"
#include "level/PrefabLoading.h"
#include "level/ScreenCaption.h"
#include "text/ButtonAndPanel.h"

namespace engine {
class Collider2D;
}

namespace huefall {

class AudioManager;
class Ball;
class Bucket;
class OutLoaderPipe;
class StartCountdown;
class ColorFilters;
struct UIManager;
struct Booster;

// The controller of the level screen ("GamePlayScreen"): set-up and layout, the start sequence
// and ball spawning, the countdown and the win test, the outcome with its rewards and markers,
// the panels, the advertisement rules and the ways out. It lives on the screen's root object
// next to the line drawing.
//
// Scene positions it relies on (child indices):
//   shieldPanel/0/0 shield group (0 count text, 1/0 tick), shieldPanel/0/1 time-capsule button
//   (0 count text, 1/0 tick), shieldPanel/0/2 title group (0 title text, 1/0 second text);
//   topMenuIconBar/0/0 countdown text, /1/0 score text, /2 line group, /3 undo group,
//   /4../8 bar-coater, colour-changer, glue, double-target and disable-negative-balls buttons
//   (count text at child 0, child 0; child 1 is shown while the booster works), /9 the shield
//   marker, shown while a taken shield is unspent;
//   winPanel/0/0 star animator, /0/1/0 gold earned, /0/2/0 player's gold; lossPanel/0/2/0 gold.
class GamePlayScreenManager : public engine::Singleton<GamePlayScreenManager> {
public:
    using BucketStatus = GameEnums::BucketStatus;
    using BucketStatusList = std::vector<std::pair<engine::Handle<Bucket>, BucketStatus>>;

    std::vector<std::string> objectSprite;
    PrefabLoading resources;
    engine::Handle<engine::GameObject> lossPanel;
    engine::Handle<engine::GameObject> resumePanel;
    engine::Handle<engine::GameObject> winPanel;
    engine::Handle<engine::GameObject> shieldPanel;
    engine::Handle<engine::GameObject> topMenuIconBar;
    engine::Handle<engine::GameObject> feedbackRatingPanel;
    std::vector<ButtonAndPanel> buttonAndPanel;
    std::vector<ScreenCaption> captions;  // labels beyond the numbered list, filled with them
    engine::Template particleEffects;
    engine::Handle<engine::GameObject> fadeInFadeOut;
    engine::Handle<StartCountdown> startCountdown;  // shown on the play area during the start wait
    std::shared_ptr<GameDataModel> loadedGameData;
    std::shared_ptr<Level> currentLevelData;
    std::vector<engine::Template> ballPrefab;
    engine::Vector2 spawneePostion;
    engine::Vector3 spawneeRotation;
    std::vector<std::shared_ptr<SpawneeBall>> spawneeBall;
    engine::Handle<Ball> ballInstance;
    int32_t LevelActiveNumber = 0;
    int32_t episodeActiveNumber = 0;
    float timeRemaining = 0;
    bool isTimerRunning = false;
    float timeMultiplier = 0;
    float spawnTime = 0;
    float spawnDelay = 0;
    std::vector<engine::Handle<OutLoaderPipe>> spawneeBallData;
    // Every placed bucket in placement order with NotFilled or Filled.
    BucketStatusList DialogBoxtobeShown;
    bool boosterEnabled = false;
    std::optional<std::string> selectedBooster;
    engine::Handle<AudioManager> audioManager;
    int32_t BucketToBeFilled = 0;
    // A panel or a booster action is in progress: a touch on the play area neither offers more
    // lines nor opens the pause panel.
    bool IsResumePanelEnabled = false;
    bool IsNegativeScoreEnabled = false;
    int32_t ScoreMultiplier = 0;

    bool IsTimerRunning() const { return isTimerRunning; }
    // Between the start press and the end of the start wait: strokes are refused.
    bool IsStartWaiting() const { return startWaiting_; }
    void IsTimerRunning(bool value) { isTimerRunning = value; }
    int32_t CurrentScore() const { return currentScore; }
    // Balls counted by red buckets in this play of the level.
    int32_t RedBallsCollected() const { return redBallsCollected_; }
    // The balls the buckets have counted so far; setting it also writes the bar's score text,
    // with the balls the level wants after it.
    void CurrentScore(int32_t value);
    engine::GameObject* LossPanel() const { return lossPanel.Get(); }
    engine::GameObject* TopMenuIconBar() const { return topMenuIconBar.Get(); }
    const std::vector<engine::Handle<OutLoaderPipe>>& SpawneeBallData() const { return spawneeBallData; }
    const std::optional<std::string>& SelectedBooster() const { return selectedBooster; }

    // ---- Life cycle: set-up when created, start once the scene has started, per frame ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Layout (set-up) ----
    void ConstructGameLayout();
    void UpdateUiTextData();
    void PlaceBucketThemeType(const std::shared_ptr<GameNonBoosters>& nonBooster, int bucketFromList);
    // Places one layout record by its kind; a kind outside the table places nothing.
    void PlaceNonBooster(const std::shared_ptr<GameNonBoosters>& nonBooster);

    // ---- Spawning ----
    void InstantiateColorBall(GameEnums::SpriteColorType colorType);
    void StartGame();
    engine::Task RunTheGame();
    void StartSpawningBall();
    void SpawnObject();

    // ---- Tutorial ----
    // The guide's button: ends the wait for the tap on a level with a pending step.
    void DisableInstruction();

    // ---- Buckets ----
    void ChangetheBucketColour(engine::GameObject& bucketObject);
    // The status of a placed bucket, or nullopt for one that is not in DialogBoxtobeShown.
    std::optional<BucketStatus> StatusOf(const Bucket& bucket) const;
    void SetStatus(const Bucket& bucket, BucketStatus status);
    // What a bucket reports: a ball it counted (`counted` off its target), and that it filled.
    void BallCounted(const Bucket& bucket, int32_t counted);
    void BucketFilled(const Bucket& bucket);

    // ---- Timer, outcome and rewards ----
    void DisplayTime(float timeToDisplay);
    engine::Task DelayInLevelWon();
    void LevelWon();
    void GiveGoldStarPoints();
    // Stars a win with this many seconds left earns: 3 above 135 s, 2 above 90 s, 1 above 0, else 0.
    static int StarsFor(float secondsLeft);
    void LevelLoss(GameEnums::GameLoseReason reason);
    void AssignLossText(GameEnums::GameLoseReason reason);
    void ShowFeebackRatingPanel();
    void RatingOurGame(bool isRated);
    void ResumePanel(bool openPanel);
    engine::Task DelayInResumePanel();
    // Runs DelayInResumePanel on this screen, so it outlives whoever asked for it.
    void StartDelayInResumePanel();
    void Restartevel();
    void LoadScene(bool isLevelcompleted);
    void ExitLevel();
    void Quit();

    // ---- Advertisements ----
    void ShowAds();
    void ShowAdForLevelStart();
    void ShownLevelAdsStatus(GameEnums::AdsStatus status);

    // ---- Boosters ----
    std::shared_ptr<Booster> UpdatingBooster(GameDataModel& gameDataModel, Level& level);
    void UpdateBarCoater();
    void UpdateColorChangers();
    void UpdateGlueData();
    void UpdateFDoubleTarget();
    void UpdateDisableNegativeBall();
    // The opening panel's shield count, written at set-up.
    void UpdateShieldCount();
    // Arming a tap-to-place booster (the top bar's buttons); the count is taken at once.
    void GlueObject();
    void ColourChanger();
    void BarCoater();
    // Applies the armed booster to what is under the pressed pointer (every frame while armed).
    void PlaceBooster();
    void DoubleTargetPoint();
    void DisableNegativePoint();
    // Timed: undoes a booster 10 s later ("doubleTarget", "glue", "barcoaters",
    // "disableNegativeBalls"); no type or another type ends at once.
    engine::Task DisableRecentBooster(std::optional<std::string> boosterType, engine::Handle<engine::GameObject> objectToEnabled);
    // The opening panel's toggles: take or give back one shield or time capsule.
    void Shield();
    void TimeCapsule();
    bool IsShieldTaken() const;
    // The Hint booster (top bar child kHintButton): usable while the countdown runs, one hint
    // at a time, with a hint left.
    static constexpr int kHintButton = 10;
    bool HintUsable() const;
    void UseHint();
    void UpdateHints();
    // A taken shield saves the level once when the countdown runs out: the countdown gains
    // time instead of the level being lost. Returns whether it did.
    bool SpendShield();

    // The screen's elements by child path from a panel, e.g. Child(topMenuIconBar, {0, 0}).
    static engine::GameObject* Child(const engine::Handle<engine::GameObject>& root, std::initializer_list<int> path);

private:
    void SetUp();
    void PrepareTutorialGuide();
    void BeginTutorialStep();
    UIManager* Guide() const;
    void WalkLayout();
    void CollectSpawnList();
    void CarryBoostersOver();
    void ReportReturnToLevel();
    void MarkInProgress();
    void PlaceBall(const engine::Template& ball, engine::Vector3 position, engine::Vector3 rotation,
                   const std::shared_ptr<SpawneeBall>& record);
    void PayGold();
    void PayStars();
    void AdvanceProgress();
    void ShareBoosters();
    void HandBackCatalogue();
    void KeepOutcome();
    void KeepLevelInProgress();
    void SetCountdownText(const std::string& text);
    void SetUiText(engine::GameObject* object, const std::string& text);
    void SetLabel(size_t entry, const std::string& key);
    void FillCaptions(const std::string& font, bool smallerScript);
    void ShowTargets();
    void ShowBestStars();
    void RefreshBoosterButton(int child, int32_t count);
    void ShowBoosterActive(int child, bool active);
    void Arm(const char* booster, int32_t Booster::*count, int child);
    void Disarm();
    bool GlueFilterAt(engine::Collider2D& collider);
    void CountDown();
    void JudgeBuckets();
    void SwitchLineDrawing(bool on);
    void PlaySound(const char* name, int index);
    void ReportLevel(const std::string& status);
    void StopAdListener();
    std::string LevelKey(const char* prefix) const;
    void KeepRedBalls();

    int32_t currentScore = 0;
    int32_t redBallsCollected_ = 0;
    int32_t scoreWanted_ = 0;
    bool startRequested_ = false;
    bool startWaiting_ = false;
    int adListener_ = 0;
    // Filters the glue has stopped: they no longer move, so they are no target.
    std::vector<engine::Handle<ColorFilters>> gluedFilters_;
    bool hintShowing_ = false;
    engine::Task ShowHint(std::vector<engine::Vector2> stroke);
};

// The name of the ghost stroke a hint lays over the play area.
inline constexpr const char* kHintGhostName = "HintStroke";

}  // namespace huefall
