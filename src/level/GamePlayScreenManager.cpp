/*
 * Holds the level screen's life cycle and the small helpers for labels, sounds and reports. Awake
 * sets the screen up and offers its catalogue to the game manager, Start fills the texts and
 * reports the level start, and OnDestroy ends the advertisement listening. Labels are reached by
 * child index, and a missing object or text component turns the write into a no-op.
 */
#include "level/GamePlayScreenManager.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/DrawLineRenderer.h"
#include "level/LevelMarkers.h"
#include "level/LevelReports.h"
#include "services/AudioManager.h"

namespace huefall {

void GamePlayScreenManager::Awake() {
    SetUp();
    // Pause and quit save the catalogue this screen plays on.
    if (GameManager* manager = GameManager::Instance()) {
        // The callback holds a handle, so it gives null once the screen is gone. It reads
        // loadedGameData when called, so a catalogue replaced later is the one handed out.
        manager->levelScreenCatalogue = [self = engine::Handle<GamePlayScreenManager>(this)]() -> std::shared_ptr<GameDataModel> {
            return self.Get() ? self.Get()->loadedGameData : nullptr;
        };
    }
}

// The level does not run yet: the opening panel stays up until the start button.
void GamePlayScreenManager::Start() {
    UpdateUiTextData();
    ReportLevel("levelStart");
    ShowAdForLevelStart();
}

void GamePlayScreenManager::OnDestroy() { StopAdListener(); }

void GamePlayScreenManager::CurrentScore(int32_t value) {
    currentScore = value;
    // With 4 balls counted and 10 wanted the bar reads 4/10; with none wanted it reads just 4.
    const std::string wanted = scoreWanted_ > 0 ? "/" + std::to_string(scoreWanted_) : "";
    SetUiText(Child(topMenuIconBar, {1, 0}), std::to_string(value) + wanted);
}

// An empty path gives the root itself. A lost root, or an index at or above the child count, gives
// null.
engine::GameObject* GamePlayScreenManager::Child(const engine::Handle<engine::GameObject>& root, std::initializer_list<int> path) {
    engine::GameObject* at = root.Get();
    for (int index : path) {
        if (!at || index >= at->childCount()) return nullptr;
        at = at->GetChild(index);
    }
    return at;
}

void GamePlayScreenManager::SetUiText(engine::GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void GamePlayScreenManager::SetCountdownText(const std::string& text) { SetUiText(Child(topMenuIconBar, {0, 0}), text); }

void GamePlayScreenManager::SwitchLineDrawing(bool on) {
    if (auto* drawing = gameObject().GetComponent<DrawLineRenderer>()) drawing->SetEnabled(on);
}

void GamePlayScreenManager::PlaySound(const char* name, int index) {
    if (AudioManager* audio = audioManager.Get()) audio->PlaySoundEffects(name, index, true);
}

void GamePlayScreenManager::ReportLevel(const std::string& status) {
    LevelReports::LevelStatus(episodeActiveNumber, LevelActiveNumber, status);
}

// Seconds are whole and the stars those the time left earns on a win, so each play lands in
// one bucket of the operator's histograms.
void GamePlayScreenManager::ReportEnd(const char* outcome, int32_t goldEarned) {
    // The view makes this compare characters; comparing the bare pointers would not.
    const bool won = std::string_view(outcome) == "won";
    const DrawLineRenderer* drawing = DrawLineRenderer::Instance();
    // Time below zero is reported as 0 and fractions are dropped, while the stars use the exact
    // time: a win with 90.5 s left reports 90 seconds and 2 stars.
    LevelReports::Ended({episodeActiveNumber, LevelActiveNumber, outcome, static_cast<int32_t>(std::max(0.0f, timeRemaining)),
                         won ? StarsFor(timeRemaining) : 0, drawing ? drawing->LinesDrawn() : 0, boostersUsed_, goldEarned});
}

std::string GamePlayScreenManager::LevelKey(const char* prefix) const {
    return LevelMarkerKey(prefix, episodeActiveNumber, LevelActiveNumber);
}

}  // namespace huefall
