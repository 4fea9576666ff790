/*
 * Brings a level up without passing the main screen, and reads back how it ended. Open is OpenWith
 * without an adjustment; OpenWith creates the long-lived objects, fills the game manager with the
 * records, checks the level against the catalogue and loads the level scene last. Outcome and Won
 * change nothing in the level: they look at which panel is active, so they can be asked after any
 * frame. Failures travel as sentences for the user, with nullopt meaning success.
 */
#include "launch/LevelScreen.h"

#include <cctype>
#include <cstdio>
#include <iostream>

#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/GameObjectProperties.h"
#include "data/UserDataModel.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "flow/PlayableLevel.h"
#include "launch/StoredRecords.h"
#include "level/GamePlayScreenManager.h"
#include "scenes/GameScenes.h"
#include "services/AudioManager.h"
#include "services/AudioManagerObject.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/SystemAlertMessage.h"

namespace huefall {
namespace {

// Checks from the outside in: the episode index, the level index, then whether the level has a
// layout to play. A null list counts as empty, and a null episode entry is refused like a missing
// one. With 4 episodes, 4:0 is refused here, while 3:0 goes on to the level check.
std::optional<std::string> CheckLevelExists(const GameDataModel& catalogue, LevelId id) {
    const auto& episodes = catalogue.EpisodeList;
    const size_t episodeCount = episodes ? episodes->size() : 0;
    // The order matters: the entry is read only once the index is known to lie inside the list,
    // and a null list has count 0, so it is not dereferenced.
    if (id.episode < 0 || static_cast<size_t>(id.episode) >= episodeCount || !(*episodes)[static_cast<size_t>(id.episode)]) {
        return "There is no level " + id.ToString() + ": the catalogue has " + std::to_string(episodeCount) +
               " episodes, counted from 0.";
    }
    const auto& levels = (*episodes)[static_cast<size_t>(id.episode)]->LevelList;
    const size_t levelCount = levels ? levels->size() : 0;
    if (id.level < 0 || static_cast<size_t>(id.level) >= levelCount) {
        return "There is no level " + id.ToString() + ": episode " + std::to_string(id.episode) + " has " +
               std::to_string(levelCount) + " levels, counted from 0.";
    }
    if (!PlayableLevel::IsPlayable(catalogue, id.episode, id.level)) {
        return "Level " + id.ToString() + " has no layout yet, so it cannot be played.";
    }
    return std::nullopt;
}

// A stored record that was passed over for the packed one: the player hears why, and goes on.
template <class T>
void TellIfPackedInstead(const LoadResult<T>& loaded, const char* packed) {
    // StoredRecords::Load returns a record together with an error when the stored copy was
    // unreadable and the packed one took its place. An error without a record is left to the
    // caller. The test also guarantees that sentence[0] below exists.
    if (!loaded.record || loaded.error.empty()) return;
    std::string sentence = loaded.error;
    // toupper takes only values of unsigned char (or EOF), hence the inner cast.
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    std::cerr << sentence << "; the packed " << packed << " is used instead.\n";
}

// The records the level screen reads from the game manager.
std::optional<std::string> HandRecordsOver(GameManager& manager) {
    auto catalogue = StoredRecords::Load<GameDataModel>(GameConstants::GameObjectState, GameConstants::DefaultGameLayout);
    // Of all the records only the catalogue can stop the start, as there is no level to look up
    // without it.
    if (!catalogue.record) return "The level catalogue cannot be read: " + catalogue.error + ".";
    TellIfPackedInstead(catalogue, "catalogue");
    GameManager::DataModelInstance = catalogue.record;
    auto profile = StoredRecords::Load<UserDataModel>(GameConstants::UserDataModelState, GameConstants::DefaultUserDataModel);
    TellIfPackedInstead(profile, "profile");
    // A profile found in neither place becomes a default-made one, so the pointer is never null
    // when the language is read from it below.
    manager.UserDataModelInstance = profile.record ? profile.record : std::make_shared<UserDataModel>();
    // The presets and the texts are looked up under one name each, with no second place to try and
    // no message when nothing loads.
    DataLoadSaveManager<GameObjectProperties> presets;
    manager.GamePropertiesInstance = presets.Load(GameConstants::DefaultGameObjectProperties).record;
    DataLoadSaveManager<SystemAlertMessage> texts;
    manager.SystemUiTextMessage = texts.Load(GameConstants::GameUiHelpProperties).record;
    const GameEnums::Language language = manager.UserDataModelInstance->UserLanguage;
    LocalisationSystem::language = language;
    manager.LoadedFontAsset = std::string(FontSlots::Get(FontSlots::ForLanguage(language)).name);
    return std::nullopt;
}

bool Showing(const engine::Handle<engine::GameObject>& panel) { return panel.Get() && panel.Get()->activeInHierarchy(); }

}  // namespace

std::optional<std::string> LevelScreen::Open(engine::Engine& engine, LevelId level) { return OpenWith(engine, level, {}); }

// Stops at the first problem, so the scene is loaded only after every check has passed. What was
// created or handed to the manager by then stays in place.
std::optional<std::string> LevelScreen::OpenWith(engine::Engine& engine, LevelId level,
                                                 const std::function<void(GameDataModel&)>& adjust) {
    engine.MakeCurrent();
    RegisterGameScenes(engine);
    CreateLongLivedObjects();
    GameManager* manager = GameManager::Instance();
    if (!manager) return "The game manager could not be created.";
    if (auto problem = HandRecordsOver(*manager)) return problem;
    // The sound player comes with the main screen, which this way into a level passes by.
    if (!AudioManager::Instance()) CreateAudioManager();
    // Runs between loading the catalogue and checking the level, so the check judges the changed
    // catalogue: a slot that gets its layout here can pass as playable.
    if (adjust) adjust(*GameManager::DataModelInstance);
    if (auto problem = CheckLevelExists(*GameManager::DataModelInstance, level)) return problem;
    // The choice has to be in the manager before the load, because LoadSceneNow is given nothing
    // but the scene's name.
    manager->EpisodeActiveNumber = level.episode;
    manager->LevelActiveNumber = level.level;
    engine.LoadSceneNow(GameConstants::GamePlayScreen);
    // The load returns no result that is used here, so the existence of the screen is the test of
    // success.
    if (!GamePlayScreenManager::Instance()) return "The level screen of " + level.ToString() + " did not open.";
    return std::nullopt;
}

// False while the level still runs as well as after a loss; it tells the two endings apart only
// once Outcome has a line.
bool LevelScreen::Won(engine::Engine& engine) {
    engine.MakeCurrent();
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    return screen && Showing(screen->winPanel);
}

std::optional<std::string> LevelScreen::Outcome(engine::Engine& engine) {
    engine.MakeCurrent();
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (!screen) return std::nullopt;
    const LevelId id{screen->episodeActiveNumber, screen->LevelActiveNumber};
    // The win panel is asked first, so it decides should both show. With 112.46 s remaining the
    // line says 112.5, but the stars are worked out from the unrounded time.
    if (Showing(screen->winPanel)) {
        char left[32];
        std::snprintf(left, sizeof left, "%.1f", screen->timeRemaining);
        return id.ToString() + " won with " + left + " s left, " +
               std::to_string(GamePlayScreenManager::StarsFor(screen->timeRemaining)) + " stars";
    }
    if (Showing(screen->lossPanel)) return id.ToString() + " lost";
    return std::nullopt;
}

}  // namespace huefall
