/*
 * Turns Esc and P into pause, resume or home, testing the panels in a fixed order: the pause panel
 * first, then win or loss, then the running level.
 */
#include "level/LevelKeys.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "level/GamePlayScreenManager.h"

namespace huefall {
namespace {
bool Showing(const engine::Handle<engine::GameObject>& panel) {
    const engine::GameObject* object = panel.Get();
    return object && object->activeInHierarchy();
}
}  // namespace

void LevelKeys::Update() {
    const bool back = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    const bool pause = engine::Input::GetKeyDown(engine::KeyCode::P);
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if ((!back && !pause) || !screen) return;
    if (Showing(screen->resumePanel)) return screen->ResumePanel(false);
    // P is swallowed here, so it cannot pause behind an end panel.
    if (Showing(screen->winPanel) || Showing(screen->lossPanel)) {
        if (back) screen->LoadScene(false);
        return;
    }
    if (!screen->isTimerRunning || screen->IsResumePanelEnabled) return;
    screen->ResumePanel(true);
    // Time stops only after the panel has been asked to open.
    engine::Time::SetTimeScale(0);
}

}  // namespace huefall
