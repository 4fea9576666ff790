#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/Ball.h"
#include "scenes/BallTemplates.h"
#include "support/LevelFixture.h"

// Placed level objects and balls dropped among them, on an open level screen.
namespace huefall::test {

// A layout record that moves back and forth to (toX, toY).
inline std::shared_ptr<GameNonBoosters> MovingPiece(NonBoosterType type, float x, float y, float toX, float toY) {
    auto piece = Piece(type, x, y);
    PropertyBag& bag = piece->NonBoosterProperties;
    bag.Set(GameConstants::NonBoosterIsMoving, "true");
    bag.Set(GameConstants::NonBoosterMovingPosx, std::to_string(toX));
    bag.Set(GameConstants::NonBoosterMovingPosy, std::to_string(toY));
    return piece;
}

inline void AddPiece(LevelHarness& level, int episode, int number, std::shared_ptr<GameNonBoosters> piece) {
    LevelAt(*level.catalogue, episode, number).GameLayout->NonBoosters->push_back(std::move(piece));
}

// The only placed object of a template; throws when there is not exactly one.
inline engine::GameObject& Only(const LevelHarness& level, const std::string& name) {
    const auto found = level.Named(name);
    if (found.size() != 1) throw std::runtime_error("Expected one \"" + name + "\", found " + std::to_string(found.size()) + ".");
    return *found.front();
}

// A ball of the colour's template, as the spawner makes it.
inline Ball& DropBall(GameEnums::SpriteColorType colour, engine::Vector3 at) {
    engine::GameObject* ball = engine::Instantiate(BallTemplate(colour), at);
    return *ball->GetComponent<Ball>();
}

inline engine::Rigidbody2D& BodyOf(Ball& ball) { return *ball.gameObject().GetComponent<engine::Rigidbody2D>(); }

}  // namespace huefall::test
