#include "scenes/MainScreenScene.h"

#include "engine/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/PlayFeel.h"
#include "scenes/UiKit.h"

namespace huefall {

void BuildMainScreen(engine::Engine& engine) {
    engine.MakeCurrent();
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = PlayFeel::kWorldHalfHeight;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    UiKit::Label(canvas, "Title", {0, 200}, {400, 80}, "Huefall", 44);
}

}  // namespace huefall
