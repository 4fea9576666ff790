// A stored value read as the update flags record: Base64, the cipher, then the JSON reader.
#include "../support/FuzzTargets.h"
#include "../support/StoredRecord.h"
#include "data/GameConstants.h"
#include "data/UserUpdation.h"

int FuzzStoredUpdates(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzStoredRecord<huefall::UserUpdation>(data, size, huefall::GameConstants::UserAfterUpdates,
                                                                  "The update flags");
}
