/*
 * Polls the touch each frame and turns a single finger's drag into a line, within the level's line
 * budget. Start sets the undo and line counters, then Update keeps the idle time and passes the
 * touch on by phase: began opens a stroke, moved adds points, ended keeps or drops it. These steps
 * share drawPoints, isMousePressed and isLineRemovable. Before the level runs, a touch only leaves
 * a refused mark.
 */
#include "level/DrawLineRenderer.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/Level.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "level/GamePlayScreenManager.h"
#include "level/rules/LineBudget.h"

namespace huefall {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {
// The play area where strokes may begin, strictly between these heights.
constexpr float kBandLow = -GameConstants::PointFourConstant;
constexpr float kBandHigh = GameConstants::PointFourConstant;
constexpr float kIdleHintSeconds = 15.0f;
}  // namespace

bool DrawLineRenderer::IsLineLimited(int32_t episodeIndex, int32_t levelIndex) {
    return LineBudget::IsLimited(episodeIndex, levelIndex);
}

// Both limits are excluded, so a touch exactly on either one starts no stroke.
bool DrawLineRenderer::InDrawingBand(float worldY) { return worldY > kBandLow && worldY < kBandHigh; }

bool DrawLineRenderer::IsLineLimited() const { return IsLineLimited(EpisodeIndex(), LevelIndex()); }

// Without a game manager the episode and level both read as 0, the first of each.
int32_t DrawLineRenderer::EpisodeIndex() const {
    GameManager* game = GameManager::Instance();
    return game ? game->EpisodeActiveNumber : 0;
}

int32_t DrawLineRenderer::LevelIndex() const {
    GameManager* game = GameManager::Instance();
    return game ? game->LevelActiveNumber : 0;
}

Level* DrawLineRenderer::CurrentLevel() const {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    return screen ? screen->currentLevelData.get() : nullptr;
}

void DrawLineRenderer::Start() {
    currentWatchAdFor = GameEnums::WatchAdFor::None;
    Level* level = CurrentLevel();
    // A level without booster data starts with no undos.
    UndoUsageCount(level && level->Boosters ? level->Boosters->Undo : 0);
    if (IsLineLimited()) {
        RestrictPlayer(LineBudget::kLinesPerLevel);
    } else {
        HideLineCounter();
    }
    drawPoints.clear();
    time = 0;
}

void DrawLineRenderer::Update() {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    // Until the level runs the player reads the opening panel or the guide; a fill-me bubble then
    // would sit under them, so the idle time only counts in play.
    if (Input::anyKey() || !screen || !screen->isTimerRunning) {
        time = 0;
    } else {
        time += engine::Time::deltaTime();
        if (time >= kIdleHintSeconds) HintShowing();
    }
    HandleTouch();
}

void DrawLineRenderer::HandleTouch() {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    const bool waiting = screen && screen->IsStartWaiting();
    // A refused stroke still held when the wait ends or the finger goes is let go as it is.
    if (refusedStroke_ && (!waiting || Input::touchCount() != 1)) LetGoOfRefusedStroke();
    // Needs exactly one finger: while a second is down no phase is read, so the stroke neither
    // grows nor ends.
    if (Input::touchCount() != 1 || !screen || !(screen->isTimerRunning || waiting)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Touch touch = Input::GetTouch(0);
    touchWorld_ = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).xy();
    // Past the check above, a timer that isn't running means the start wait, so the touch may only
    // draw a refused mark.
    if (!screen->isTimerRunning) {
        RefuseTouch(touch);
        return;
    }
    switch (touch.phase) {
        case TouchPhase::Began: TouchBegan(touchWorld_); break;
        case TouchPhase::Moved: TouchMoved(touchWorld_); break;
        case TouchPhase::Ended: TouchEnded(); break;
        default: break;
    }
}

void DrawLineRenderer::TouchBegan(Vector2 world) {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    // Tested before the drawing band, so with no lines left a touch at any height offers more,
    // unless the resume panel is open.
    if (IsLineLimited() && !LineBudget::MayStartStroke(restrictPlayer)) {
        if (!screen->IsResumePanelEnabled) StartCoroutine(ExtraBrush());
        return;
    }
    if (!InDrawingBand(world.y)) return;
    InstantiateLineCollider();
    TutorialOnStrokeStart();
    IsLineRemovable(true);
}

void DrawLineRenderer::TouchMoved(Vector2 world) {
    if (!isMousePressed || drawPoints.empty()) return;
    // Measures from the last stored point, not from the last frame's touch, so a slow drag still
    // adds a point once its small steps sum to more than the threshold. The empty check above
    // guards back().
    if (Vector2::Distance(world, drawPoints.back()) > GameConstants::PointOneConstantValue) DrawLineCollider(world);
}

void DrawLineRenderer::TouchEnded() {
    TutorialOnTouchEnd();
    // A new stroke begins with two equal points, so a third point is what tells a drag from a tap.
    // A drag still marked removable goes on the undo stack and costs one line, taking a budget of
    // 3 to 2. A tap costs nothing, and away from the UI it opens the resume panel and pauses the
    // game.
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    // A tap's stroke is two equal points: it would stay as a dot that balls bounce off.
    const bool tapStroke = isMousePressed && drawPoints.size() <= 2;
    if (drawPoints.size() > 2) {
        if (isLineRemovable) {
            lineRendererList.push_back(lineDrawPrefab);
            ++linesDrawn_;
            if (IsLineLimited()) RestrictPlayer(restrictPlayer - 1);
        }
    } else if (!Input::IsPointerOverUI() && !screen->IsResumePanelEnabled && isMousePressed) {
        screen->ResumePanel(true);
        engine::Time::SetTimeScale(0);
    }
    if (tapStroke) ClearCurrentLine();
    // The points and the pressed flag are reset last because the tests above read them.
    drawPoints.clear();
    IsMousePressed(false);
}

// Runs as a coroutine so that the panel opens a tenth of a second after the touch, not within its
// frame.
engine::Task DrawLineRenderer::ExtraBrush() {
    co_await engine::WaitForSeconds{0.1f};
    BuyBrushpanel(true);
}

}  // namespace huefall
