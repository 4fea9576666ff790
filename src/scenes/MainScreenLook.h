#pragma once
#include "engine/render/Color.h"

// The main screen's colours, and the pictures drawn over them (a colour shows where a picture is missing).
namespace huefall::MainScreenLook {

inline const engine::Color kBackground{0.93f, 0.95f, 0.98f};
inline const engine::Color kBar{0.16f, 0.2f, 0.3f};
inline const engine::Color kDim{0, 0, 0, 0.6f};
inline const engine::Color kCard{1, 1, 1};
inline const engine::Color kClose{0.8f, 0.25f, 0.25f};
inline const engine::Color kAvatar{0.95f, 0.85f, 0.6f};
inline const engine::Color kBadge{0.3f, 0.36f, 0.5f};
inline const engine::Color kGold{0.95f, 0.78f, 0.2f};
inline const engine::Color kPlay{0.2f, 0.7f, 0.35f};
inline const engine::Color kLock{0.45f, 0.45f, 0.5f};
inline const engine::Color kLevel{0.3f, 0.55f, 0.9f};
inline const engine::Color kEntry{0.9f, 0.92f, 0.96f};
inline const engine::Color kButton{0.2f, 0.55f, 0.9f};
inline const engine::Color kShop{0.95f, 0.55f, 0.15f};
inline const engine::Color kQuiet{0.35f, 0.37f, 0.6f};
inline const engine::Color kInk{0.13f, 0.16f, 0.25f};

// The Basic theme's pictures; the theme setting swaps the themed ones for the player's theme.
inline constexpr const char* kBackgroundPicture = "mainscreen_basic";
inline constexpr const char* kBarPicture = "topbar_basic";
inline constexpr const char* kCardPicture = "card_basic";
inline constexpr const char* kAvatarFrame = "avatar_frame";  // over the avatar picture
inline constexpr const char* kBadgePicture = "badge";
inline constexpr const char* kTitlePlate = "title_plate";
inline constexpr const char* kPlayPicture = "button_green";
inline constexpr const char* kButtonPicture = "button_blue";
inline constexpr const char* kShopPicture = "button_orange";
inline constexpr const char* kQuietPicture = "button_violet";
inline constexpr const char* kClosePicture = "button_close";
inline constexpr const char* kEpisodePicture = "episode_card";
inline constexpr const char* kEpisodeLockedPicture = "episode_locked";
inline constexpr const char* kLevelLockedPicture = "level_locked";
inline constexpr const char* kLevelOpenPicture = "level_open";
inline constexpr const char* kStarSlotsPicture = "stars_row_empty";

}  // namespace huefall::MainScreenLook
