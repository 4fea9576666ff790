// The level screen's panels: pause, win, loss, rating, the two offers, and the tutorial guide.
#include <array>
#include <iterator>
#include <string>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/GuidePlacement.h"
#include "level/WinStars.h"
#include "scenes/GamePlayScreenUiParts.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"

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
constexpr float kStarsSeconds = 1.6f;  // the earned stars light within it
constexpr engine::Vector2 kGuideSize{280, 210};
// Where the guide may stand: each place keeps the point 180 pixels below the middle under it,
// where players (and the recorded solutions) have always tapped it, and the whole card inside
// the frame.
constexpr engine::Vector2 kGuidePlaces[] = {{0, -230}, {0, -80},    {-100, -230}, {100, -230},
                                            {-100, -80}, {100, -80}, {-100, -160}, {100, -160}};
const engine::Color kGuideCard(1, 1, 1, 0.88f);
const engine::Color kQuietButton(0.45f, 0.5f, 0.6f);
const engine::Color kLossRed(0.8f, 0.15f, 0.15f);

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

// A button with its label at child 0 and, when given, its picture at the left.
engine::Text* ButtonWithLabel(engine::GameObject* parent, const std::string& name, Vector2 at,
                              std::function<void()> onClick, const std::string& text, const char* picture = nullptr) {
    const float width = picture ? 220.0f : 180.0f;
    engine::Button* button = UiKit::MakeButton(parent, name, at, {width, 50}, std::move(onClick));
    engine::Text* label = UiKit::Label(&button->gameObject(), "Text", {picture ? 18.0f : 0.0f, 0}, {picture ? 170.0f : 180.0f, 50}, text, 20);
    label->color = engine::Color::white();
    if (picture) {
        engine::Image* icon = UiKit::Picture(&button->gameObject(), "Icon", {-84, 0}, {30, 30}, engine::Color::white(), picture);
        icon->raycastTarget = false;
    }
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

engine::Image* Icon(engine::GameObject* parent, const std::string& name, Vector2 at, float side, const char* picture) {
    engine::Image* icon = UiKit::Picture(parent, name, at, {side, side}, engine::Color::white(), picture);
    icon->raycastTarget = false;
    return icon;
}

// A button with its picture at the left and its localised caption beside it.
engine::Button* IconButton(GamePlayScreenUi& ui, engine::GameObject* parent, const std::string& name, Vector2 at,
                           std::function<void()> onClick, const char* picture, const std::string& key) {
    engine::Button* button = UiKit::MakeButton(parent, name, at, {220, 52}, std::move(onClick));
    Icon(&button->gameObject(), "Icon", {key.empty() ? 0.0f : -84.0f, 0}, 32, picture);
    if (!key.empty()) {
        engine::Text* caption = UiKit::Label(&button->gameObject(), "Text", {18, 0}, {170, 52}, key, 20);
        caption->color = engine::Color::white();
        ui.captions.push_back({caption, key, false});
    }
    return button;
}

// A group whose child 0 shows a number, child 1 the picture of what is counted; `sign` goes in
// front of the number ("+" for what was just earned).
void NumberGroup(engine::GameObject* parent, const std::string& name, Vector2 at, const char* picture, const char* sign = "") {
    engine::GameObject* group = UiKit::Node(parent, name, at, {150, 44});
    const float start = *sign ? -4.0f : -18.0f;  // where the number begins, after the sign
    engine::Text* value = UiKit::Label(group, "Value", {start + 48, 0}, {96, 44}, "0", 26);
    value->alignment = engine::TextAnchor::MiddleLeft;
    Icon(group, "Icon", {-52, 0}, 34, picture);
    if (*sign) UiKit::Label(group, "Sign", {-22, 0}, {18, 44}, sign, 26);
}

// Three empty stars, each with its lit picture over it (hidden); returns the lit ones.
std::array<engine::Handle<engine::GameObject>, 3> StarRow(engine::GameObject* row) {
    std::array<engine::Handle<engine::GameObject>, 3> lit;
    const Vector2 places[] = {{-92, -6}, {0, 6}, {92, -6}};
    for (int i = 0; i < 3; ++i) {
        const float side = i == 1 ? 84.0f : 70.0f;
        engine::Image* empty = Icon(row, "Star" + std::to_string(i + 1), places[i], side, "star_empty");
        engine::Image* star = Icon(&empty->gameObject(), "Lit", {0, 0}, side, "star");
        auto* pop = star->gameObject().AddComponent<engine::Animator>();
        pop->AddClip(engine::AnimatorCondition::Trigger(WinStars::kLightTrigger), engine::AnimationClip::Pulse("Pop", 1.3f, 0.35f, false));
        star->gameObject().SetActive(false);
        lit[static_cast<size_t>(i)] = &star->gameObject();
    }
    return lit;
}

void BuildPausePanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* pause = Panel(canvas, "ResumePanel", {340, 380}, ui.resumePanel, ui);
    Parts::Slot(ui, 4, UiKit::Label(pause, "Title", {0, 145}, {300, 50}, "", 28));
    using K = ButtonAndPanelText;
    IconButton(ui, pause, "Resume", {0, 70}, Parts::OnScreen([](Screen& s) { s.ResumePanel(false); }), "resume", K::ResumeButton);
    IconButton(ui, pause, "Restart", {0, 5}, Parts::OnScreen([](Screen& s) { s.Restartevel(); }), "restart", K::RestartButton);
    IconButton(ui, pause, "Home", {0, -60}, Parts::OnScreen([](Screen& s) { s.ExitLevel(); }), "home", K::HomeButton);
    IconButton(ui, pause, "Quit", {0, -125}, Parts::OnScreen([](Screen& s) { s.Quit(); }), "quit", K::QuitButton);
}

