// Plain JSON read as the ball presets record, as the packed resources are.
#include "../support/FuzzTargets.h"
#include "../support/RecordRoundTrip.h"
#include "data/GameObjectProperties.h"

int FuzzJsonPresets(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzPlainRecord<huefall::GameObjectProperties>(data, size, "The ball presets");
}
