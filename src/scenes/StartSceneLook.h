#pragma once
#include "engine/Vector.h"
#include "engine/render/Color.h"

// The start scene's pictures, colours and places (reference pixels, centre-relative).
namespace huefall::StartSceneLook {

inline constexpr const char* kScreenPicture = "mainscreen_basic";
inline constexpr const char* kPagePicture = "start_page";  // a backdrop with the card of a panel
inline constexpr const char* kTitlePlate = "title_plate";
inline constexpr const char* kCharacter = "helpCharacter";
inline constexpr const char* kIcon = "icon";
inline constexpr const char* kMainButton = "button_blue";
inline constexpr const char* kQuietButton = "button_grey";
inline constexpr const char* kLinkButton = "button_violet";

inline const engine::Color kScreen{0.96f, 0.94f, 0.88f};
inline const engine::Color kPage{1, 1, 1};
inline const engine::Color kInk{0.13f, 0.16f, 0.25f};
inline const engine::Color kButton{0.2f, 0.55f, 0.9f};
inline const engine::Color kQuiet{0.6f, 0.6f, 0.6f};
inline const engine::Color kLink{0.35f, 0.35f, 0.5f};

inline const engine::Vector2 kButtonSize{240, 54};
// The terms page's buttons are wider: their captions run long in the Indian scripts.
inline const engine::Vector2 kTermsButtonSize{320, 54};
inline const engine::Vector2 kPanelTitleAt{0, 300};  // on the card's upper edge
inline const engine::Vector2 kPanelTitleSize{300, 72};
inline constexpr float kLanguageStep = 60;

}  // namespace huefall::StartSceneLook
