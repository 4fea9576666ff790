// A stored value read as the profile record: Base64, the cipher, then the JSON reader.
#include "../support/FuzzTargets.h"
#include "../support/StoredRecord.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"

int FuzzStoredProfile(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzStoredRecord<huefall::UserDataModel>(
        data, size, huefall::GameConstants::UserDataModelState, "The profile");
}
