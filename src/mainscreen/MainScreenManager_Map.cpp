// The next-level search, the episode map, the level buttons and starting a level.
#include <charconv>
#include <exception>

#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "level/LevelMarkers.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/MainScreenReports.h"
#include "mainscreen/NextLevelSearch.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
namespace {
using Status = GameEnums::ProgressStatus;

// Later episodes use only the first 30 of the 40 level buttons.
constexpr int kLaterEpisodeButtons = 30;

// The index is a position in the list. No catalogue, no list, an index out of range or an empty
// entry all give null, so callers need one check. The catalogue keeps ownership of the episode.
huefall::Episode* EpisodeAt(int index) {
    const auto& catalogue = GameManager::DataModelInstance;
    if (!catalogue || !catalogue->EpisodeList || index < 0 || static_cast<size_t>(index) >= catalogue->EpisodeList->size()) {
        return nullptr;
    }
    return (*catalogue->EpisodeList)[static_cast<size_t>(index)].get();
}

// Same contract as EpisodeAt: null covers a missing list, a bad number and an empty entry.
const Level* LevelAt(const huefall::Episode& episode, int number) {
    if (!episode.LevelList || number < 0 || static_cast<size_t>(number) >= episode.LevelList->size()) return nullptr;
    return (*episode.LevelList)[static_cast<size_t>(number)].get();
}

// The last gate before a level starts, asked by both LevelOpen and StartGamePlay. In episode 1
// level 29 may pass but level 30 is refused, even with an unlocked record; in episode 0 level 30
// is judged by its lock and layout alone.
bool Playable(const huefall::Episode& episode, int number) {
    if (episode.EpisodeNumber >= 1 && number >= kLaterEpisodeButtons) return false;
    const Level* level = LevelAt(episode, number);
    return level && level->LevelStatus != Status::Locked && NextLevelSearch::HasLayout(*level);
}

// A missing parent or child is skipped, so a button built with fewer children does no harm. The
// index itself must not be negative.
void SetChildActive(engine::GameObject* parent, int index, bool active) {
    if (parent && index < parent->childCount()) parent->GetChild(index)->SetActive(active);
}
}  // namespace

// Finds the level that StartGamePlay will offer and may move the active episode along with it.
// Returns 0 without a catalogue or manager, and then leaves searchedEpisode_ as it was.
int MainScreenManager::LoadingLevel() {
    GameManager* manager = GameManager::Instance();
    if (!GameManager::DataModelInstance || !manager) return 0;
    const NextLevelSearch::Result next = NextLevelSearch::Find(*GameManager::DataModelInstance);
    if (next.activeEpisode) manager->EpisodeActiveNumber = *next.activeEpisode;
    // Read after the line above may have changed the active episode. StartGamePlay compares the
    // two numbers later to learn whether the player has opened another episode since the search.
    searchedEpisode_ = manager->EpisodeActiveNumber;
    return next.level;
}

// The sound and the report happen on each call; the episode buttons are refreshed just when
// clicked is true.
void MainScreenManager::Map(bool clicked) {
    ButtonSound();
    MainScreenReports::ButtonSelection("Episode_Button");
    if (!clicked || !GameManager::DataModelInstance || !GameManager::DataModelInstance->EpisodeList) return;
    for (const auto& episode : *GameManager::DataModelInstance->EpisodeList) {
        // Locked episodes are passed over, not locked again: their buttons keep the look they
        // already have.
        if (!episode || episode->EpisodeStatus == Status::Locked) continue;
        // A negative number turns into a huge one in this cast and so fails the size test on the
        // next line.
        const auto number = static_cast<size_t>(episode->EpisodeNumber);
        engine::GameObject* button = number < parts.episodeButtons.size() ? parts.episodeButtons[number].Get() : nullptr;
        if (!button) continue;
        SetChildActive(button, 0, true);
        SetChildActive(button, 1, false);
        if (auto* control = button->GetComponent<engine::Button>()) control->interactable = true;
    }
}

// Locked, or without a layout yet: the lock shows. Open: the content shows, with the star row
// once the level has been won: as many stars as its best win earned (all three for a win from
// before stars were kept).
void MainScreenManager::ShowLevelButton(int levelNumber, const Level* level) {
    if (levelNumber < 0 || static_cast<size_t>(levelNumber) >= buttonList.size()) return;
    engine::GameObject* button = buttonList[static_cast<size_t>(levelNumber)].Get();
    if (!button) return;
    // Matches Playable except for the 30-button limit, which Episode applies itself by passing
    // null for the buttons beyond it.
    const bool open = level && level->LevelStatus != Status::Locked && NextLevelSearch::HasLayout(*level);
    SetChildActive(button, 0, open);
    SetChildActive(button, 1, !open);
    if (!open || button->childCount() == 0) return;
    GameManager* manager = GameManager::Instance();
    // The marker keys below are built from the active episode, so it must already be the episode
    // whose buttons are being drawn.
    const int episode = manager ? manager->EpisodeActiveNumber : 0;
    // Either sign of a win is enough: the level's own status, or the marker kept in the
    // preferences.
    const bool won = level->LevelStatus == Status::Completed ||
                     engine::Prefs::HasKey(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, episode, levelNumber));
    SetChildActive(button->GetChild(0), 1, won);
    // The star row is the second child of the content, so content without one ends here.
    if (!won || button->GetChild(0)->childCount() < 2) return;
    engine::GameObject* row = button->GetChild(0)->GetChild(1);
    const int stars = engine::Prefs::GetInt(LevelMarkerKey(GameConstants::BestStarsLevel, episode, levelNumber), 3);
    // With 2 stars, children 0 and 1 are turned on and child 2 off. Each star is set either way,
    // because the same button serves several episodes.
    for (int s = 0; s < row->childCount(); ++s) row->GetChild(s)->SetActive(s < stars);
}

