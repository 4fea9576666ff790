#include "scenes/MainScreenScene.h"

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/PlayableLevel.h"
#include "scenes/PlayFeel.h"
#include "scenes/UiKit.h"

namespace huefall {
namespace {
using Status = GameConstants::ProgressStatus;

// The first open level with a layout: unlocked ones first, then ones in progress.
bool ChooseNextLevel(GameManager& manager) {
    const auto& catalogue = GameManager::DataModelInstance;
    if (!catalogue || !catalogue->EpisodeList) return false;
    for (Status wanted : {Status::Unlocked, Status::Inprogress}) {
        for (const auto& episode : *catalogue->EpisodeList) {
            if (!episode || episode->EpisodeStatus == Status::Locked || !episode->LevelList) continue;
            for (const auto& level : *episode->LevelList) {
                if (!level || level->LevelStatus != wanted || !PlayableLevel::HasLayout(*level)) continue;
                manager.EpisodeActiveNumber = episode->EpisodeNumber;
                manager.LevelActiveNumber = level->LevelNumber;
                return true;
            }
        }
    }
    return false;
}
}  // namespace

void BuildMainScreen(engine::Engine& engine) {
    engine.MakeCurrent();
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = PlayFeel::kWorldHalfHeight;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    UiKit::Label(canvas, "Title", {0, 200}, {400, 80}, "Huefall", 44);
    engine::Button* play = UiKit::MakeButton(canvas, "PlayButton", {0, -100}, {200, 60}, [] {
        GameManager* manager = GameManager::Instance();
        if (manager && ChooseNextLevel(*manager)) engine::SceneManager::LoadScene(GameConstants::GamePlayScreen);
    });
    UiKit::Label(&play->gameObject(), "Text", {0, 0}, {200, 60}, "Play", 24)->color = engine::Color::white();
}

}  // namespace huefall
