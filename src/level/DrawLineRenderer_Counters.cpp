/*
 * Keeps the texts and buttons of the top bar's line and undo groups in step with the counts this
 * component holds. Each setter stores its count first, then writes it out through small lookups
 * that walk the bar afresh on each call and give null when a piece is missing, so results are
 * tested before use. The undo setter also consults the level catalogue, because one particular
 * level decides how the undo button behaves.
 */
#include <initializer_list>
#include <string>

#include "data/GameDataModel.h"
#include "data/Level.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/rules/LineBudget.h"

// Where the line and undo counters sit on the level screen's top bar: child 2 is the line group
// (its counter text, then the more-lines button), child 3 the undo group (the undo button with
// its counter text as first child, then the more-undos button).
namespace huefall {
namespace {
template <class T>
T* BarPart(std::initializer_list<int> path) {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    engine::GameObject* object = screen ? GamePlayScreenManager::Child(screen->topMenuIconBar, path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

engine::Text* DrawLineRenderer::LineCounterText() { return BarPart<engine::Text>({2, 0}); }

engine::Button* DrawLineRenderer::MoreLinesButton() { return BarPart<engine::Button>({2, 1}); }

engine::Button* DrawLineRenderer::UndoButton() { return BarPart<engine::Button>({3, 0}); }

engine::Text* DrawLineRenderer::UndoCounterText() { return BarPart<engine::Text>({3, 0, 0}); }

engine::Button* DrawLineRenderer::MoreUndosButton() { return BarPart<engine::Button>({3, 1}); }

void DrawLineRenderer::RestrictPlayer(int32_t value) {
    // The value is stored even on a level without a line budget, since the first tutorial level
    // counts its lesson stages here. Only the display is skipped then.
    restrictPlayer = value;
    if (!IsLineLimited()) return;
    if (auto* counter = LineCounterText()) counter->text = std::to_string(value);
    if (auto* more = MoreLinesButton()) more->interactable = LineBudget::OffersMoreLines(value);
}

void DrawLineRenderer::UndoUsageCount(int32_t value) {
    undoUsageCount = value;
    if (auto* counter = UndoCounterText()) counter->text = std::to_string(value);
    // Indices start at 0, so this is the second level of the first episode. Once its instruction
    // mode is Disable, a count of 2 shows the undo button and a count of 0 puts the more-undos
    // button in its place.
    Level* tutorialUndoLevel = LevelAt(0, 1);
    if (tutorialUndoLevel && tutorialUndoLevel->InstructionMode == GameEnums::CheckStatus::Disable) {
        ShowUndoButtons(value > 0);
        return;
    }
    // Until the undo lesson has been given, the button only works on the first levels' tutorial.
    Level* level = CurrentLevel();
    // The count plays no part here: the button can be pressable with 0 undos left, and
    // UndoTheDrawnLine tests the count itself before it removes a line.
    bool tutorial = level && level->InstructionMode == GameEnums::CheckStatus::Enable && EpisodeIndex() == 0 &&
                    LevelIndex() <= 2;
    if (auto* undo = UndoButton()) undo->interactable = tutorial;
}

void DrawLineRenderer::ShowUndoButtons(bool undoVisible) {
    if (auto* undo = UndoButton()) undo->gameObject().SetActive(undoVisible);
    if (auto* more = MoreUndosButton()) more->gameObject().SetActive(!undoVisible);
}

void DrawLineRenderer::HideLineCounter() {
    if (auto* counter = LineCounterText()) counter->SetEnabled(false);
    if (auto* more = MoreLinesButton()) more->interactable = false;
}

Level* DrawLineRenderer::LevelAt(int32_t episodeIndex, int32_t levelIndex) {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    const GameDataModel* catalogue = screen ? screen->loadedGameData.get() : nullptr;
    // A negative index is turned away before the cast to size_t below, which would make -1 a huge
    // position.
    if (!catalogue || !catalogue->EpisodeList || episodeIndex < 0 ||
        episodeIndex >= static_cast<int32_t>(catalogue->EpisodeList->size())) {
        return nullptr;
    }
    const auto& episode = (*catalogue->EpisodeList)[static_cast<size_t>(episodeIndex)];
    if (!episode || !episode->LevelList || levelIndex < 0 ||
        levelIndex >= static_cast<int32_t>(episode->LevelList->size())) {
        return nullptr;
    }
    // The pointer is borrowed from the level list, so it must not be kept beyond the life of the
    // catalogue.
    return (*episode->LevelList)[static_cast<size_t>(levelIndex)].get();
}

}  // namespace huefall
