/*
 * Reads and writes the aid as an integer preference; a stored value other than 1 counts as off.
 */
#include "flow/ColourBlindAid.h"

#include "engine/Prefs.h"

namespace huefall {

bool ColourBlindAidOn() { return engine::Prefs::GetInt(kColourBlindAidKey, 0) == 1; }

bool SetColourBlindAid(bool on) {
    if (!engine::Prefs::SetInt(kColourBlindAidKey, on ? 1 : 0)) return false;
    return engine::Prefs::Save();
}

}  // namespace huefall
