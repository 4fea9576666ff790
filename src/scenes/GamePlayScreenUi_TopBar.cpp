// The level screen's top bar: countdown, score, lines, undo, the five booster buttons and the hint.
#include <string>
#include <utility>

#include "engine/Objects.h"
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
const engine::Color kBar(0.16f, 0.2f, 0.3f);
const engine::Color kPill(0.08f, 0.12f, 0.25f, 0.45f);
const engine::Color kPlusButton(0.3f, 0.62f, 0.35f);
const engine::Color kUndoButton(0.27f, 0.34f, 0.5f);
const engine::Color kBoosterButton(0.35f, 0.45f, 0.75f);
const engine::Color kWorking(0.3f, 0.85f, 0.4f);

// Positions are offsets from the bar's middle, which is 240 px from either side of the frame.
// Every control a finger presses is at least kTouch wide and high.
constexpr float kBarHeight = 80;
constexpr float kTouch = 40;
constexpr float kControlY = 2;
constexpr float kControlHeight = 44;
constexpr Vector2 kTimerAt{-206, 12};
constexpr Vector2 kTimerSize{68, 40};
constexpr Vector2 kScoreAt{-206, -22};
constexpr Vector2 kScoreSize{68, 24};
constexpr float kCounterWidth = 46;  // a picture with its count beside it
constexpr float kLinesX = -147;
constexpr float kUndoX = -34;        // the undo button and its "+" side by side
constexpr int kCountFont = 18;
constexpr int kPlusFont = 30;
// The five booster buttons fill the bar's right part; each count sits on a badge at the top
// right corner, clear of the picture's middle, and the last badge still ends inside the frame.
constexpr float kBoosterFirstX = 34;
constexpr float kBoosterStep = 44;
constexpr float kBoosterSize = 42;
constexpr float kBadgeSize = 18;
constexpr float kBadgeOffset = 20;
constexpr Vector2 kHintAt{kBoosterFirstX + 4 * kBoosterStep, -kBarHeight / 2 - kBoosterSize / 2 - 10};

engine::Text* WhiteLabel(engine::GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text,
                         int fontSize) {
    engine::Text* label = UiKit::Label(parent, name, at, size, text, fontSize);
    label->color = engine::Color::white();
    return label;
}

engine::Image* Icon(engine::GameObject* parent, const std::string& name, Vector2 at, float side, const char* picture) {
    engine::Image* icon = UiKit::Picture(parent, name, at, {side, side}, engine::Color::white(), picture);
    icon->raycastTarget = false;
    return icon;
}

// A green button with a large "+", right of the counter it adds to.
engine::Button* PlusButton(engine::GameObject* group, const std::string& name, float x, std::function<void()> onClick) {
    engine::Button* more = UiKit::MakeButton(group, name, {x, 0}, {kTouch, kControlHeight}, std::move(onClick), kPlusButton);
    WhiteLabel(&more->gameObject(), "Plus", {0, 1}, {kTouch, kControlHeight}, "+", kPlusFont);
    return more;
}

// A booster button with its picture: its count on a badge at child 0, child 0; child 1 is a bar
// shown under it while the booster works.
void BoosterButton(engine::GameObject* bar, const std::string& name, const char* picture, Vector2 at, std::function<void()> onClick) {
    engine::Button* button = UiKit::MakeButton(bar, name, at, {kBoosterSize, kBoosterSize}, std::move(onClick), kBoosterButton);
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->sprite = picture;
    engine::Image* badge =
        UiKit::Picture(&button->gameObject(), "Badge", {kBadgeOffset, kBadgeOffset}, {kBadgeSize, kBadgeSize}, engine::Color::white(), "count_badge");
    badge->raycastTarget = false;
    UiKit::Label(&badge->gameObject(), "Count", {0, 0}, {kBadgeSize, kBadgeSize}, "0", 12);
    engine::Image* ring = UiKit::Picture(&button->gameObject(), "Working", {0, -kBoosterSize / 2 - 5}, {kBoosterSize - 4, 5}, kWorking);
    ring->raycastTarget = false;
    ring->gameObject().SetActive(false);
}