// winPanel/0: 0 the stars (their animator), 1 the gold earned, 2 the player's gold, 3 the rank
// points earned.
void BuildWinPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* win = Panel(canvas, "WinPanel", {380, 500}, ui.winPanel, ui);
    engine::GameObject* stars = UiKit::Node(win, "Stars", {0, 140}, {300, 100});
    auto* animator = stars->AddComponent<engine::Animator>();
    for (const char* trigger : {GameConstants::WonOneStar, GameConstants::WonTwoStar, GameConstants::WonThreeStar}) {
        animator->AddClip(engine::AnimatorCondition::Trigger(trigger), engine::AnimationClip::Pulse(trigger, 1.06f, kStarsSeconds, false));
    }
    stars->AddComponent<WinStars>()->lit = StarRow(stars);
    NumberGroup(win, "GoldEarned", {-88, 55}, "coin", "+");
    NumberGroup(win, "Gold", {0, 8}, "coin");
    NumberGroup(win, "Points", {88, 55}, "points", "+");
    Parts::Slot(ui, 7, UiKit::Label(win, "Title", {0, 215}, {340, 40}, "", 28));
    Parts::Slot(ui, 5, ButtonWithLabel(win, "Next", {0, -60}, Parts::OnScreen([](Screen& s) { s.LoadScene(true); }), "Next", "resume"));
    Parts::Slot(ui, 8, ButtonWithLabel(win, "Restart", {0, -125}, Parts::OnScreen([](Screen& s) { s.Restartevel(); }), "Play again",
                                      "restart"));
    IconButton(ui, win, "Home", {0, -195}, Parts::OnScreen([](Screen& s) { s.LoadScene(false); }), "home", ButtonAndPanelText::HomeButton)
        ->gameObject().GetComponent<engine::Image>()->color = kQuietButton;
}

