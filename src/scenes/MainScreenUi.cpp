/*
 * Builds the canvas and the home view, and supplies the helpers the other builders share. Build
 * fills one MainScreenUi with handles while the objects are created, and returns it by value.
 * Button actions look the controller up at the moment of the press, so nothing here needs it while
 * building. Dimmed panels start hidden and are shown through the controller's own parts, so those
 * parts have to be set before OpenPanel can find a panel.
 */
#include "scenes/MainScreenUi.h"

#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenManager.h"
#include "scenes/MainScreenLook.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
using K = ButtonAndPanelText;
namespace Look = MainScreenLook;
using engine::Vector2;

// The order matters twice. Later children are drawn over earlier ones, so the home view comes
// first and the overlays last. BuildOverlays also reads the guide targets and nickname fields that
// BuildHome and BuildProfilePanels store, so moving it forward would leave the guide with empty
// handles.
MainScreenUi MainScreenUi::Build() {
    MainScreenUi ui;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    ui.canvas = canvas;
    ui.BuildHome(canvas);
    ui.BuildMapPanels(canvas);
    ui.BuildShopPanels(canvas);
    ui.BuildSettingsPanels(canvas);
    ui.BuildProfilePanels(canvas);
    ui.BuildOverlays(canvas);
    return ui;
}

// The label and its key go into two parallel lists, so entry i of buttonAndPanel belongs to entry
// i of buttonAndPanelKeys. Adding to one list without the other would pair every later label with
// the wrong key. Until the text is replaced, the label shows the key itself.
engine::Text* MainScreenUi::Localised(engine::GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                                      const std::string& key, int fontSize) {
    engine::Text* label = UiKit::Label(parent, name, at, size, key, fontSize);
    buttonAndPanel.push_back({label});
    buttonAndPanelKeys.push_back(key);
    return label;
}

// The action is copied into the closure and the controller is fetched on each press. A press while
// there is no controller does nothing.
std::function<void()> MainScreenUi::OnScreen(std::function<void(MainScreenManager&)> action) {
    return [action] {
        if (MainScreenManager* screen = MainScreenManager::Instance()) action(*screen);
    };
}

// Two objects come out of this: `panel` receives the dimmed cover, which is what gets shown and
// hidden, and the return value is the card inside it, which is where content goes. Hiding the
// cover hides the card with it.
engine::GameObject* MainScreenUi::Panel(engine::GameObject* parent, const std::string& name, Vector2 cardSize,
                                        engine::Handle<engine::GameObject>& panel) {
    engine::Image* dim = UiKit::Cover(parent, name, Look::kDim);
    panel = &dim->gameObject();
    engine::Image* card = Card(&dim->gameObject(), "Card", {0, 0}, cardSize);
    dim->gameObject().SetActive(false);
    return &card->gameObject();
}

engine::Image* MainScreenUi::Card(engine::GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    engine::Image* card = UiKit::Picture(parent, name, at, size, Look::kCard, Look::kCardPicture);
    themedImages.emplace_back(card);
    return card;
}

// The offset of 26 is half the 40-unit button plus a margin of 6. On a 440 by 560 card the centre
// lands at (194, 254), so the button ends 6 units inside both edges. The handle is copied here, so
// the panel must already be stored in it when this is called.
void MainScreenUi::CloseButton(engine::GameObject* card, Vector2 cardSize, engine::Handle<engine::GameObject> panel) {
    engine::Button* close = UiKit::MakeButton(card, "Close", {cardSize.x / 2 - 26, cardSize.y / 2 - 26}, {40, 40}, [panel] {
        if (panel.Get()) panel->SetActive(false);
    }, Look::kClose, Look::kClosePicture);
    UiKit::Label(&close->gameObject(), "X", {0, 2}, {40, 40}, "X", 20)->color = engine::Color::white();
}

std::function<void(float)> MainScreenUi::OnScreenValue(void (MainScreenManager::*operation)(float)) {
    return [operation](float value) {
        if (MainScreenManager* screen = MainScreenManager::Instance()) (screen->*operation)(value);
    };
}

// The panel is named by a member pointer and read from the controller's parts at the press, not
// captured as a handle. That lets the home view refer to panels that are built after it. The panel
// is shown before `then` runs, and `then` still runs when the handle is empty.
std::function<void()> MainScreenUi::OpenPanel(PanelField panel, std::function<void(MainScreenManager&)> then) {
    return [panel, then] {
        MainScreenManager* screen = MainScreenManager::Instance();
        if (!screen) return;
        if (engine::GameObject* shown = (screen->parts.*panel).Get()) shown->SetActive(true);
        if (then) then(*screen);
    };
}

