#pragma once
#include "engine/render/Color.h"

// The main screen's colours.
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

}  // namespace huefall::MainScreenLook
