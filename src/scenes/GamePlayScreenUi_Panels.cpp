// The level screen's panels: pause, win, loss, rating, the two offers, and the tutorial guide.
#include <string>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "scenes/GamePlayScreenUiParts.h"
#include "scenes/UiKit.h"

namespace huefall {
namespace Parts = GamePlayScreenUiParts;

namespace {
using engine::Vector2;
using Screen = GamePlayScreenManager;
const engine::Color kDim(0, 0, 0, 0.6f);
const engine::Color kCard(1, 1, 1);
constexpr int kGuideSteps = 31;
constexpr float kCloseSize = 36;
constexpr float kCloseInset = 8;

// A hidden full-screen panel with its card at child 0; returns the card.
engine::GameObject* Panel(engine::GameObject* canvas, const std::string& name, Vector2 cardSize,
                          engine::Handle<engine::GameObject>& field, GamePlayScreenUi& ui) {
    engine::Image* dim = UiKit::Cover(canvas, name, kDim);
    field = &dim->gameObject();
    engine::Image* card = UiKit::Picture(&dim->gameObject(), "Content", {0, 0}, cardSize, kCard);
    ui.themedImages.emplace_back(card);
    dim->gameObject().SetActive(false);
    return &card->gameObject();
}

engine::Text* ButtonWithLabel(engine::GameObject* parent, const std::string& name, Vector2 at,
                              std::function<void()> onClick, const std::string& text) {
    engine::Button* button = UiKit::MakeButton(parent, name, at, {180, 50}, std::move(onClick));
    engine::Text* label = UiKit::Label(&button->gameObject(), "Text", {0, 0}, {180, 50}, text, 20);
    label->color = engine::Color::white();
    return label;
}

// A small cross in the card's top right corner. The cross is no label of the screen (label 11,
// a second "Cancel", has no place on this screen): no text is put on it, so it stays a cross
// inside the card whatever the language.
void CloseButton(engine::GameObject* card, std::function<void()> onClick) {
    const Vector2 cardSize = engine::RectTransform::Of(*card).sizeDelta;
    const Vector2 at{cardSize.x / 2 - kCloseInset - kCloseSize / 2, cardSize.y / 2 - kCloseInset - kCloseSize / 2};
    engine::Button* button = UiKit::MakeButton(card, "Close", at, {kCloseSize, kCloseSize}, std::move(onClick));
    engine::Text* cross = UiKit::Label(&button->gameObject(), "Text", {0, 0}, {kCloseSize, kCloseSize}, "X", 20);
    cross->color = engine::Color::white();
}

// A group whose child 0 shows a number.
void NumberGroup(engine::GameObject* parent, const std::string& name, Vector2 at) {
    engine::GameObject* group = UiKit::Node(parent, name, at, {160, 40});
    UiKit::Label(group, "Value", {0, 0}, {160, 40}, "0", 24);
}

void BuildPausePanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* pause = Panel(canvas, "ResumePanel", {340, 400}, ui.resumePanel, ui);
    Parts::Slot(ui, 4, UiKit::Label(pause, "Title", {0, 150}, {300, 50}, "", 28));
    ButtonWithLabel(pause, "Resume", {0, 70}, Parts::OnScreen([](Screen& s) { s.ResumePanel(false); }), "Resume");
    ButtonWithLabel(pause, "Restart", {0, 0}, Parts::OnScreen([](Screen& s) { s.Restartevel(); }), "Restart");
    ButtonWithLabel(pause, "Home", {0, -70}, Parts::OnScreen([](Screen& s) { s.ExitLevel(); }), "Home");
    ButtonWithLabel(pause, "Quit", {0, -140}, Parts::OnScreen([](Screen& s) { s.Quit(); }), "Quit");
}

// winPanel/0: 0 the star animator, 1 the gold earned, 2 the player's gold.
void BuildWinPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* win = Panel(canvas, "WinPanel", {360, 460}, ui.winPanel, ui);
    engine::Image* stars = UiKit::Picture(win, "Stars", {0, 130}, {240, 80}, engine::Color(1, 0.85f, 0.2f), "stars");
    auto* animator = stars->gameObject().AddComponent<engine::Animator>();
    const std::pair<const char*, float> bands[] = {
        {GameConstants::WonOneStar, 0.4f}, {GameConstants::WonTwoStar, 0.7f}, {GameConstants::WonThreeStar, 1.0f}};
    for (const auto& [trigger, alpha] : bands) {
        animator->AddClip(engine::AnimatorCondition::Trigger(trigger), engine::AnimationClip::Fade(trigger, 0, alpha, 0.5f));
    }
    NumberGroup(win, "GoldEarned", {-80, 50});
    NumberGroup(win, "Gold", {80, 50});
    Parts::Slot(ui, 7, UiKit::Label(win, "Title", {0, 200}, {300, 40}, "", 28));
    Parts::Slot(ui, 5, ButtonWithLabel(win, "Next", {0, -30}, Parts::OnScreen([](Screen& s) { s.LoadScene(true); }), "Next"));
    Parts::Slot(ui, 8, ButtonWithLabel(win, "Restart", {0, -95}, Parts::OnScreen([](Screen& s) { s.Restartevel(); }), "Play again"));
    Parts::Slot(ui, 6, ButtonWithLabel(win, "Home", {0, -160}, Parts::OnScreen([](Screen& s) { s.LoadScene(false); }), "Home"));
}

