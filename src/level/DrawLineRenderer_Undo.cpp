#include "data/Level.h"
#include "engine/Engine.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"

namespace huefall {

void DrawLineRenderer::UndoTheDrawnLine() {
    PlayButtonSound();
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (screen) screen->IsResumePanelEnabled = true;
    if (undoUsageCount > 0 && !lineRendererList.empty()) {
        // A line a moving bar has erased is still on the stack: its undo spends one and gives the
        // line back all the same.
        engine::Handle<engine::GameObject> newest = lineRendererList.back();
        lineRendererList.pop_back();
        if (engine::GameObject* line = newest.Get()) engine::Engine::Current().Destroy(line);
        UndoUsageCount(undoUsageCount - 1);
        Level* level = CurrentLevel();
        if (level && level->Boosters) level->Boosters->Undo = undoUsageCount;
        if (IsLineLimited()) RestrictPlayer(restrictPlayer + 1);
    }
    StartDelayedRelease();
}

}  // namespace huefall
