// A stored value read as the ball presets record: Base64, the cipher, then the JSON reader.
#include "../support/FuzzTargets.h"
#include "../support/StoredRecord.h"
#include "data/GameConstants.h"
#include "data/GameObjectProperties.h"

int FuzzStoredPresets(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzStoredRecord<huefall::GameObjectProperties>(
        data, size, huefall::GameConstants::DefaultGameObjectProperties, "The ball presets");
}
