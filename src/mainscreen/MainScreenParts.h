#pragma once
#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class Button;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace huefall {

// The main screen's panels and the elements of them the controller writes, set up with the scene.
// Children by position:
//   an episode button: 0 label, 1 lock image;
//   a level button: 0 content image (0 number label, 1 star row with three stars), 1 lock image;
//   languagePanel: 0 picker for India, 1 picker for everywhere else;
//   avatarPanel: entry a + 1 is avatar a (its picture on the entry's image, its child 0 the mark
//   shown while it is the chosen one);
//   successFullPanel: the dialog elements, one shown at a time: the parents of the picture and
//   of the two dialog texts;
//   a shop row of an episode or a theme: 0 icon, 1 name, 2 coin, 3 price, 4 buy button, 5 the
//   owned mark (shown instead of 2 to 4 once owned).
struct MainScreenParts {
    engine::Handle<engine::GameObject> shopPanel, mapPanel, levelPanel, settingsPanel, themePanel, profilePanel,
        coinPanel, avatarPanel, inventoryPanel, successFullPanel, languagePanel, offlineEarningsPanel, shieldPanel,
        howToPlayPanel;

    std::vector<engine::Handle<engine::GameObject>> episodeButtons;  // by episode number
    engine::Handle<engine::Text> versionLabel;                       // on the settings panel
    std::array<engine::Handle<engine::Text>, 3> shopGoldLabels;      // one per shop tab
    std::array<engine::Handle<engine::Text>, 4> episodePrices;       // by episode number (0 has none)
    std::array<engine::Handle<engine::Text>, 3> themePrices;         // by theme type
    std::vector<engine::Handle<engine::Text>> boosterPrices;  // every booster costs the first price
    std::array<engine::Handle<engine::GameObject>, 4> episodeRows;   // shop rows by episode number (0 has none)
    std::array<engine::Handle<engine::GameObject>, 3> themeRows;     // shop rows by theme type (0 has none)
    std::array<engine::Handle<engine::GameObject>, 3> themeLocks;    // on a theme panel entry while not owned
    std::array<engine::Handle<engine::Text>, 3> themeLockPrices;     // the price shown on that lock
    std::array<engine::Handle<engine::GameObject>, 3> themeOwnedMarks;  // on an owned entry not in use
    engine::Handle<engine::Toggle> colourBlindToggle;                // on the settings panel
    engine::Handle<engine::Text> coinGoldLabel;
    engine::Handle<engine::Animator> coinAnimator;                   // the coin panel's animated element
    std::array<engine::Handle<engine::GameObject>, 3> themeMarks;    // selection mark by theme type
    std::array<engine::Handle<engine::Button>, 3> themeButtons;      // theme panel entries by theme type
    engine::Handle<engine::Text> profileRank, profileName, profileGold;
    engine::Handle<engine::Image> profileAvatar;
    std::array<engine::Handle<engine::InputField>, 2> nickNameFields;  // one per editor variant
    // Bar coaters, colour changers, glue, double targets, negative-ball guards, hints, time capsules.
    std::array<engine::Handle<engine::Text>, 7> inventoryCounts;
    engine::Handle<engine::Image> dialogPicture;
    engine::Handle<engine::Text> dialogText;   // the episode-bought line
    engine::Handle<engine::Text> dialogAlert;  // not enough gold, already owned, not ready yet
    engine::Handle<engine::Button> instructionButton;  // the walk-through panel's button
    engine::Handle<engine::Button> signInButton;       // the game-services sign-in control
    engine::Handle<engine::Text> signInLabel;          // its label: the offer, or the signed-in line
};

}  // namespace huefall
