// Set-up of the level screen: the level record, the layout, the spawn list, boosters, statuses
// and the labels.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data/Booster.h"
#include "data/CatalogueCheck.h"
#include "data/CatalogueLookup.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/ThemeSetting.h"
#include "level/Bucket.h"
#include "level/GamePlayScreenManager.h"
#include "level/LevelReports.h"
#include "level/PlacementTable.h"
#include "services/AudioManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/CaptionSize.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
using ProgressStatus = GameEnums::ProgressStatus;

// A key with no value comes back as an empty string, so a label filled through here goes blank
// instead of failing.
std::string Localised(const std::string& key) { return LocalisationSystem::GetLocalisedValue(key).value_or(""); }

bool IsOneOf(ProgressStatus status, std::initializer_list<ProgressStatus> statuses) {
    for (ProgressStatus s : statuses) {
        if (status == s) return true;
    }
    return false;
}
}  // namespace

// Runs in a fixed order: defaults first, then the catalogue and level lookup, then the labels and
// layout that read the level. A missing manager, catalogue or level throws out of here, while
// trouble inside the layout is caught in ConstructGameLayout and does not stop the set-up.
void GamePlayScreenManager::SetUp() {
    IsNegativeScoreEnabled = false;
    ScoreMultiplier = 1;
    timeRemaining = GameConstants::PlayTime;
    timeMultiplier = GameConstants::TimeMultiplier;
    spawnTime = GameConstants::SpawnTime;
    spawnDelay = GameConstants::SpawnDelay;
    loadedGameData = GameManager::DataModelInstance;

    GameManager* manager = GameManager::Instance();
    if (!manager) throw std::logic_error("The level screen needs the game manager, and there is none.");
    if (manager->UserDataModelInstance) resources.currentTheme = manager->UserDataModelInstance->CurrentActiveTheme;
    if (ThemeSetting* theme = ThemeSetting::Instance()) theme->ReplacImage(resources.currentTheme);

    episodeActiveNumber = manager->EpisodeActiveNumber;
    LevelActiveNumber = manager->LevelActiveNumber;
    // The catalogue pointer is tested before it is dereferenced for the lookup. From here on both
    // loadedGameData and currentLevelData must be set, because the layout steps use them without
    // asking again.
    if (!loadedGameData) throw std::logic_error("The level screen has no catalogue to play.");
    currentLevelData = FindLevel(*loadedGameData, episodeActiveNumber, LevelActiveNumber);
    if (!currentLevelData) {
        throw std::invalid_argument("The catalogue has no level " + std::to_string(episodeActiveNumber) + ":" +
                                    std::to_string(LevelActiveNumber) + " to play.");
    }
    // Loaded catalogues are clamped already; one handed over another way is made playable here.
    CatalogueCheck::ClampLevel(*currentLevelData);

    engine::GameObject* title = Child(shieldPanel, {0, 2, 0});
    engine::GameObject* secondTitle = Child(shieldPanel, {0, 2, 1, 0});
    // Either child may be absent, and a child may carry no text. Both cases are skipped, so an
    // incomplete panel only loses its font.
    for (engine::GameObject* label : {title, secondTitle}) {
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->font = manager->LoadedFontAsset;
    }
    // Levels are counted from 0 inside and from 1 on screen: LevelActiveNumber 0 is shown as 1.
    SetUiText(title, Localised(ButtonAndPanelText::GameOpeningPanel) + " " + std::to_string(LevelActiveNumber + 1));

    ConstructGameLayout();
    ShowTargets();
    ShowBestStars();
    BucketToBeFilled = currentLevelData->BucketCount;
    // A forged catalogue may ask for any number of buckets: the wanted count stops at int's end.
    const long long wanted = static_cast<long long>(std::max(BucketToBeFilled, 0)) * Bucket::kBallsWanted;
    // A product of 3,000,000,000, for example, is stored as 2,147,483,647, which makes the
    // narrowing cast exact.
    scoreWanted_ = static_cast<int32_t>(std::min<long long>(wanted, std::numeric_limits<int32_t>::max()));
    CurrentScore(0);
    redBallsCollected_ = 0;
    PrepareTutorialGuide();
    audioManager = AudioManager::Instance();
}

// The five steps share one try block, so the first one that throws also skips those after it: a
// layout without records leaves no spawn list, no carried boosters and no status change.
// CarryBoostersOver comes before MarkInProgress because it judges the status the level arrived
// with. A Locked level is passed over there, but would qualify once marked Inprogress.
void GamePlayScreenManager::ConstructGameLayout() {
    try {
        WalkLayout();
        CollectSpawnList();
        CarryBoostersOver();
        ReportReturnToLevel();
        MarkInProgress();
    } catch (const std::exception& e) {
        // What was placed stays; the rest of the layout is skipped.
        engine::Debug::Log(std::string("The level layout stopped early: ") + e.what());
    }
    // Reached after a full layout and after one that stopped early, so the shared catalogue is set
    // in both cases.
    GameManager::DataModelInstance = loadedGameData;
}

