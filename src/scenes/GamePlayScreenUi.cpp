#include "scenes/GamePlayScreenUi.h"

#include <utility>

#include "engine/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "scenes/GamePlayScreenUiParts.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
namespace Parts = GamePlayScreenUiParts;

void Parts::Slot(GamePlayScreenUi& ui, int entry, engine::Text* text) {
    ui.buttonAndPanel.at(static_cast<size_t>(entry)).textName = text;
}

std::function<void()> Parts::OnScreen(std::function<void(GamePlayScreenManager&)> action) {
    return [action] {
        if (GamePlayScreenManager* screen = GamePlayScreenManager::Instance()) action(*screen);
    };
}

std::function<void()> Parts::OnDrawing(std::function<void(DrawLineRenderer&)> action) {
    return [action] {
        if (DrawLineRenderer* drawing = DrawLineRenderer::Instance()) action(*drawing);
    };
}

GamePlayScreenUi GamePlayScreenUi::Build() {
    GamePlayScreenUi ui;
    ui.buttonAndPanel.resize(Parts::kLabelCount);
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    ui.canvas = canvas;
    Parts::BuildTopBar(ui, canvas);
    Parts::BuildOpeningPanel(ui, canvas);
    Parts::BuildEndPanels(ui, canvas);
    Parts::BuildOfferPanels(ui, canvas);
    Parts::BuildGuide(ui, canvas);
    engine::Image* fade = UiKit::Cover(canvas, "FadeInFadeOut", engine::Color::clear());
    fade->raycastTarget = false;
    ui.fadeInFadeOut = &fade->gameObject();
    return ui;
}

namespace {
using engine::Vector2;
const engine::Color kBar(0.16f, 0.2f, 0.3f);
const engine::Color kBadge(0.95f, 0.8f, 0.2f);
const engine::Color kDim(0, 0, 0, 0.6f);
const engine::Color kCard(1, 1, 1);
const engine::Color kToggleCard(0.9f, 0.92f, 0.97f);
const engine::Color kSmallButton(0.3f, 0.62f, 0.35f);
const engine::Color kUndoButton(0.27f, 0.34f, 0.5f);
const engine::Color kTickFrame(0.7f, 0.74f, 0.82f);
const engine::Color kWorking(0.3f, 0.85f, 0.4f);
constexpr float kBarHeight = 80;
// The five booster buttons share the bar's right half: centres kBoosterFirstX + i * kBoosterStep,
// so the last one's count badge still ends inside the 480-pixel frame.
constexpr float kBoosterFirstX = 10;
constexpr float kBoosterStep = 51;
constexpr float kBoosterSize = 42;
constexpr float kBadgeSize = 20;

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

// A booster button with its picture: its count on a badge at child 0, child 0; child 1 is a ring
// shown while the booster works.
void BoosterButton(engine::GameObject* bar, const std::string& name, const char* picture, float x, std::function<void()> onClick) {
    engine::Button* button =
        UiKit::MakeButton(bar, name, {x, 2}, {kBoosterSize, kBoosterSize}, std::move(onClick), engine::Color(0.35f, 0.45f, 0.75f));
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->sprite = picture;
    const float corner = kBoosterSize / 2 - kBadgeSize / 2 + 3;
    engine::Image* badge = UiKit::Picture(&button->gameObject(), "Badge", {corner, corner}, {kBadgeSize, kBadgeSize}, kBadge);
    badge->raycastTarget = false;
    UiKit::Label(&badge->gameObject(), "Count", {0, 0}, {kBadgeSize, kBadgeSize}, "0", 12);
    engine::Image* ring = UiKit::Picture(&button->gameObject(), "Working", {0, -kBoosterSize / 2 - 5}, {kBoosterSize - 4, 5}, kWorking);
    ring->raycastTarget = false;
    ring->gameObject().SetActive(false);
}

// Child 0 the countdown, child 1 the clock in front of it.
void TimerGroup(engine::GameObject* bar) {
    engine::GameObject* timer = UiKit::Node(bar, "Timer", {-194, 12}, {88, 40});
    WhiteLabel(timer, "Time", {12, 0}, {62, 40}, "3:00", 24);
    Icon(timer, "Clock", {-32, 0}, 24, "clock");
    engine::GameObject* score = UiKit::Node(bar, "Score", {-194, -22}, {88, 24});
    WhiteLabel(score, "Score", {12, 0}, {62, 24}, "0", 16);
    Icon(score, "Star", {-32, 0}, 18, "star");
}

// Child 0 the lines left, child 1 the more-lines button, child 2 the pencil they are drawn with.
void LineGroup(engine::GameObject* bar) {
    engine::GameObject* lines = UiKit::Node(bar, "LineGroup", {-116, 0}, {64, 76});
    WhiteLabel(lines, "Lines", {17, 12}, {28, 30}, "0", 20);
    engine::Button* more = UiKit::MakeButton(
        lines, "MoreLines", {0, -22}, {58, 24}, Parts::OnDrawing([](DrawLineRenderer& d) { d.BuyBrushpanel(true); }), kSmallButton);
    WhiteLabel(&more->gameObject(), "Plus", {0, 0}, {58, 24}, "+", 20);
    Icon(lines, "Pencil", {-14, 12}, 34, "booster_extra_lines");
}

// Child 0 the undo button (its count at its child 0, beside the arrow), child 1 the more-undos
// button under it.
void UndoGroup(engine::GameObject* bar) {
    engine::GameObject* undo = UiKit::Node(bar, "UndoGroup", {-48, 0}, {60, 76});
    engine::Button* undoButton = UiKit::MakeButton(undo, "Undo", {0, 12}, {58, 38},
                                                   Parts::OnDrawing([](DrawLineRenderer& d) { d.UndoTheDrawnLine(); }), kUndoButton);
    WhiteLabel(&undoButton->gameObject(), "Count", {16, 0}, {24, 38}, "0", 18);
    Icon(&undoButton->gameObject(), "Arrow", {-12, 0}, 32, "booster_undo");
    engine::Button* more = UiKit::MakeButton(undo, "MoreUndos", {0, -22}, {58, 24},
                                             Parts::OnDrawing([](DrawLineRenderer& d) { d.BuyUndoPanel(true); }), kSmallButton);
    WhiteLabel(&more->gameObject(), "Plus", {0, 0}, {58, 24}, "+", 20);
}

// One toggle of the opening panel: child 0 its count, child 1 the box whose child 0 is the
// tick, child 2 its picture, child 3 its name.
engine::Button* Toggle(GamePlayScreenUi& ui, engine::GameObject* card, const char* name, float x, const char* picture,
                       const std::string& key, std::function<void()> onClick) {
    engine::Button* button = UiKit::MakeButton(card, name, {x, 15}, {160, 130}, std::move(onClick), kToggleCard);
    engine::GameObject* toggle = &button->gameObject();
    UiKit::Label(toggle, "Count", {44, 22}, {50, 36}, "0", 24);
    engine::Image* box = UiKit::Picture(toggle, "Toggle", {-56, 42}, {32, 32}, kTickFrame, "");
    box->raycastTarget = false;
    engine::Image* tick = Icon(&box->gameObject(), "Tick", {0, 0}, 30, "tick");
    tick->gameObject().SetActive(false);
    Icon(toggle, "Picture", {-4, 18}, 58, picture);
    engine::Text* caption = UiKit::Label(toggle, "Name", {0, -40}, {150, 40}, key, 16);
    ui.captions.push_back({caption, key, false});
    return button;
}
}  // namespace