// Child 0 the countdown with the clock in front of it; child 1 the balls gathered so far.
void TimerGroup(engine::GameObject* bar) {
    engine::GameObject* timer = UiKit::Node(bar, "Timer", kTimerAt, kTimerSize);
    WhiteLabel(timer, "Time", {9, 0}, {48, 40}, "3:00", 22);
    Icon(timer, "Clock", {-24, 0}, 18, "clock");
    engine::GameObject* score = UiKit::Node(bar, "Score", kScoreAt, kScoreSize);
    WhiteLabel(score, "Score", {9, 0}, {50, 24}, "0", 15);
    Icon(score, "Ball", {-24, 0}, 16, "ball_basic");
}

// Child 0 the lines left, child 1 the more-lines button, child 2 the pencil they are drawn with.
void LineGroup(engine::GameObject* bar) {
    engine::Image* lines = UiKit::Picture(bar, "LineGroup", {kLinesX, kControlY}, {kCounterWidth, kControlHeight}, kPill);
    lines->raycastTarget = false;
    engine::GameObject* group = &lines->gameObject();
    WhiteLabel(group, "Lines", {11, 0}, {22, kControlHeight}, "0", kCountFont);
    PlusButton(group, "MoreLines", kCounterWidth / 2 + 2 + kTouch / 2,
               Parts::OnDrawing([](DrawLineRenderer& d) { d.BuyBrushpanel(true); }));
    Icon(group, "Pencil", {-9, 0}, 26, "booster_extra_lines");
}

// Child 0 the undo button (its count at its child 0, beside the arrow), child 1 the more-undos
// button beside it.
void UndoGroup(engine::GameObject* bar) {
    const float width = kCounterWidth + 2 + kTouch;
    engine::GameObject* undo = UiKit::Node(bar, "UndoGroup", {kUndoX, kControlY}, {width, kControlHeight});
    engine::Button* undoButton =
        UiKit::MakeButton(undo, "Undo", {-width / 2 + kCounterWidth / 2, 0}, {kCounterWidth, kControlHeight},
                          Parts::OnDrawing([](DrawLineRenderer& d) { d.UndoTheDrawnLine(); }), kUndoButton);
    WhiteLabel(&undoButton->gameObject(), "Count", {11, 0}, {22, kControlHeight}, "0", kCountFont);
    Icon(&undoButton->gameObject(), "Arrow", {-9, 0}, 26, "booster_undo");
    PlusButton(undo, "MoreUndos", width / 2 - kTouch / 2, Parts::OnDrawing([](DrawLineRenderer& d) { d.BuyUndoPanel(true); }));
}
}  // namespace

// Children by position: 0 timer, 1 score, 2 line group, 3 undo group, 4-8 booster buttons,
// 9 the shield marker, 10 the hint button.
void Parts::BuildTopBar(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* bar = engine::CreateGameObject("TopMenuIconBar", canvas);
    auto& rect = engine::RectTransform::Of(*bar);
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, kBarHeight};
    engine::Image* background = bar->AddComponent<engine::Image>();
    background->color = kBar;
    ui.themedImages.emplace_back(background);
    ui.topMenuIconBar = bar;

    TimerGroup(bar);
    LineGroup(bar);
    UndoGroup(bar);

    using Screen = GamePlayScreenManager;
    struct Booster {
        const char* name;
        const char* picture;
        void (Screen::*operation)();
    };
    const Booster boosters[] = {
        {"BarCoater", "booster_bar_coater", &Screen::BarCoater},
        {"ColourChanger", "booster_colour_changer", &Screen::ColourChanger},
        {"Glue", "booster_glue", &Screen::GlueObject},
        {"DoubleTarget", "booster_double_target", &Screen::DoubleTargetPoint},
        {"DisableNegativeBalls", "booster_negative_guard", &Screen::DisableNegativePoint},
    };
    for (int i = 0; i < 5; ++i) {
        const auto operation = boosters[i].operation;
        BoosterButton(bar, boosters[i].name, boosters[i].picture, {kBoosterFirstX + kBoosterStep * static_cast<float>(i), kControlY},
                      OnScreen([operation](Screen& s) { (s.*operation)(); }));
    }
    // Child 9: a ring round the countdown while a shield taken on the opening panel is unspent
    // (its picture is see-through inside).
    engine::Image* shield = UiKit::Picture(bar, "Shield", kTimerAt, kTimerSize, kWorking, "shield_glow");
    shield->raycastTarget = false;
    shield->gameObject().SetActive(false);
    // Child 10: the hint, under the last booster at the play area's top corner, where no
    // stroke begins.
    BoosterButton(bar, "Hint", "booster_hint", kHintAt, OnScreen([](Screen& s) { s.UseHint(); }));
}

}  // namespace huefall