// lossPanel/0: 0 the title, 1 the reason, 2 the player's gold.
void BuildLossPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* loss = Panel(canvas, "LossPanel", {360, 440}, ui.lossPanel, ui);
    engine::Text* title = UiKit::Label(loss, "Title", {0, 175}, {320, 40}, "", 28);
    ui.captions.push_back({title, ButtonAndPanelText::GameOpeningPanel, true});
    engine::Text* reason = UiKit::Label(loss, "Reason", {0, 35}, {320, 50}, "", 24);
    reason->color = kLossRed;
    Parts::Slot(ui, 19, reason);
    NumberGroup(loss, "Gold", {0, -15}, "coin");
    StarRow(UiKit::Node(loss, "Stars", {0, 105}, {300, 90}));  // none earned
    Parts::Slot(ui, 20, ButtonWithLabel(loss, "Restart", {0, -85}, Parts::OnScreen([](Screen& s) { s.Restartevel(); }), "Play again",
                                       "restart"));
    IconButton(ui, loss, "Home", {0, -160}, Parts::OnScreen([](Screen& s) { s.LoadScene(false); }), "home", ButtonAndPanelText::HomeButton)
        ->gameObject().GetComponent<engine::Image>()->color = kQuietButton;
}

void BuildRatingPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* rating = Panel(canvas, "FeedbackRatingPanel", {360, 380}, ui.feedbackRatingPanel, ui);
    Parts::Slot(ui, 16, UiKit::Label(rating, "Title", {0, 160}, {320, 40}, "", 26));
    engine::GameObject* row = UiKit::Node(rating, "Stars", {0, 100}, {300, 70});
    for (int i = 0; i < 5; ++i) Icon(row, "Star", {-100.0f + 50.0f * static_cast<float>(i), 0}, 44, "star");
    Parts::Slot(ui, 15, UiKit::Label(rating, "Notice", {0, 35}, {320, 60}, "", 18));
    Parts::Slot(ui, 17, ButtonWithLabel(rating, "Yes", {0, -50}, Parts::OnScreen([](Screen& s) { s.RatingOurGame(true); }), "Yes"));
    Parts::Slot(ui, 18, ButtonWithLabel(rating, "No", {0, -120}, Parts::OnScreen([](Screen& s) { s.RatingOurGame(false); }), "No"));
}
}  // namespace

void Parts::BuildEndPanels(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    BuildPausePanel(ui, canvas);
    BuildWinPanel(ui, canvas);
    BuildLossPanel(ui, canvas);
    BuildRatingPanel(ui, canvas);
}

void Parts::BuildOfferPanels(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    // Each offer shows what it gives: the pencil of more lines, the arrow of an undo.
    engine::GameObject* brush = Panel(canvas, "BrushPanel", {360, 340}, ui.brushPanel, ui);
    Slot(ui, 23, UiKit::Label(brush, "Notice", {0, 22}, {300, 70}, "", 19));
    Slot(ui, 21, ButtonWithLabel(brush, "WatchAd", {0, -50}, OnDrawing([](DrawLineRenderer& d) { d.ShowAdForBrush(); }), "Watch", "resume"));
    Slot(ui, 22, ButtonWithLabel(brush, "Cancel", {0, -115}, OnDrawing([](DrawLineRenderer& d) { d.BuyBrushpanel(false); }), "Cancel"));
    CloseButton(brush, OnDrawing([](DrawLineRenderer& d) { d.BuyBrushpanel(false); }));
    Icon(brush, "Picture", {0, 100}, 68, "booster_extra_lines");

    engine::GameObject* undo = Panel(canvas, "UndoPanel", {360, 360}, ui.undoPanel, ui);
    Slot(ui, 12, UiKit::Label(undo, "Title", {0, 22}, {300, 70}, "", 19));
    Slot(ui, 10, UiKit::Label(undo, "Notice", {0, 145}, {300, 36}, "", 22));
    Slot(ui, 13, ButtonWithLabel(undo, "WatchAd", {0, -55}, OnDrawing([](DrawLineRenderer& d) { d.ShowAdForUndo(); }), "Watch", "resume"));
    Slot(ui, 14, ButtonWithLabel(undo, "Cancel", {0, -120}, OnDrawing([](DrawLineRenderer& d) { d.BuyUndoPanel(false); }), "Cancel"));
    Icon(undo, "Picture", {0, 92}, 64, "booster_undo");
}

