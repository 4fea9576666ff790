#pragma once
#include <optional>
#include <string>

#include "engine/PrefsBackend.h"

namespace huefall {

// The plain (unencrypted) preferences the game keeps, and the kind of value each holds: the dates
// and markers that sit beside the encrypted records.
class PlainKeys {
public:
    // "Episode_" + episode (from 0): set once the episode's last level is won.
    static constexpr const char* EpisodeMarkerPrefix = "Episode_";

    // The kind the game stores under key, or nothing when key is not one of its plain keys.
    static std::optional<engine::PrefValue::Kind> KindOf(const std::string& key);
};

}  // namespace huefall
