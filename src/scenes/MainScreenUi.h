#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "mainscreen/MainScreenParts.h"
#include "text/ButtonAndPanel.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace huefall {

class MainScreenManager;

// The main screen's user interface, built on a canvas: the home view with the Play button
// ("Canvas/PlayButton"), the panels it opens and the walk-through overlay. Buttons reach the
// controller when pressed, so it may be created after the interface.
struct MainScreenUi {
    engine::Handle<engine::GameObject> canvas;
    MainScreenParts parts;
    engine::Handle<engine::GameObject> instructionPanel;
    std::array<engine::Handle<engine::GameObject>, 2> userNameEditPanel;
    engine::Handle<engine::Image> hiddenPanel;
    engine::Handle<engine::GameObject> avatarDim;  // the dimmed panel around the avatar card
    engine::Handle<engine::Animator> guide;
    engine::Handle<engine::Text> guideText;
    std::vector<engine::Handle<engine::GameObject>> buttonList;
    engine::Handle<engine::Image> profileImage;
    engine::Handle<engine::Slider> gameMusicSlider, gameSoundEffectsSlider;
    std::vector<ButtonAndPanel> buttonAndPanel;
    std::vector<std::string> buttonAndPanelKeys;
    engine::Handle<engine::Text> hindiLanguageLabel;
    engine::Handle<engine::Text> offlineEarningGoldText;
    std::vector<engine::Handle<engine::Image>> themedImages;
    // The controls the walk-through's guide points at, on the home view and in the profile.
    struct GuideTargets {
        engine::Handle<engine::GameObject> play, avatar, inventory;
        engine::Handle<engine::GameObject> profileGold, profileAvatar, profileName, profileInventory, profileHome;
    } guideTargets;

    static MainScreenUi Build();

    // ---- for the builders ----
    // A label whose text comes from the localisation key.
    engine::Text* Localised(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                            const std::string& key, int fontSize = 18);
    static std::function<void()> OnScreen(std::function<void(MainScreenManager&)> action);
    static std::function<void(float)> OnScreenValue(void (MainScreenManager::*operation)(float));
    // Shows one of the controller's panels, then calls `then` on the controller.
    using PanelField = engine::Handle<engine::GameObject> MainScreenParts::*;
    static std::function<void()> OpenPanel(PanelField panel, std::function<void(MainScreenManager&)> then = nullptr);
    // A card of the theme's card picture (it follows the theme with every other card).
    engine::Image* Card(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
    // A full-screen dimmed panel, hidden, with a card of the size in its centre; returns the card.
    engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Vector2 cardSize,
                              engine::Handle<engine::GameObject>& panel);
    // A button that hides `panel` in the card's top-right corner.
    static void CloseButton(engine::GameObject* card, engine::Vector2 cardSize, engine::Handle<engine::GameObject> panel);

    void BuildHome(engine::GameObject* canvas);
    void BuildMapPanels(engine::GameObject* canvas);
    void BuildShopPanels(engine::GameObject* canvas);
    void BuildSettingsPanels(engine::GameObject* canvas);
    void BuildProfilePanels(engine::GameObject* canvas);
    void BuildOverlays(engine::GameObject* canvas);
};

}  // namespace huefall
