/*
 * Writes a level's data from code through chained calls, storing each object as text values in a
 * property bag. The constructor empties the caller's level, Place, PlaceTo and Spawner append to
 * it, and BucketsToFill overwrites its count. The changes land in that level itself, so there is
 * no final build step.
 */
#include "launch/scenarios/ScenarioLevel.h"

#include <memory>
#include <string>

#include "data/Booster.h"
#include "data/GameConstants.h"
#include "data/GameNonBoosters.h"
#include "data/Level.h"
#include "data/SpawneeBall.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {
namespace {
using C = GameConstants;

// to_string writes six decimals, so 1.6f goes from "1.600000" to "1.6", and 3 from "3.000000" over
// "3." to "3". A tiny negative value ends as "-0", which is turned into "0".
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// A kind the registry does not know gets the Basic colour.
std::string ColourOf(GameConstants::NonBoosterType kind) {
    const ObjectKind* known = KindRegistry::Game().ByNumber(static_cast<int32_t>(kind));
    return std::to_string(static_cast<int>(known ? known->colour : GameConstants::SpriteColorType::Basic));
}
}  // namespace

ScenarioLevel::ScenarioLevel(Level& level) : level_(level) {
    level_.InstructionMode = C::CheckStatus::Disable;
    level_.InstructionType = C::InstructionType::Disabled;
    level_.BucketCount = 1;
    level_.ItemsList = std::make_shared<Items>();
    // The optional lists must be filled with empty ones here, as the methods below push into them
    // without a test.
    level_.ItemsList->Spawnee.emplace();
    level_.Boosters = std::make_shared<Booster>();
    level_.GameLayout = std::make_shared<GameLevelLayout>();
    level_.GameLayout->NonBoosters.emplace();
}

ScenarioLevel& ScenarioLevel::Place(Kind kind, float x, float y, int32_t angle) {
    PlaceTo(kind, x, y, 0, 0, false);
    // PlaceTo has just appended the record with angle "0", so back() is that record and Set
    // overwrites the value.
    level_.GameLayout->NonBoosters->back()->NonBoosterProperties.Set(C::NonBoosterAngle, std::to_string(angle));
    return *this;
}

ScenarioLevel& ScenarioLevel::PlaceTo(Kind kind, float x, float y, float toX, float toY, bool moving) {
    auto record = std::make_shared<GameNonBoosters>();
    PropertyBag& bag = record->NonBoosterProperties;
    bag.Add(C::NonBoosterTypeName, std::to_string(static_cast<int>(kind)));
    bag.Add(C::NonBoosterColor, ColourOf(kind));
    bag.Add(C::NonBoosterXpos, Number(x));
    bag.Add(C::NonBoosterYpos, Number(y));
    bag.Add(C::NonBoosterAngle, "0");
    bag.Add(C::NonBoosterMovingPosx, Number(toX));
    bag.Add(C::NonBoosterMovingPosy, Number(toY));
    bag.Add(C::NonBoosterIsMoving, moving ? "true" : "false");
    bag.Add(C::HintListType, "0");
    level_.GameLayout->NonBoosters->push_back(std::move(record));
    return *this;
}

ScenarioLevel& ScenarioLevel::Spawner(Colour colour, int32_t x, int32_t y) {
    // The pipe is placed 0.2 above the ball's start: Spawner(colour, 0, 3) puts the pipe at y 3.2
    // and the ball at 3.
    Place(Kind::LoaderPipe, static_cast<float>(x), static_cast<float>(y) + 0.2f);
    auto ball = std::make_shared<SpawneeBall>();
    PropertyBag& bag = ball->SpawnItemProperties;
    bag.Add(C::SpawnItemType, "0");
    bag.Add(C::SpawnItemColor, std::to_string(static_cast<int>(colour)));
    bag.Add(C::SpawnItemXpos, std::to_string(x));
    bag.Add(C::SpawnItemYpos, std::to_string(y));
    level_.ItemsList->Spawnee->push_back(std::move(ball));
    return *this;
}

// Needed only when the count differs from the constructor's 1, as with the gear scenario's two
// buckets.
ScenarioLevel& ScenarioLevel::BucketsToFill(int32_t count) {
    level_.BucketCount = count;
    return *this;
}

}  // namespace huefall
