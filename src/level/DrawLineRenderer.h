#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "data/GameEnums.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "engine/Template.h"
#include "engine/Vector.h"
#include "level/PrefabLoading.h"

namespace engine {
class Button;
class EdgeCollider2D;
class LineRenderer;
class Text;
struct Touch;
}  // namespace engine

namespace huefall {

struct UIManager;
struct Level;
class StrokeMark;

// Turns single-finger strokes on the level screen into lines the balls bounce off, keeps the
// finished lines for undo, holds the line budget of line-limited levels and the extra lines and
// undos paid by rewarded advertisements, drives the first level's drawing tutorial and shows an
// idle hint when the screen has not been touched for a while.
class DrawLineRenderer : public engine::Singleton<DrawLineRenderer> {
public:
    using HintMap = PrefabLoading::HintMap;

    std::shared_ptr<UIManager> userHelperText;
    engine::Handle<engine::GameObject> brushPanel;
    engine::Handle<engine::GameObject> undoPanel;
    engine::Template lineDrawPrefabs;
    // The mark a refused stroke leaves: one that ran into an obstacle, or one drawn before
    // drawing is on.
    engine::Template refusedStrokePrefabs;
    // The newest line's parts; a line touching a bucket or filter cancels the stroke through them.
    static inline engine::Handle<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vector2> drawPoints;
    static inline engine::Handle<engine::EdgeCollider2D> lineEdgeCollider;
    engine::Handle<engine::GameObject> lineDrawPrefab;
    std::vector<engine::Handle<engine::GameObject>> lineRendererList;  // undo stack, newest last

    int32_t RestrictPlayer() const { return restrictPlayer; }
    void RestrictPlayer(int32_t value);
    int32_t UndoUsageCount() const { return undoUsageCount; }
    void UndoUsageCount(int32_t value);
    bool IsLineRemovable() const { return isLineRemovable; }
    void IsLineRemovable(bool value) { isLineRemovable = value; }
    bool IsMousePressed() const { return isMousePressed; }
    void IsMousePressed(bool value) { isMousePressed = value; }
    GameEnums::WatchAdFor CurrentWatchAdFor() const { return currentWatchAdFor; }
    float IdleTime() const { return time; }

    // Every level but the first twenty of the first episode.
    static bool IsLineLimited(int32_t episodeIndex, int32_t levelIndex);
    bool IsLineLimited() const;
    // Strokes begin only strictly between these heights of the play area.
    static bool InDrawingBand(float worldY);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool HintShowing();  // whether a bucket was hinted
    engine::Task ExtraBrush();
    engine::Task BlinkObject(HintMap hintsTypes);
    void InstantiateLineCollider();
    void DrawLineCollider(engine::Vector2 mousePos);
    void BuyBrushpanel(bool isBrushOptionEnable);
    void BuyUndoPanel(bool isUndoPanel);
    void UndoTheDrawnLine();
    void ShowAdForBrush();
    void ShowAdForUndo();
    void ShownAdsStatus(GameEnums::AdsStatus adsStatus);
    void RewardUserWithBrush();
    void RewardUserWithUndo();

    // Ends the stroke in progress without keeping it: it is neither stored nor counted. It
    // leaves a refused stroke's mark where it was.
    void CancelStroke();
    // The held mark of a stroke being drawn during the start wait; null when there is none.
    StrokeMark* RefusedStroke() const;
    // Empties and switches off the newest line's renderer and collider.
    static void ClearCurrentLine();

private:
    void HandleTouch();
    // A touch during the start wait draws a mark that is let go, refused, when the touch ends.
    void RefuseTouch(const engine::Touch& touch);
    void LetGoOfRefusedStroke();
    void MarkCancelledStroke();
    StrokeMark* PlaceRefusedMark();
    void Refuse(StrokeMark& mark);
    void TouchBegan(engine::Vector2 world);
    void TouchMoved(engine::Vector2 world);
    void TouchEnded();
    void TutorialOnStrokeStart();
    void TutorialOnTouchEnd();
    bool IsFirstTutorialLevel() const;
    void StartTutorialStep(GameEnums::InstructionType step);
    void ShowUndoButtons(bool undoVisible);
    static void HideLineCounter();
    void RequestRewardAd();
    void StopListeningForAds();
    void StartDelayedRelease();
    static void Report(const char* name);
    static void PlayButtonSound();
    Level* CurrentLevel() const;
    int32_t EpisodeIndex() const;
    int32_t LevelIndex() const;
    static Level* LevelAt(int32_t episodeIndex, int32_t levelIndex);

    // The counters and buttons of the level screen's top bar; null when the bar lacks them.
    static engine::Text* LineCounterText();
    static engine::Button* MoreLinesButton();
    static engine::Text* UndoCounterText();
    static engine::Button* UndoButton();
    static engine::Button* MoreUndosButton();

    int32_t restrictPlayer = 0;
    int32_t undoUsageCount = 0;
    bool isMousePressed = false;
    bool isLineRemovable = false;
    GameEnums::WatchAdFor currentWatchAdFor = GameEnums::WatchAdFor::None;
    float time = 0;
    engine::Vector2 touchWorld_;  // the current touch in world units
    engine::Handle<StrokeMark> refusedStroke_;
    int adListener_ = 0;
};

}  // namespace huefall
