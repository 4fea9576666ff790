#include "data/Level.h"
#include "engine/render/Animator.h"
#include "level/DrawLineRenderer.h"
#include "level/UIManager.h"

// The first level teaches drawing in stages, counted in RestrictPlayer (that level has no line
// budget): 0 before the first stroke, 1 while the guide waits, 2 once it asks for a second line,
// 3 when the lesson is over.
namespace huefall {
namespace {
constexpr int32_t kFirstStroke = 0;
constexpr int32_t kWaiting = 1;
constexpr int32_t kSecondLine = 2;
constexpr int32_t kLessonOver = 3;
}  // namespace

bool DrawLineRenderer::IsFirstTutorialLevel() const {
    Level* level = CurrentLevel();
    return EpisodeIndex() == 0 && LevelIndex() == 0 && level &&
           level->InstructionMode == GameEnums::CheckStatus::Enable;
}

void DrawLineRenderer::StartTutorialStep(GameEnums::InstructionType step) {
    if (userHelperText) StartCoroutine(userHelperText->PlayInstructionAnimation(step));
}

void DrawLineRenderer::TutorialOnStrokeStart() {
    if (!IsFirstTutorialLevel()) return;
    if (restrictPlayer == kFirstStroke) {
        RestrictPlayer(kWaiting);
        StartTutorialStep(GameEnums::InstructionType::DrawingWaitProcess);
    } else if (restrictPlayer == kSecondLine) {
        RestrictPlayer(kLessonOver);
        if (Level* level = LevelAt(EpisodeIndex(), LevelIndex())) level->InstructionMode = GameEnums::CheckStatus::Disable;
        engine::Animator* guide = userHelperText ? userHelperText->animator.Get() : nullptr;
        if (guide) guide->gameObject().SetActive(false);
    }
}

void DrawLineRenderer::TutorialOnTouchEnd() {
    if (!IsFirstTutorialLevel() || restrictPlayer != kWaiting) return;
    RestrictPlayer(kSecondLine);
    StartTutorialStep(GameEnums::InstructionType::SecondDrawLine);
}

}  // namespace huefall
