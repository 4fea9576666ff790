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
constexpr float kBarHeight = 80;

engine::Text* WhiteLabel(engine::GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text,
                         int fontSize) {
    engine::Text* label = UiKit::Label(parent, name, at, size, text, fontSize);
    label->color = engine::Color::white();
    return label;
}

const engine::Color kWorking(0.3f, 0.85f, 0.4f);

// A booster button with its picture: its count on a badge at child 0, child 0; child 1 is a ring
// shown while the booster works.
void BoosterButton(engine::GameObject* bar, const std::string& name, const char* picture, float x, std::function<void()> onClick) {
    engine::Button* button = UiKit::MakeButton(bar, name, {x, -6}, {44, 44}, std::move(onClick), engine::Color(0.35f, 0.45f, 0.75f));
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->sprite = picture;
    engine::Image* badge = UiKit::Picture(&button->gameObject(), "Badge", {16, 16}, {22, 22}, kBadge);
    UiKit::Label(&badge->gameObject(), "Count", {0, 0}, {22, 22}, "0", 12);
    engine::Image* ring = UiKit::Picture(&button->gameObject(), "Working", {0, -26}, {40, 6}, kWorking);
    ring->raycastTarget = false;
    ring->gameObject().SetActive(false);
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

    WhiteLabel(UiKit::Node(bar, "Timer", {-200, 14}, {70, 40}), "Time", {0, 0}, {70, 40}, "3:00", 24);
    WhiteLabel(UiKit::Node(bar, "Score", {-200, -22}, {70, 26}), "Score", {0, 0}, {70, 26}, "0", 16);

    engine::GameObject* lines = UiKit::Node(bar, "LineGroup", {-120, 0}, {70, 70});
    WhiteLabel(lines, "Lines", {0, 14}, {70, 30}, "0", 20);
    UiKit::MakeButton(lines, "MoreLines", {0, -20}, {60, 26}, OnDrawing([](DrawLineRenderer& d) { d.BuyBrushpanel(true); }));

    engine::GameObject* undo = UiKit::Node(bar, "UndoGroup", {-45, 0}, {70, 70});
    engine::Button* undoButton =
        UiKit::MakeButton(undo, "Undo", {0, 10}, {56, 36}, OnDrawing([](DrawLineRenderer& d) { d.UndoTheDrawnLine(); }));
    WhiteLabel(&undoButton->gameObject(), "Count", {0, 0}, {56, 36}, "0", 18);
    UiKit::MakeButton(undo, "MoreUndos", {0, -22}, {56, 22}, OnDrawing([](DrawLineRenderer& d) { d.BuyUndoPanel(true); }));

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
        BoosterButton(bar, boosters[i].name, boosters[i].picture, 30.0f + 48.0f * static_cast<float>(i),
                      OnScreen([operation](Screen& s) { (s.*operation)(); }));
    }
    // Child 9: a glow over the countdown while a shield taken on the opening panel is unspent.
    engine::Image* shield = UiKit::Picture(bar, "Shield", {-200, 14}, {74, 40}, kWorking.WithAlpha(0.35f), "shield_glow");
    shield->raycastTarget = false;
    shield->gameObject().SetActive(false);
}

// shieldPanel/0: 0 shield button, 1 time-capsule button, 2 title group, 3 the start button.
void Parts::BuildOpeningPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    engine::Image* dim = UiKit::Cover(canvas, "ShieldPanel", kDim);
    ui.shieldPanel = &dim->gameObject();
    engine::Image* card = UiKit::Picture(&dim->gameObject(), "Content", {0, 0}, {380, 360}, kCard);
    ui.themedImages.emplace_back(card);
    engine::GameObject* content = &card->gameObject();

    engine::Button* shieldButton = UiKit::MakeButton(content, "Shield", {-90, -20}, {140, 90},
                                                     OnScreen([](GamePlayScreenManager& s) { s.Shield(); }), engine::Color(0.9f, 0.9f, 0.95f));
    engine::GameObject* shield = &shieldButton->gameObject();
    Slot(ui, 0, UiKit::Label(shield, "Count", {0, 20}, {140, 30}, "0", 20));
    engine::GameObject* shieldToggle = UiKit::Node(shield, "Toggle", {0, -20}, {36, 36});
    UiKit::Picture(shieldToggle, "Tick", {0, 0}, {30, 30}, engine::Color(0.2f, 0.7f, 0.3f))->gameObject().SetActive(false);

    engine::Button* capsule = UiKit::MakeButton(content, "TimeCapsule", {90, -20}, {140, 90},
                                                OnScreen([](GamePlayScreenManager& s) { s.TimeCapsule(); }), engine::Color(0.9f, 0.9f, 0.95f));
    Slot(ui, 1, UiKit::Label(&capsule->gameObject(), "Count", {0, 20}, {140, 30}, "0", 20));
    engine::GameObject* capsuleToggle = UiKit::Node(&capsule->gameObject(), "Toggle", {0, -20}, {36, 36});
    UiKit::Picture(capsuleToggle, "Tick", {0, 0}, {30, 30}, engine::Color(0.2f, 0.7f, 0.3f))->gameObject().SetActive(false);

    engine::GameObject* title = UiKit::Node(content, "Title", {0, 120}, {340, 90});
    Slot(ui, 2, UiKit::Label(title, "Text", {0, 20}, {340, 44}, "", 30));
    engine::GameObject* second = UiKit::Node(title, "Second", {0, -24}, {340, 30});
    Slot(ui, 3, UiKit::Label(second, "Text", {0, 0}, {340, 30}, "", 18));

    engine::Button* play =
        UiKit::MakeButton(content, "PlayButton", {0, -130}, {200, 56}, OnScreen([](GamePlayScreenManager& s) { s.StartGame(); }));
    Slot(ui, 9, WhiteLabel(&play->gameObject(), "Text", {0, 0}, {200, 56}, "Play", 24));
}

}  // namespace huefall