void GamePlayScreenManager::WalkLayout() {
    if (!currentLevelData->GameLayout) throw std::runtime_error("the level has no layout");
    // A layout without its list throws from value(), and ConstructGameLayout catches it like the
    // missing layout above.
    for (const auto& record : currentLevelData->GameLayout->NonBoosters.value()) PlaceNonBooster(record);
}

// PlacementFor turns the record's type into a kind and an entry, the entry being an index into
// that kind's template list. A type without a rule is passed over and the walk goes on, but a null
// record or an entry outside its list throws and ends the walk.
void GamePlayScreenManager::PlaceNonBooster(const std::shared_ptr<GameNonBoosters>& nonBooster) {
    if (!nonBooster) throw std::runtime_error("a layout record is missing");
    const auto rule = PlacementFor(static_cast<int32_t>(nonBooster->Type()));
    if (!rule) return;
    // A negative entry becomes a huge index here, which at() then rejects with an exception
    // instead of reading outside the list.
    const auto entry = static_cast<size_t>(rule->entry);
    using K = PlacementRule::Kind;
    switch (rule->kind) {
        case K::Bucket: PlaceBucketThemeType(nonBooster, rule->entry); break;
        case K::SpawnPipe: resources.InstantiatePipe(nonBooster, resources.loaderPipe.at(entry)); break;
        case K::ExitPipe: resources.InstantiatePipe(nonBooster, resources.outLoaderPipe); break;
        case K::EntryPipe: resources.InstantiateInLoaderPipe(nonBooster, resources.inloaderPipe); break;
        case K::Background: resources.InstantiateBackGroundImage(nonBooster, resources.backGroundList.at(entry)); break;
        case K::Gear: resources.InstantiateGear(nonBooster, resources.gearList.at(entry)); break;
        case K::MovingBar: resources.InstantiateMovingBar(nonBooster, resources.movingRigidBar); break;
        case K::Filter: resources.InstantiateFilter(nonBooster, resources.colorFilterList.at(entry)); break;
        case K::Ball: break;  // spawned, never laid out
    }
}

void GamePlayScreenManager::PlaceBucketThemeType(const std::shared_ptr<GameNonBoosters>& nonBooster, int bucketFromList) {
    const std::vector<engine::Template>* list = resources.BucketListOfTheme();
    // Without a bucket list for the theme this bucket is left out and the walk continues. An index
    // outside an existing list throws and ends the layout.
    if (!list) return;
    resources.InstantiateBucket(nonBooster, list->at(static_cast<size_t>(bucketFromList)));
}

// Spawn records of the five ball kinds, each with its colour's template.
void GamePlayScreenManager::CollectSpawnList() {
    if (!currentLevelData->ItemsList) throw std::runtime_error("the level has no spawn list");
    for (const auto& record : currentLevelData->ItemsList->Spawnee.value()) {
        if (!record) throw std::runtime_error("a spawn record is missing");
        const auto type = static_cast<int32_t>(record->Type());
        // Keeps types from 0 up to and including Gravity; other records are skipped without ending
        // the loop.
        if (type < 0 || type > static_cast<int32_t>(GameEnums::SpawnBallType::Gravity)) continue;
        // SpawnObject matches ballPrefab and spawneeBall by index, so both are filled in record
        // order. The template goes first: if its lookup throws, the record is not added either.
        InstantiateColorBall(record->SpawnBallColor());
        spawneeBall.push_back(record);
    }
}

// Runs only for a level that is Unlocked, Inprogress or Active, and only while its booster record
// is marked NotUpdated. A missing booster record throws, which also skips the steps that follow in
// ConstructGameLayout.
void GamePlayScreenManager::CarryBoostersOver() {
    if (!IsOneOf(currentLevelData->LevelStatus, {ProgressStatus::Unlocked, ProgressStatus::Inprogress, ProgressStatus::Active})) return;
    if (!currentLevelData->Boosters) throw std::runtime_error("the level has no booster record");
    if (currentLevelData->Boosters->BoosterUpdated != GameEnums::BoosterUpdated::NotUpdated) return;
    currentLevelData->Boosters = UpdatingBooster(*loadedGameData, *currentLevelData);
    // This mark makes the test above turn the record away next time, so boosters are not carried
    // into it twice.
    currentLevelData->Boosters->BoosterUpdated = GameEnums::BoosterUpdated::Updated;
}

