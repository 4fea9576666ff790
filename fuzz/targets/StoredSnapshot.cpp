// A stored value read as the progress snapshot record: Base64, the cipher, then the JSON reader.
#include "../support/FuzzTargets.h"
#include "../support/StoredRecord.h"
#include "data/GameConstants.h"
#include "data/GameUserState.h"

int FuzzStoredSnapshot(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzStoredRecord<huefall::GameUserState>(data, size, huefall::GameConstants::UserStateJson,
                                                                   "The progress snapshot");
}
