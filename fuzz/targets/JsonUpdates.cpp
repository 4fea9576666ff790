// Plain JSON read as the update flags record, as the packed resources are.
#include "../support/FuzzTargets.h"
#include "../support/RecordRoundTrip.h"
#include "data/UserUpdation.h"

int FuzzJsonUpdates(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzPlainRecord<huefall::UserUpdation>(data, size, "The update flags");
}