// The guide: an animated figure (hidden) carrying its button and image; its child 3, child 1 is
// the picture slot, the bubble's text is at child 2, child 0, and child 4 the sign asking for a
// tap. It takes the place on the screen that hides least of the level, and its hand keeps
// showing a stroke being drawn.
void Parts::BuildGuide(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::Button* guide = UiKit::MakeButton(canvas, "Guide", kGuidePlaces[0], kGuideSize,
                                              OnScreen([](Screen& s) { s.DisableInstruction(); }), kGuideCard);
    guide->SetEnabled(false);
    engine::GameObject* figure = &guide->gameObject();
    figure->GetComponent<engine::Image>()->sprite = "guide_card";
    auto* animator = figure->AddComponent<engine::Animator>();
    for (int step = 1; step <= kGuideSteps; ++step) {
        animator->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::OpenSecondDrawInstruction, step),
                          engine::AnimationClip::Pulse("Step" + std::to_string(step), 1.04f, 1.0f));
    }
    figure->AddComponent<GuidePlacement>()->places.assign(std::begin(kGuidePlaces), std::end(kGuidePlaces));
    engine::Image* body = Icon(figure, "Figure", {-96, -12}, 84, "guide_figure");
    body->gameObject().AddComponent<engine::Animator>()->AddClip(engine::AnimatorCondition::BoolEquals("Resting", false),
                                                                 engine::AnimationClip::Pulse("Breathe", 1.05f, 1.6f));
    engine::Image* hand = Icon(figure, "Hand", {-46, -68}, 40, "guide_hand");
    auto* stroke = hand->gameObject().AddComponent<engine::Animator>();
    engine::AnimationClip draw = engine::AnimationClip::Slide("Draw", {0, 0}, {30, -12}, 1.2f);
    draw.loop = true;
    stroke->AddClip(engine::AnimatorCondition::BoolEquals("Resting", false), draw);
    // The bubble takes five lines of the tallest scripts, between the card's top and the picture.
    engine::Image* bubble = Icon(figure, "Bubble", {42, 45}, 0, "guide_bubble");
    engine::RectTransform::Of(bubble->gameObject()).sizeDelta = {188, 118};
    ui.guideText = UiKit::Label(&bubble->gameObject(), "Text", {0, 3}, {172, 100}, "", 15);
    ui.guideText->lineSpacing = 0.85f;
    engine::GameObject* slot = UiKit::Node(figure, "PictureSlot", {56, -56}, {112, 84});
    UiKit::Picture(slot, "Frame", {0, 0}, {112, 84}, engine::Color(0.85f, 0.88f, 0.93f))->raycastTarget = false;
    UiKit::Picture(slot, "Picture", {0, 0}, {104, 76}, engine::Color::white())->raycastTarget = false;
    // Child 4: while the level waits for the tap on the guide, a sign above the figure says so.
    engine::Image* sign = Icon(figure, "TapHint", {-97, 68}, 0, "hint_pill");
    engine::RectTransform::Of(sign->gameObject()).sizeDelta = {82, 66};
    engine::Text* signText = UiKit::Label(&sign->gameObject(), "Text", {0, 0}, {76, 60}, "", 14);
    ui.captions.push_back({signText, ButtonAndPanelText::GuideTapToStart, false});
    sign->gameObject().AddComponent<engine::Animator>()->AddClip(engine::AnimatorCondition::BoolEquals("Resting", false),
                                                                 engine::AnimationClip::Pulse("Beckon", 1.04f, 1.2f));
    sign->gameObject().SetActive(false);
    ui.guide = animator;
    figure->SetActive(false);
}

}  // namespace huefall