// Children by position: 0 timer, 1 score, 2 line group, 3 undo group, 4-8 booster buttons,
// 9 the shield marker.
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
        BoosterButton(bar, boosters[i].name, boosters[i].picture, kBoosterFirstX + kBoosterStep * static_cast<float>(i),
                      OnScreen([operation](Screen& s) { (s.*operation)(); }));
    }
    // Child 9: a ring round the countdown while a shield taken on the opening panel is unspent
    // (its picture is see-through inside).
    engine::Image* shield = UiKit::Picture(bar, "Shield", {-194, 12}, {88, 40}, kWorking, "shield_glow");
    shield->raycastTarget = false;
    shield->gameObject().SetActive(false);
}

// shieldPanel/0: 0 shield button, 1 time-capsule button, 2 title group, 3 the start button,
// 4 the best stars.
// The title group's second text names the target; the buckets to fill are shown after it.
void Parts::BuildOpeningPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::Image* dim = UiKit::Cover(canvas, "ShieldPanel", kDim);
    ui.shieldPanel = &dim->gameObject();
    engine::Image* card = UiKit::Picture(&dim->gameObject(), "Content", {0, 0}, {400, 400}, kCard);
    ui.themedImages.emplace_back(card);
    engine::GameObject* content = &card->gameObject();

    engine::Button* shield =
        Toggle(ui, content, "Shield", -95, "booster_shield", ButtonAndPanelText::ShieldPanel, OnScreen([](GamePlayScreenManager& s) { s.Shield(); }));
    Slot(ui, 0, shield->gameObject().GetChild(0)->GetComponent<engine::Text>());
    engine::Button* capsule = Toggle(ui, content, "TimeCapsule", 95, "booster_time_capsule", ButtonAndPanelText::InventoryPanelTimeCapsule,
                                     OnScreen([](GamePlayScreenManager& s) { s.TimeCapsule(); }));
    Slot(ui, 1, capsule->gameObject().GetChild(0)->GetComponent<engine::Text>());

    engine::GameObject* title = UiKit::Node(content, "Title", {0, 140}, {360, 116});
    Slot(ui, 2, UiKit::Label(title, "Text", {0, 32}, {360, 44}, "", 30));
    engine::GameObject* second = UiKit::Node(title, "Second", {0, -22}, {360, 64});
    Slot(ui, 3, UiKit::Label(second, "Text", {0, 18}, {360, 26}, "", 18));

    engine::Button* play =
        UiKit::MakeButton(content, "PlayButton", {0, -130}, {200, 56}, OnScreen([](GamePlayScreenManager& s) { s.StartGame(); }));
    Slot(ui, 9, WhiteLabel(&play->gameObject(), "Text", {0, 0}, {200, 56}, "Play", 24));

    // Child 4: the best the player has done on this level, three stars lit as earned.
    engine::GameObject* best = UiKit::Node(content, "BestStars", {0, -74}, {120, 30});
    for (int i = 0; i < 3; ++i) {
        engine::Image* empty = Icon(best, "Star" + std::to_string(i + 1), {-34.0f + 34.0f * static_cast<float>(i), 0}, 28, "star_empty");
        Icon(&empty->gameObject(), "Lit", {0, 0}, 28, "star")->gameObject().SetActive(false);
    }
}

}  // namespace huefall
