/*
 * Assembles the main screen in a fixed order: camera, interface, theme setting, game script,
 * audio, and the controller last. The interface is built early because its struct carries the
 * handles that the theme setting, the audio object and the controller are then given. Picture
 * names are put together here as strings, so they have to match the names of the picture assets.
 */
#include "scenes/MainScreenScene.h"

#include <memory>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/Camera.h"
#include "flow/ThemeSetting.h"
#include "level/PlayFeel.h"
#include "level/UIManager.h"
#include "mainscreen/MainScreenBackKey.h"
#include "mainscreen/MainScreenManager.h"
#include "scenes/MainScreenUi.h"
#include "scenes/Palette.h"
#include "services/AudioManagerObject.h"
#include "services/PlayGameScript.h"

namespace huefall {
namespace {
// By BoosterType value.
constexpr const char* kBoosterPictures[] = {
    "booster_bar_coater", "booster_colour_changer", "booster_line_clearer", "booster_glue",   "booster_filters",
    "booster_slow_motion", "booster_fast_motion",   "booster_double_target", "booster_negative_guard",
    "booster_shield",      "booster_trophy",        "booster_hint",        "booster_time_capsule"};
// Equals the number of avatar buttons the profile builder makes; those show avatar_0 to avatar_7
// and pass the same index to the controller.
constexpr int kAvatarPictures = 8;

void BuildThemeSetting(const MainScreenUi& ui) {
    auto* theme = engine::CreateGameObject("ThemeSetting")->AddComponent<ThemeSetting>();
    theme->buttonImage = ui.themedImages;
    for (auto type : {GameEnums::ThemeType::Basic, GameEnums::ThemeType::Space, GameEnums::ThemeType::Beach}) {
        Themes entry{type, {}};
        entry.spriteImage.push_back("mainscreen_" + ThemeWord(type));
        entry.spriteImage.push_back("topbar_" + ThemeWord(type));
        // Sprites pair with themed images by index: 0 is the background, 1 the top bar, and every
        // later one a card. With five themed images the entry becomes mainscreen, topbar, card,
        // card, card, so the background and bar must stay first in themedImages.
        for (size_t i = 2; i < ui.themedImages.size(); ++i) entry.spriteImage.push_back("card_" + ThemeWord(type));
        theme->startScreentheme.push_back(std::move(entry));
    }
}

void WireScreen(MainScreenManager& screen, const MainScreenUi& ui) {
    screen.parts = ui.parts;
    screen.instructionPanel = ui.instructionPanel;
    screen.userNameEditPanel = ui.userNameEditPanel;
    screen.hiddenPanel = ui.hiddenPanel;
    auto guide = std::make_shared<UIManager>();
    guide->animator = ui.guide;
    guide->instructionText = ui.guideText;
    guide->instructionPanelButton = ui.parts.instructionButton;
    // The pointer is moved away here, so guide is empty afterwards and its fields have to be set
    // above.
    screen.userHelpText = std::move(guide);
    screen.buttonList = ui.buttonList;
    for (const char* picture : kBoosterPictures) screen.boosterSprite.emplace_back(picture);
    for (auto type : {GameEnums::ThemeType::Basic, GameEnums::ThemeType::Space, GameEnums::ThemeType::Beach}) {
        screen.themeSprite.push_back("theme_" + ThemeWord(type));
    }
    for (int i = 0; i < kAvatarPictures; ++i) screen.profieSprite.push_back("avatar_" + std::to_string(i));
    screen.profileImage = ui.profileImage;
    screen.gameMusicSlider = ui.gameMusicSlider;
    screen.gameSoundEffectsSlider = ui.gameSoundEffectsSlider;
    screen.buttonAndPanel = ui.buttonAndPanel;
    screen.buttonAndPanelKeys = ui.buttonAndPanelKeys;
    screen.hindiLanguageLabel = ui.hindiLanguageLabel;
    screen.offlineEarningGoldText = ui.offlineEarningGoldText;
}
}  // namespace

void BuildMainScreen(engine::Engine& engine) {
    // CreateGameObject takes no engine argument, so the engine has to be the current one before
    // the first object is made.
    engine.MakeCurrent();
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = PlayFeel::kWorldHalfHeight;
    const MainScreenUi ui = MainScreenUi::Build();
    BuildThemeSetting(ui);
    engine::CreateGameObject("PlayGameScript")->AddComponent<PlayGameScript>();
    // With the first main screen the game's sound player starts; each later one brings a copy
    // that shows the stored volumes on this screen's sliders and goes.
    CreateAudioManager("AudioManager", nullptr, ui.gameMusicSlider.Get(), ui.gameSoundEffectsSlider.Get());
    // The controller is given its scene references while its object is off; switching it on
    // runs its creation step.
    engine::GameObject* root = engine::CreateGameObject(GameConstants::MainScreen);
    root->SetActive(false);
    WireScreen(*root->AddComponent<MainScreenManager>(), ui);
    // Added while the object is still off, so it is switched on together with the controller it
    // sits beside.
    root->AddComponent<MainScreenBackKey>();
    root->SetActive(true);
}

}  // namespace huefall
