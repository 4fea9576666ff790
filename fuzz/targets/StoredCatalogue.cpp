// A stored value read as the catalogue record: Base64, the cipher, then the JSON reader.
#include "../support/FuzzTargets.h"
#include "../support/StoredRecord.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"

int FuzzStoredCatalogue(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzStoredRecord<huefall::GameDataModel>(data, size, huefall::GameConstants::GameObjectState,
                                                                   "The catalogue");
}
