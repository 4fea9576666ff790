#pragma once
#include <functional>

#include "scenes/GamePlayScreenUi.h"

namespace engine {
class Text;
}

// The builders of the level screen's user interface, one group of elements each.
namespace huefall::GamePlayScreenUiParts {

inline constexpr int kLabelCount = 24;

// Makes `text` label number `entry` of the screen.
void Slot(GamePlayScreenUi& ui, int entry, engine::Text* text);
// Calls `action` on the screen's controller, if there is one, when pressed.
std::function<void()> OnScreen(std::function<void(class GamePlayScreenManager&)> action);
std::function<void()> OnDrawing(std::function<void(class DrawLineRenderer&)> action);

void BuildTopBar(GamePlayScreenUi& ui, engine::GameObject* canvas);
void BuildOpeningPanel(GamePlayScreenUi& ui, engine::GameObject* canvas);
void BuildEndPanels(GamePlayScreenUi& ui, engine::GameObject* canvas);
void BuildOfferPanels(GamePlayScreenUi& ui, engine::GameObject* canvas);
void BuildGuide(GamePlayScreenUi& ui, engine::GameObject* canvas);

}  // namespace huefall::GamePlayScreenUiParts
