/*
 * Holds the shared colours from which the panels take their rows, tabs, captions and marks, so a
 * change here shows wherever a name is used.
 */
#pragma once
#include "engine/render/Color.h"

// Colours of the main screen's panels (shop, themes, settings, profile).
namespace huefall::PanelLook {

inline const engine::Color kTabOpen{0.16f, 0.2f, 0.3f};
inline const engine::Color kTabClosed{0.62f, 0.7f, 0.84f};
inline const engine::Color kTabMarker{0.95f, 0.78f, 0.2f};
inline const engine::Color kRow{0.93f, 0.95f, 0.98f};
inline const engine::Color kOwned{0.14f, 0.5f, 0.23f};
// The fourth value is the opacity; at 0.55 the theme preview beneath stays visible.
inline const engine::Color kShade{0.1f, 0.12f, 0.18f, 0.55f};
inline const engine::Color kTrack{0.8f, 0.84f, 0.9f};
inline const engine::Color kInUse{0.2f, 0.7f, 0.35f};
inline const engine::Color kCaption{0.3f, 0.34f, 0.42f};

}  // namespace huefall::PanelLook