// Reads the markers left by LevelWon and LevelLoss. A win deletes the loss marker but a loss keeps
// the win marker, so a level won first and lost later sends both reports.
void GamePlayScreenManager::ReportReturnToLevel() {
    if (engine::Prefs::HasKey(LevelKey(GameConstants::UserAlreadyWonLevel))) {
        LevelReports::PlayedAfterWon(episodeActiveNumber, LevelActiveNumber);
    }
    if (engine::Prefs::HasKey(LevelKey(GameConstants::UserLossLevel))) {
        LevelReports::PlayedAfterLoss(episodeActiveNumber, LevelActiveNumber);
    }
}

void GamePlayScreenManager::MarkInProgress() {
    // A level that was won keeps its status on a replay. WonBefore reads it later to tell a first
    // win from a repeated one, and Inprogress would make the replay look like a first win.
    if (IsOneOf(currentLevelData->LevelStatus, {ProgressStatus::Completed, ProgressStatus::Active})) return;
    std::shared_ptr<Episode> episode = FindEpisode(*loadedGameData, episodeActiveNumber);
    // A finished episode is not set back by playing one of its levels. If the episode is not
    // found, the level is still marked below.
    if (episode && episode->EpisodeStatus != ProgressStatus::Completed) episode->EpisodeStatus = ProgressStatus::Inprogress;
    currentLevelData->LevelStatus = ProgressStatus::Inprogress;
}

void GamePlayScreenManager::UpdateUiTextData() {
    GameManager* manager = GameManager::Instance();
    const std::string font = manager ? manager->LoadedFontAsset : std::string();
    const bool smallerScript = CaptionSize::SmallerScript(LocalisationSystem::language);
    for (ButtonAndPanel& entry : buttonAndPanel) {
        engine::Text* text = entry.textName.Get();
        if (!text) continue;
        text->font = font;
        if (smallerScript) text->fontSize = CaptionSize::Lowered(text->fontSize, CaptionSize::kSmallerScriptPoints);
    }
    // Each number is an index into buttonAndPanel, so reordering that list means changing these
    // pairs too. Index 19 is left out here because AssignLossText fills it once the reason for the
    // loss is known.
    const std::pair<size_t, const std::string*> labels[] = {
        {4, &ButtonAndPanelText::SettingsPanel},   {5, &ButtonAndPanelText::NextButton},
        {7, &ButtonAndPanelText::WonPanel},        {8, &ButtonAndPanelText::PlayAgainbutton},
        {9, &ButtonAndPanelText::PlayButton},      {10, &ButtonAndPanelText::Convert},
        {11, &ButtonAndPanelText::CancelButton},   {12, &ButtonAndPanelText::WatchAdPanel},
        {13, &ButtonAndPanelText::WatchAdButton},  {14, &ButtonAndPanelText::CancelButton},
        {15, &ButtonAndPanelText::RatingNotice},   {16, &ButtonAndPanelText::RateOurGame},
        {17, &ButtonAndPanelText::YesButton},      {18, &ButtonAndPanelText::NoButton},
        {20, &ButtonAndPanelText::PlayAgainbutton}, {21, &ButtonAndPanelText::WatchAdButton},
        {22, &ButtonAndPanelText::CancelButton},   {23, &ButtonAndPanelText::BrushWatchad},
    };
    for (const auto& [entry, key] : labels) SetLabel(entry, *key);

    // A missing level or booster record counts as 0 capsules, which disables the button below
    // instead of writing a count.
    const int32_t capsules = currentLevelData && currentLevelData->Boosters ? currentLevelData->Boosters->TimeCapsules : 0;
    engine::GameObject* capsuleButton = Child(shieldPanel, {0, 1});
    if (capsules <= 0) {
        if (auto* button = capsuleButton ? capsuleButton->GetComponent<engine::Button>() : nullptr) button->interactable = false;
    } else {
        SetUiText(Child(shieldPanel, {0, 1, 0}), std::to_string(capsules));
    }
    UpdateBarCoater();
    UpdateColorChangers();
    UpdateGlueData();
    UpdateFDoubleTarget();
    UpdateDisableNegativeBall();
    UpdateHints();
    UpdateShieldCount();
    FillCaptions(font, smallerScript);
}

void GamePlayScreenManager::SetLabel(size_t entry, const std::string& key) {
    // A list shorter than the label table is accepted: entries beyond its end are ignored.
    if (entry >= buttonAndPanel.size()) return;
    if (engine::Text* text = buttonAndPanel[entry].textName.Get()) text->text = Localised(key);
}

}  // namespace huefall
