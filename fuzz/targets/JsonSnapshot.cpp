// Plain JSON read as the progress snapshot record, as the packed resources are.
#include "../support/FuzzTargets.h"
#include "../support/RecordRoundTrip.h"
#include "data/GameUserState.h"

int FuzzJsonSnapshot(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzPlainRecord<huefall::GameUserState>(data, size, "The progress snapshot");
}