// Opens an episode from the text its button passes, which must be the list position in digits. On
// any refusal the active episode and the level buttons stay unchanged.
void MainScreenManager::Episode(const std::string& PanelName) {
    ButtonSound();
    int index = -1;
    const char* end = PanelName.data() + PanelName.size();
    // The whole text has to be a number: "2" is taken, while "2a", " 2" and an empty text are
    // refused. "-1" does parse, but EpisodeAt turns it down.
    if (auto [at, error] = std::from_chars(PanelName.data(), end, index); error != std::errc() || at != end) return;
    // The namespace is spelled out because inside this class plain Episode means this method.
    huefall::Episode* episode = EpisodeAt(index);
    GameManager* manager = GameManager::Instance();
    if (!episode || !manager || episode->EpisodeStatus == Status::Locked) return;
    // Must come before the buttons are drawn, since ShowLevelButton reads the active episode to
    // find wins and stars.
    manager->EpisodeActiveNumber = index;
    for (size_t number = 0; number < buttonList.size(); ++number) {
        // Every button is redrawn; one beyond the episode's levels gets null and shows its lock,
        // so nothing of the earlier episode remains.
        ShowLevelButton(static_cast<int>(number), LevelAt(*episode, static_cast<int>(number)));
    }
    if (episode->EpisodeNumber >= 1) {
        // Buttons 30 and up are drawn again as locked even where a record exists, which keeps the
        // map in step with Playable.
        for (size_t number = kLaterEpisodeButtons; number < buttonList.size(); ++number) ShowLevelButton(static_cast<int>(number), nullptr);
    }
}

// Stores the chosen level and leaves the scene change to ButtonAnimation. A refused level changes
// nothing.
void MainScreenManager::LevelOpen(int levelNumber) {
    ButtonSound();
    GameManager* manager = GameManager::Instance();
    huefall::Episode* episode = manager ? EpisodeAt(manager->EpisodeActiveNumber) : nullptr;
    if (!episode || !Playable(*episode, levelNumber)) return;
    manager->LevelActiveNumber = levelNumber;
    StartCoroutine(ButtonAnimation(levelNumber));
}

engine::Task MainScreenManager::ButtonAnimation(int levelPlayable) {
    // A handle is kept because the button has to be checked again after the wait; a number outside
    // the list gives an empty one.
    engine::Handle<engine::GameObject> button =
        static_cast<size_t>(levelPlayable) < buttonList.size() ? buttonList[static_cast<size_t>(levelPlayable)] : nullptr;
    engine::GameObject* content = button.Get() && button->childCount() > 0 ? button->GetChild(0) : nullptr;
    SetChildActive(content, 0, false);
    co_await engine::WaitForSeconds{1.5f};
    // The content is looked up anew: the plain pointer from before the wait could by now point to
    // a destroyed object.
    if (button.Get() && button->childCount() > 0) button->GetChild(0)->SetActive(false);
    // Reached with or without a button, so a missing button costs the animation but not the level.
    engine::SceneManager::LoadScene(GameConstants::GamePlayScreen);
}

// The search's level belongs to the episode it chose; after the player opened another
// episode's buttons that episode's own next level is started instead. A level without a layout
// yet is never started: the player is told and stays here.
void MainScreenManager::StartGamePlay() {
    ButtonSound();
    GameManager* manager = GameManager::Instance();
    huefall::Episode* episode = manager ? EpisodeAt(manager->EpisodeActiveNumber) : nullptr;
    if (!episode) return;
    // If the search chose episode 0 and the player then opened episode 1, the numbers differ and
    // episode 1 is asked for its own next level. That answer may be empty, which ends in the
    // dialog below.
    const std::optional<int32_t> level = searchedEpisode_ == manager->EpisodeActiveNumber
                                             ? std::optional<int32_t>(levelTobeLoaded)
                                             : NextLevelSearch::NextInEpisode(*episode);
    // The level found earlier is checked again here, because a search result alone does not prove
    // that it can be played.
    if (!level || !Playable(*episode, *level)) {
        StartDialog(LocalisedAlertDialog(ButtonAndPanelText::LevelNotReady));
        return;
    }
    manager->LevelActiveNumber = *level;
    // A failed load is logged and goes no further than this click.
    try {
        engine::SceneManager::LoadScene(GameConstants::GamePlayScreen);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The level screen could not be loaded: ") + e.what());
    }
}

}  // namespace huefall
