// Plain JSON read as the profile record, as the packed resources are.
#include "../support/FuzzTargets.h"
#include "../support/RecordRoundTrip.h"
#include "data/UserDataModel.h"

int FuzzJsonProfile(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzPlainRecord<huefall::UserDataModel>(data, size, "The profile");
}
