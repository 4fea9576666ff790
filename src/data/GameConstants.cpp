/*
 * Fetches the store's pass phrase from the settings, passing the built-in default along.
 */
#include "data/GameConstants.h"

#include "engine/Settings.h"

namespace huefall {

std::string GameConstants::GamePassPhrase() {
    return engine::Settings::GetString(PassPhraseSetting, DefaultGamePassPhrase);
}

}  // namespace huefall
