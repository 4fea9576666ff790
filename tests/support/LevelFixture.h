#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/GameDataModel.h"
#include "data/GameEnums.h"
#include "data/UserDataModel.h"
#include "engine/EngineHarness.h"
#include "level/GamePlayScreenManager.h"

// Small catalogues built in code and a harness that opens the level screen on them.
namespace huefall::test {

using NonBoosterType = GameEnums::NonBoosterType;
using Colour = GameEnums::SpriteColorType;
using Status = GameEnums::ProgressStatus;

// A layout record with every key present (a missing key would read the last value parsed).
std::shared_ptr<GameNonBoosters> Piece(NonBoosterType type, float x, float y,
                                       GameEnums::HintsType hint = GameEnums::HintsType::None, int angle = 0);
std::shared_ptr<GameNonBoosters> PieceOfValue(int type, float x, float y);
std::shared_ptr<SpawneeBall> Spawn(Colour colour, int x, int y, int type = 0);

// Four episodes of 40, 30, 30 and 30 empty levels, each with its own booster record (not yet
// carried over); episode 0 and its first level are unlocked, everything else locked.
std::shared_ptr<GameDataModel> Catalogue();
Level& LevelAt(GameDataModel& catalogue, int episode, int level);

// An engine with the game's scenes and long-lived objects, and a player with no gold.
class LevelHarness {
public:
    explicit LevelHarness(std::shared_ptr<GameDataModel> catalogue = Catalogue());
    ~LevelHarness();

    mutable engine::EngineHarness h;
    std::shared_ptr<GameDataModel> catalogue;

    // Sets the play position and loads the level screen; its start has run when this returns.
    GamePlayScreenManager& Open(int episode, int level);
    // Presses the opening panel's start button and steps until the countdown runs.
    void StartPlay();
    GamePlayScreenManager& Screen() const;
    UserDataModel& Player() const;
    std::vector<engine::GameObject*> Named(const std::string& name) const;
    std::string TextAt(const engine::Handle<engine::GameObject>& root, std::initializer_list<int> path) const;
};

}  // namespace huefall::test
