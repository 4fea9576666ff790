// Strokes the play area does not take are shown, not dropped in silence: a stroke cancelled by an
// obstacle and one drawn before drawing is on leave a mark that flashes and fades where it was,
// with a short cue. Neither counts against the line budget.
#include "data/GameConstants.h"
#include "engine/Engine.h"
#include "engine/Objects.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/StartCountdown.h"
#include "level/StrokeMark.h"
#include "services/AudioManager.h"

namespace huefall {

using engine::Vector2;

namespace {
// By the audio manager's list of effects: Ball, Won, Lose, Button, Refused.
constexpr int kRefusedSoundIndex = 4;
}  // namespace

StrokeMark* DrawLineRenderer::RefusedStroke() const { return refusedStroke_.Get(); }

StrokeMark* DrawLineRenderer::PlaceRefusedMark() {
    engine::GameObject* mark = engine::Engine::Current().Instantiate(refusedStrokePrefabs, engine::Vector3{}, engine::Vector3{});
    return mark ? mark->GetComponent<StrokeMark>() : nullptr;
}

void DrawLineRenderer::Refuse(StrokeMark& mark) {
    mark.LetGo();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffects(GameConstants::RefusedSound, kRefusedSoundIndex, true);
}

void DrawLineRenderer::MarkCancelledStroke() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line || line->positionCount() < 2) return;
    StrokeMark* mark = PlaceRefusedMark();
    if (!mark) return;
    for (const engine::Vector3& point : line->WorldPositions()) mark->Extend(point.xy());
    Refuse(*mark);
}

void DrawLineRenderer::RefuseTouch(const engine::Touch& touch) {
    StrokeMark* held = refusedStroke_.Get();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            LetGoOfRefusedStroke();
            if (!InDrawingBand(touchWorld_.y) || engine::Input::IsPointerOverUI()) return;
            refusedStroke_ = PlaceRefusedMark();
            if (StrokeMark* mark = refusedStroke_.Get()) mark->Extend(touchWorld_);
            break;
        case engine::TouchPhase::Moved:
            if (held && Vector2::Distance(touchWorld_, held->LastPoint()) > GameConstants::PointOneConstantValue) {
                held->Extend(touchWorld_);
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: LetGoOfRefusedStroke(); break;
        default: break;
    }
}

// A tap leaves no mark: only a stroke is refused, with its cue, and the countdown jumps.
void DrawLineRenderer::LetGoOfRefusedStroke() {
    StrokeMark* mark = refusedStroke_.Get();
    refusedStroke_.Reset();
    if (!mark) return;
    if (mark->PointCount() < 2) {
        engine::Destroy(&mark->gameObject());
        return;
    }
    Refuse(*mark);
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (StartCountdown* countdown = screen ? screen->startCountdown.Get() : nullptr) countdown->Jump();
}

}  // namespace huefall
