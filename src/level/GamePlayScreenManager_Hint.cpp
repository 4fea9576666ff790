// The Hint booster: while the countdown runs, a press blinks the pieces of the first unfilled
// bucket's hint group and lays a ghost of the solution's next stroke over the play area for a
// few seconds. It costs one hint, and only when it shows something.
#include "data/Booster.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/LineRenderer.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/HintStroke.h"
#include "level/PlayFeel.h"

namespace huefall {
namespace {
// The ghost is drawn over the lines (3) and under the interface.
constexpr int kGhostSortingOrder = 4;
// The hint bulb's gold, which reads on every theme's background.
const engine::Color kGhost(0.98f, 0.72f, 0.1f, PlayFeel::kHintStrokeAlpha);

engine::GameObject* PlaceGhost(const std::vector<engine::Vector2>& stroke) {
    engine::GameObject* ghost = engine::CreateGameObject(kHintGhostName);
    auto* line = ghost->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = PlayFeel::kHintStrokeWidth;
    line->color = kGhost;
    line->sortingOrder = kGhostSortingOrder;
    std::vector<engine::Vector3> points;
    for (const engine::Vector2& point : stroke) points.push_back({point.x, point.y, 0});
    line->SetPositions(points);
    return ghost;
}
}  // namespace

bool GamePlayScreenManager::HintUsable() const {
    return isTimerRunning && !hintShowing_ && currentLevelData && currentLevelData->Boosters &&
           currentLevelData->Boosters->Hints > 0;
}

void GamePlayScreenManager::UseHint() {
    IsResumePanelEnabled = true;  // the press neither pauses nor offers more lines
    PlaySound(GameConstants::ButtonSound, 3);
    StartDelayInResumePanel();
    if (!HintUsable()) return;
    DrawLineRenderer* drawing = DrawLineRenderer::Instance();
    const int drawn = drawing ? static_cast<int>(drawing->lineRendererList.size()) : 0;
    const std::vector<engine::Vector2> stroke = HintStroke::After({episodeActiveNumber, LevelActiveNumber}, drawn);
    const bool blinked = drawing && drawing->HintShowing();
    if (stroke.empty() && !blinked) return;  // nothing to show: nothing is charged
    --currentLevelData->Boosters->Hints;
    UpdateHints();
    StartCoroutine(ShowHint(stroke));
}

engine::Task GamePlayScreenManager::ShowHint(std::vector<engine::Vector2> stroke) {
    hintShowing_ = true;
    ShowBoosterActive(kHintButton, true);
    engine::Handle<engine::GameObject> ghost(stroke.size() >= 2 ? PlaceGhost(stroke) : nullptr);
    co_await engine::WaitForSeconds{PlayFeel::kHintSeconds};
    if (engine::GameObject* shown = ghost.Get()) engine::Destroy(shown);
    ShowBoosterActive(kHintButton, false);
    hintShowing_ = false;
    UpdateHints();
}

void GamePlayScreenManager::UpdateHints() {
    const int32_t hints = currentLevelData && currentLevelData->Boosters ? currentLevelData->Boosters->Hints : 0;
    RefreshBoosterButton(kHintButton, hints);
}

}  // namespace huefall