// lossPanel/0: 0 the title, 1 the reason, 2 the player's gold.
void BuildLossPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* loss = Panel(canvas, "LossPanel", {360, 400}, ui.lossPanel, ui);
    UiKit::Label(loss, "Title", {0, 160}, {300, 40}, "", 28);
    Parts::Slot(ui, 19, UiKit::Label(loss, "Reason", {0, 100}, {320, 60}, "", 20));
    NumberGroup(loss, "Gold", {0, 40});
    Parts::Slot(ui, 20, ButtonWithLabel(loss, "Restart", {0, -40}, Parts::OnScreen([](Screen& s) { s.Restartevel(); }), "Play again"));
    ButtonWithLabel(loss, "Home", {0, -110}, Parts::OnScreen([](Screen& s) { s.LoadScene(false); }), "Home");
}

void BuildRatingPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* rating = Panel(canvas, "FeedbackRatingPanel", {360, 320}, ui.feedbackRatingPanel, ui);
    Parts::Slot(ui, 16, UiKit::Label(rating, "Title", {0, 130}, {320, 40}, "", 26));
    Parts::Slot(ui, 15, UiKit::Label(rating, "Notice", {0, 75}, {320, 70}, "", 18));
    Parts::Slot(ui, 17, ButtonWithLabel(rating, "Yes", {0, -10}, Parts::OnScreen([](Screen& s) { s.RatingOurGame(true); }), "Yes"));
    Parts::Slot(ui, 18, ButtonWithLabel(rating, "No", {0, -80}, Parts::OnScreen([](Screen& s) { s.RatingOurGame(false); }), "No"));
}
}  // namespace

void Parts::BuildEndPanels(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    BuildPausePanel(ui, canvas);
    BuildWinPanel(ui, canvas);
    BuildLossPanel(ui, canvas);
    BuildRatingPanel(ui, canvas);
}

void Parts::BuildOfferPanels(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* brush = Panel(canvas, "BrushPanel", {360, 360}, ui.brushPanel, ui);
    Slot(ui, 23, UiKit::Label(brush, "Notice", {0, 100}, {260, 80}, "", 20));  // clear of the close cross
    Slot(ui, 21, ButtonWithLabel(brush, "WatchAd", {0, 10}, OnDrawing([](DrawLineRenderer& d) { d.ShowAdForBrush(); }), "Watch"));
    Slot(ui, 22, ButtonWithLabel(brush, "Cancel", {0, -60}, OnDrawing([](DrawLineRenderer& d) { d.BuyBrushpanel(false); }), "Cancel"));
    CloseButton(brush, OnDrawing([](DrawLineRenderer& d) { d.BuyBrushpanel(false); }));

    engine::GameObject* undo = Panel(canvas, "UndoPanel", {360, 360}, ui.undoPanel, ui);
    Slot(ui, 12, UiKit::Label(undo, "Title", {0, 140}, {320, 40}, "", 24));
    Slot(ui, 10, UiKit::Label(undo, "Notice", {0, 90}, {320, 50}, "", 18));
    Slot(ui, 13, ButtonWithLabel(undo, "WatchAd", {0, 10}, OnDrawing([](DrawLineRenderer& d) { d.ShowAdForUndo(); }), "Watch"));
    Slot(ui, 14, ButtonWithLabel(undo, "Cancel", {0, -60}, OnDrawing([](DrawLineRenderer& d) { d.BuyUndoPanel(false); }), "Cancel"));
}

// The guide: an animated figure (hidden) carrying its button and image; its child 3, child 1 is
// the picture slot and the bubble's text is at child 2, child 0.
void Parts::BuildGuide(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::Button* guide = UiKit::MakeButton(canvas, "Guide", {0, -180}, {300, 260},
                                              OnScreen([](Screen& s) { s.DisableInstruction(); }), engine::Color(1, 1, 1, 0.9f));
    guide->SetEnabled(false);
    engine::GameObject* figure = &guide->gameObject();
    auto* animator = figure->AddComponent<engine::Animator>();
    for (int step = 1; step <= kGuideSteps; ++step) {
        animator->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::OpenSecondDrawInstruction, step),
                          engine::AnimationClip::Pulse("Step" + std::to_string(step), 1.05f, 1.0f));
    }
    UiKit::Picture(figure, "Figure", {-100, 0}, {90, 160}, engine::Color(0.3f, 0.6f, 0.9f), "guide_figure");
    UiKit::Picture(figure, "Hand", {60, -80}, {40, 40}, engine::Color(0.95f, 0.8f, 0.6f), "guide_hand");
    engine::Image* bubble = UiKit::Picture(figure, "Bubble", {50, 60}, {190, 110}, engine::Color(1, 1, 1), "guide_bubble");
    ui.guideText = UiKit::Label(&bubble->gameObject(), "Text", {0, 0}, {180, 100}, "", 16);
    engine::GameObject* slot = UiKit::Node(figure, "PictureSlot", {50, -60}, {120, 90});
    UiKit::Picture(slot, "Frame", {0, 0}, {120, 90}, engine::Color(0.9f, 0.9f, 0.9f));
    UiKit::Picture(slot, "Picture", {0, 0}, {110, 80}, engine::Color::white());
    ui.guide = animator;
    figure->SetActive(false);
}

}  // namespace huefall