// The home view's buttons reach the panels through the controller, which holds them once wired.
void MainScreenUi::BuildHome(engine::GameObject* canvas) {
    engine::Image* background = UiKit::Cover(canvas, "Background", Look::kBackground);
    background->sprite = Look::kBackgroundPicture;
    themedImages.emplace_back(background);
    engine::Image* barImage = UiKit::Picture(canvas, "TopBar", {0, 355}, {480, 90}, Look::kBar, Look::kBarPicture);
    engine::GameObject* bar = &barImage->gameObject();
    themedImages.emplace_back(barImage);

    engine::Button* avatar = UiKit::MakeButton(bar, "ProfileButton", {-198, 0}, {68, 68},
                                               OpenPanel(&MainScreenParts::profilePanel, [](MainScreenManager& s) { s.Profile(1); }), Look::kAvatar);
    // The player's picture is the button's own image, so changing its sprite changes the button.
    // The aspect is kept because the button is square and the picture may not be.
    profileImage = avatar->gameObject().GetComponent<engine::Image>();
    profileImage->preserveAspect = true;
    guideTargets.avatar = &avatar->gameObject();
    // The frame lies over the button, so it must not take the pointer or it would catch the press.
    UiKit::Picture(&avatar->gameObject(), "Frame", {0, 0}, {68, 68}, Look::kGold, Look::kAvatarFrame)->raycastTarget = false;

    engine::Button* coins = UiKit::MakeButton(bar, "CoinPanel", {-96, 0}, {124, 52}, OnScreen([](MainScreenManager& s) { s.Gold(true); }),
                                              Look::kBadge, Look::kBadgePicture);
    parts.coinPanel = &coins->gameObject();
    engine::Image* coin = UiKit::Picture(&coins->gameObject(), "Coin", {-40, 0}, {34, 34}, Look::kGold, "coin");
    auto* pulse = coin->gameObject().AddComponent<engine::Animator>();
    pulse->AddClip(engine::AnimatorCondition::IntEquals("State", 0), engine::AnimationClip::Pulse("CoinPulse", 1.15f, 1.0f));
    // The coin stands still until something enables the animator.
    pulse->SetEnabled(false);
    parts.coinAnimator = pulse;
    parts.coinGoldLabel = UiKit::Label(&coins->gameObject(), "Gold", {16, 0}, {80, 40}, "0", 22);
    parts.coinGoldLabel->color = engine::Color::white();

    engine::Button* shop = UiKit::MakeButton(bar, "ShopButton", {36, 0}, {112, 52},
                                             OpenPanel(&MainScreenParts::shopPanel, [](MainScreenManager& s) { s.ShopPanel(); }),
                                             Look::kShop, Look::kShopPicture);
    Localised(&shop->gameObject(), "Text", {0, 2}, {104, 48}, K::ShopPanel, 16)->color = engine::Color::white();
    engine::Button* settings = UiKit::MakeButton(bar, "SettingsButton", {164, 0}, {132, 52},
                                                 OpenPanel(&MainScreenParts::settingsPanel, [](MainScreenManager& s) { s.SettingsClicked(); }),
                                                 Look::kQuiet, Look::kQuietPicture);
    Localised(&settings->gameObject(), "Text", {0, 2}, {124, 48}, K::SettingsPanel, 14)->color = engine::Color::white();

    engine::Image* plate = UiKit::Picture(canvas, "Title", {0, 225}, {380, 100}, engine::Color(1, 1, 1), Look::kTitlePlate);
    plate->raycastTarget = false;
    // The game's name is a plain label, so it stays out of the localised lists.
    UiKit::Label(&plate->gameObject(), "Text", {0, 2}, {320, 80}, "Huefall", 48)->color = Look::kInk;
    engine::Button* map = UiKit::MakeButton(canvas, "MapButton", {0, 110}, {260, 64},
                                            OpenPanel(&MainScreenParts::mapPanel, [](MainScreenManager& s) { s.Map(true); }),
                                            Look::kButton, Look::kButtonPicture);
    Localised(&map->gameObject(), "Text", {0, 2}, {240, 60}, K::EpisodePanel, 24)->color = engine::Color::white();
    engine::Button* play = UiKit::MakeButton(canvas, "PlayButton", {0, -10}, {260, 90},
                                             OnScreen([](MainScreenManager& s) { s.StartGamePlay(); }), Look::kPlay,
                                             Look::kPlayPicture);
    Localised(&play->gameObject(), "Text", {0, 2}, {240, 84}, K::PlayButton, 34)->color = engine::Color::white();
    guideTargets.play = &play->gameObject();
    engine::Button* signIn = UiKit::MakeButton(canvas, "SignInButton", {0, -160}, {400, 60},
                                               OnScreen([](MainScreenManager& s) { s.SignInClicked(); }), Look::kQuiet,
                                               Look::kQuietPicture);
    parts.signInButton = signIn;
    parts.signInLabel = Localised(&signIn->gameObject(), "Text", {0, 2}, {380, 56}, K::SigninText, 16);
    parts.signInLabel->color = engine::Color::white();

    struct Entry { const char* name; const std::string* key; std::function<void()> click; };
    const Entry row[] = {
        {"ThemesButton", &K::ThemesPanel, OpenPanel(&MainScreenParts::themePanel, [](MainScreenManager& s) { s.Themes(); })},
        {"InventoryButton", &K::InventoryButton, OpenPanel(&MainScreenParts::inventoryPanel, [](MainScreenManager& s) { s.InventoryUpdate(); })},
        {"ShieldButton", &K::ShieldPanel, OpenPanel(&MainScreenParts::shieldPanel, [](MainScreenManager& s) { s.Shield(); })},
        {"CoinsButton", &K::CoinsPanel, OpenPanel(&MainScreenParts::shopPanel, [](MainScreenManager& s) { s.ShopPanel(); })},
    };
    // The centres fall at -174, -58, 58 and 174, which leaves 4 units between buttons 112 wide.
    // The bound is the number of entries in `row` and has to change with it, as does the spacing.
    for (int i = 0; i < 4; ++i) {
        engine::Button* button = UiKit::MakeButton(canvas, row[i].name, {-174.0f + 116.0f * static_cast<float>(i), -300}, {112, 70}, row[i].click,
                                                   Look::kButton, Look::kButtonPicture);
        Localised(&button->gameObject(), "Text", {0, 2}, {104, 64}, *row[i].key, 14)->color = engine::Color::white();
        // Index 1 is the inventory entry. Reordering `row` without changing this would send the
        // guide to another button.
        if (i == 1) guideTargets.inventory = &button->gameObject();
    }
}

}  // namespace huefall
