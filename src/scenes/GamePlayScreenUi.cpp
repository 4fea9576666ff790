/*
 * Builds the canvas and records, in one GamePlayScreenUi, the handles that the controllers need
 * later. The builders run one after another on the same structure: each adds its objects to the
 * canvas and files its texts either in a numbered slot or as a caption with a key. Child order is
 * part of the result, since elements are found again by their index. Buttons hold no controller;
 * they look it up when pressed.
 */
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
    // The list must already have its full size, because at() throws for an entry outside it
    // instead of growing it. A negative entry becomes a huge index in the cast and throws too.
    ui.buttonAndPanel.at(static_cast<size_t>(entry)).textName = text;
}

std::function<void()> Parts::OnScreen(std::function<void(GamePlayScreenManager&)> action) {
    // Only the action is captured. Looking the instance up at each press means that a button never
    // holds a pointer to a controller that has since been replaced or removed.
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
    // Sized before the builders run, since they fill the slots by number and in no particular
    // order: the opening panel sets 0 to 3 and then 9.
    ui.buttonAndPanel.resize(Parts::kLabelCount);
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    ui.canvas = canvas;
    // Goes first so that the top bar can take the front of themedImages, where the theme setting
    // expects it; the panels' cards follow.
    Parts::BuildTopBar(ui, canvas);
    Parts::BuildOpeningPanel(ui, canvas);
    Parts::BuildEndPanels(ui, canvas);
    Parts::BuildOfferPanels(ui, canvas);
    Parts::BuildGuide(ui, canvas);
    // Created after the panels so that it lies over them. It starts fully clear, and with
    // raycastTarget off it lets taps through to the buttons below.
    engine::Image* fade = UiKit::Cover(canvas, "FadeInFadeOut", engine::Color::clear());
    fade->raycastTarget = false;
    ui.fadeInFadeOut = &fade->gameObject();
    return ui;
}

namespace {
using engine::Vector2;
const engine::Color kDim(0, 0, 0, 0.6f);
const engine::Color kCard(1, 1, 1);
const engine::Color kToggleCard(0.9f, 0.92f, 0.97f);
const engine::Color kTickFrame(0.7f, 0.74f, 0.82f);

engine::Image* Icon(engine::GameObject* parent, const std::string& name, Vector2 at, float side, const char* picture) {
    engine::Image* icon = UiKit::Picture(parent, name, at, {side, side}, engine::Color::white(), picture);
    // An icon that took part in hit tests would catch the tap meant for the button it sits on.
    icon->raycastTarget = false;
    return icon;
}

// One toggle of the opening panel: child 0 its count, child 1 the box whose child 0 is the
// tick, child 2 its picture, child 3 its name.
engine::Button* Toggle(GamePlayScreenUi& ui, engine::GameObject* card, const char* name, float x, const char* picture,
                       const std::string& key, std::function<void()> onClick) {
    engine::Button* button = UiKit::MakeButton(card, name, {x, 15}, {160, 130}, std::move(onClick), kToggleCard);
    engine::GameObject* toggle = &button->gameObject();
    // The order of creation fixes the child indices, and BuildOpeningPanel reads the count back as
    // child 0, so a new element belongs at the end.
    UiKit::Label(toggle, "Count", {44, 22}, {50, 36}, "0", 24);
    engine::Image* box = UiKit::Picture(toggle, "Toggle", {-56, 42}, {32, 32}, kTickFrame, "");
    box->raycastTarget = false;
    engine::Image* tick = Icon(&box->gameObject(), "Tick", {0, 0}, 30, "tick");
    tick->gameObject().SetActive(false);
    Icon(toggle, "Picture", {-4, 18}, 58, picture);
    engine::Text* caption = UiKit::Label(toggle, "Name", {0, -40}, {150, 40}, key, 16);
    // The label shows its key at first; the entry keeps text and key together so that the wording
    // can be set later.
    ui.captions.push_back({caption, key, false});
    return button;
}
}  // namespace

// shieldPanel/0: 0 shield button, 1 time-capsule button, 2 title group, 3 the start button,
// 4 the best stars.
// The title group's second text names the target; the buckets to fill are shown after it.
void Parts::BuildOpeningPanel(GamePlayScreenUi& ui, engine::GameObject* canvas) {
    // This cover is left active, unlike the panels that are hidden when built, so the level opens
    // with it showing.
    engine::Image* dim = UiKit::Cover(canvas, "ShieldPanel", kDim);
    ui.shieldPanel = &dim->gameObject();
    engine::Image* card = UiKit::Picture(&dim->gameObject(), "Content", {0, 0}, {400, 400}, kCard);
    ui.themedImages.emplace_back(card);
    engine::GameObject* content = &card->gameObject();

    engine::Button* shield =
        Toggle(ui, content, "Shield", -95, "booster_shield", ButtonAndPanelText::ShieldPanel, OnScreen([](GamePlayScreenManager& s) { s.Shield(); }));
    // Toggle returns the button and not its texts, so the count is fetched as the button's first
    // child.
    Slot(ui, 0, shield->gameObject().GetChild(0)->GetComponent<engine::Text>());
    engine::Button* capsule = Toggle(ui, content, "TimeCapsule", 95, "booster_time_capsule", ButtonAndPanelText::InventoryPanelTimeCapsule,
                                     OnScreen([](GamePlayScreenManager& s) { s.TimeCapsule(); }));
    Slot(ui, 1, capsule->gameObject().GetChild(0)->GetComponent<engine::Text>());

    engine::GameObject* title = UiKit::Node(content, "Title", {0, 140}, {360, 116});
    Slot(ui, 2, UiKit::Label(title, "Text", {0, 32}, {360, 44}, "", 30));
    engine::GameObject* second = UiKit::Node(title, "Second", {0, -22}, {360, 64});
    Slot(ui, 3, UiKit::Label(second, "Text", {0, 18}, {360, 28}, "", 20));

    engine::Button* play =
        UiKit::MakeButton(content, "PlayButton", {0, -130}, {200, 56}, OnScreen([](GamePlayScreenManager& s) { s.StartGame(); }));
    engine::Text* playLabel = UiKit::Label(&play->gameObject(), "Text", {0, 0}, {200, 56}, "Play", 24);
    playLabel->color = engine::Color::white();
    Slot(ui, 9, playLabel);

    // Child 4: the best the player has done on this level, three stars lit as earned.
    engine::GameObject* best = UiKit::Node(content, "BestStars", {0, -74}, {120, 30});
    for (int i = 0; i < 3; ++i) {
        // The three stars stand at x = -34, 0 and 34; at 28 wide this leaves 6 between neighbours.
        engine::Image* empty = Icon(best, "Star" + std::to_string(i + 1), {-34.0f + 34.0f * static_cast<float>(i), 0}, 28, "star_empty");
        // The lit star is a hidden child exactly over the empty one, so showing an earned star
        // takes only switching this child on.
        Icon(&empty->gameObject(), "Lit", {0, 0}, 28, "star")->gameObject().SetActive(false);
    }
}

}  // namespace huefall
