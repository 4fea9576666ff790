#include "scenes/GameStart.h"

#include "data/GameConstants.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "platform/Reachability.h"
#include "scenes/GameScenes.h"

namespace huefall {

std::optional<std::string> GameStart::Open(engine::Engine& engine) {
    engine.MakeCurrent();
    Reachability::ApplySetting();
    RegisterGameScenes(engine);
    // The start scene brings the game manager; the other long-lived objects come after it.
    engine.LoadSceneNow(GameConstants::LoginScreen);
    CreateLongLivedObjects();
    if (!GameManager::Instance()) return "The game manager could not be created.";
    return std::nullopt;
}

}  // namespace huefall
