/*
 * Builds level catalogues in memory and runs the real level screen on them. Pieces and balls are
 * written as property bags of strings, and a test appends them to a level it reaches through
 * LevelAt. LevelHarness shares that catalogue with the game manager, so a level has to be filled
 * before Open loads the screen on it. StartPlay, Screen and TextAt follow Open: Screen throws
 * while no level screen exists.
 */
#include "support/LevelFixture.h"

#include <stdexcept>

#include "data/Booster.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "scenes/GameScenes.h"
#include "services/AudioManagerObject.h"

namespace huefall::test {
namespace {
// std::to_string writes a float with six decimals, so 1.5 becomes "1.500000" and anything finer is
// rounded away.
std::string Number(float v) {
    std::string text = std::to_string(v);
    return text;
}

// The emplace calls give the optional lists a present but empty value, so a test can append to
// them straight away.
std::shared_ptr<Level> EmptyLevel(int number, Status status) {
    auto level = std::make_shared<Level>();
    level->LevelNumber = number;
    level->LevelStatus = status;
    level->InstructionMode = GameEnums::CheckStatus::Disable;
    level->BucketCount = 1;
    level->ItemsList = std::make_shared<Items>();
    level->ItemsList->Spawnee.emplace();
    level->Boosters = std::make_shared<Booster>();
    level->Boosters->BoosterUpdated = GameEnums::BoosterUpdated::NotUpdated;
    level->GameLayout = std::make_shared<GameLevelLayout>();
    level->GameLayout->NonBoosters.emplace();
    return level;
}
}  // namespace

// Takes the type as a plain number, so a test can also write one that NonBoosterType does not
// name. Piece builds on this record.
std::shared_ptr<GameNonBoosters> PieceOfValue(int type, float x, float y) {
    auto piece = std::make_shared<GameNonBoosters>();
    PropertyBag& bag = piece->NonBoosterProperties;
    bag.Add(GameConstants::NonBoosterTypeName, std::to_string(type));
    bag.Add(GameConstants::NonBoosterXpos, Number(x));
    bag.Add(GameConstants::NonBoosterYpos, Number(y));
    bag.Add(GameConstants::NonBoosterAngle, "0");
    bag.Add(GameConstants::NonBoosterColor, "0");
    bag.Add(GameConstants::NonBoosterMovingPosx, "0");
    bag.Add(GameConstants::NonBoosterMovingPosy, "0");
    bag.Add(GameConstants::NonBoosterIsMoving, "false");
    bag.Add(GameConstants::HintListType, "0");
    return piece;
}

std::shared_ptr<GameNonBoosters> Piece(NonBoosterType type, float x, float y, GameEnums::HintsType hint, int angle) {
    auto piece = PieceOfValue(static_cast<int>(type), x, y);
    // PieceOfValue has already put both keys in the bag as "0", so they are changed with Set, not
    // added a second time.
    piece->NonBoosterProperties.Set(GameConstants::HintListType, std::to_string(static_cast<int>(hint)));
    piece->NonBoosterProperties.Set(GameConstants::NonBoosterAngle, std::to_string(angle));
    return piece;
}

// Positions are whole numbers here, so 12 is written as "12", where a piece's would be
// "12.000000". The physics keys are present but zero.
std::shared_ptr<SpawneeBall> Spawn(Colour colour, int x, int y, int type) {
    auto ball = std::make_shared<SpawneeBall>();
    PropertyBag& bag = ball->SpawnItemProperties;
    bag.Add(GameConstants::SpawnItemType, std::to_string(type));
    bag.Add(GameConstants::SpawnItemColor, std::to_string(static_cast<int>(colour)));
    bag.Add(GameConstants::SpawnItemXpos, std::to_string(x));
    bag.Add(GameConstants::SpawnItemYpos, std::to_string(y));
    for (const char* key : {GameConstants::SpawnItemFriction, GameConstants::SpawnItemBounciness,
                            GameConstants::SpawnItemlMass, GameConstants::SpawnItemGravity}) {
        bag.Add(key, "0");
    }
    return ball;
}

std::shared_ptr<GameDataModel> Catalogue() {
    auto model = std::make_shared<GameDataModel>();
    model->DefaultGameStateVersion = "test";
    model->EpisodeList.emplace();
    for (int e = 0; e < 4; ++e) {
        auto episode = std::make_shared<Episode>();
        episode->EpisodeNumber = e;
        episode->EpisodeStatus = e == 0 ? Status::Unlocked : Status::Locked;
        episode->LevelList.emplace();
        // The first episode is longer than the rest, which makes 40 + 3 * 30 = 130 levels in all.
        const int levels = e == 0 ? 40 : 30;
        for (int l = 0; l < levels; ++l) {
            // Level numbers restart at 0 in each episode and equal the index in the list:
            // LevelAt(catalogue, 2, 5) has LevelNumber 5.
            episode->LevelList->push_back(EmptyLevel(l, e == 0 && l == 0 ? Status::Unlocked : Status::Locked));
        }
        model->EpisodeList->push_back(episode);
    }
    return model;
}

// Returns the catalogue's own level, so changes show in every holder of the model. An index
// outside the lists throws from at(); a negative one becomes a huge size_t and throws too. The
// optional lists themselves must be present.
Level& LevelAt(GameDataModel& catalogue, int episode, int level) {
    return *catalogue.EpisodeList->at(static_cast<size_t>(episode))->LevelList->at(static_cast<size_t>(level));
}

// The engine is made current first, and the long-lived objects have to exist before
// GameManager::Instance() is used below. The argument is moved into the member, so the body reads
// catalogue and not model.
LevelHarness::LevelHarness(std::shared_ptr<GameDataModel> model) : catalogue(std::move(model)) {
    h.engine().MakeCurrent();
    RegisterGameScenes(h.engine());
    CreateLongLivedObjects();
    CreateAudioManager();  // a level reached without the main screen, which brings it
    GameManager* manager = GameManager::Instance();
    manager->UserDataModelInstance = std::make_shared<UserDataModel>();
    // This pointer is static and shares ownership of the catalogue, so it would outlast the
    // harness; the destructor clears it.
    GameManager::DataModelInstance = catalogue;
}

// Runs before the members are destroyed, so the shared pointer is already empty while the engine
// is torn down, and the next test does not inherit this catalogue.
LevelHarness::~LevelHarness() { GameManager::DataModelInstance.reset(); }

GamePlayScreenManager& LevelHarness::Open(int episode, int level) {
    h.engine().MakeCurrent();
    GameManager* manager = GameManager::Instance();
    manager->EpisodeActiveNumber = episode;
    manager->LevelActiveNumber = level;
    // The episode and level are set before the load, so they are in place when the screen starts.
    // The step after it lets that start run.
    h.engine().LoadSceneNow(GameConstants::GamePlayScreen);
    h.Step();
    return Screen();
}

void LevelHarness::StartPlay() {
    Screen().StartGame();
    // The predicate fetches the screen anew on every check, so a screen that goes away while
    // waiting throws as well. Throwing ends the test here instead of letting it go on with a level
    // that is not running.
    if (!h.StepUntil([this] { return Screen().isTimerRunning; }, 3.0)) throw std::runtime_error("The level did not start.");
}

// Makes this harness's engine current before asking for the instance, and throws when there is
// none, so callers can use the reference without a check.
GamePlayScreenManager& LevelHarness::Screen() const {
    h.engine().MakeCurrent();
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (!screen) throw std::runtime_error("The level screen is not open.");
    return *screen;
}

UserDataModel& LevelHarness::Player() const { return *GameManager::Instance()->UserDataModelInstance; }

std::vector<engine::GameObject*> LevelHarness::Named(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* root : const_cast<engine::EngineHarness&>(h).engine().Roots()) {
        // Looks at root objects only, by exact name. An object already asked to be destroyed can
        // still be among the roots, so it is left out. No match gives an empty list.
        if (root->name == name && !root->DestroyRequested()) found.push_back(root);
    }
    return found;
}

// The path is followed from the root down by child index. A missing child and a child without a
// Text component give the same exception, while a label that is empty returns "".
std::string LevelHarness::TextAt(const engine::Handle<engine::GameObject>& root, std::initializer_list<int> path) const {
    engine::GameObject* at = GamePlayScreenManager::Child(root, path);
    auto* text = at ? at->GetComponent<engine::Text>() : nullptr;
    if (!text) throw std::runtime_error("No text at that place.");
    return text->text;
}

}  // namespace huefall::test
