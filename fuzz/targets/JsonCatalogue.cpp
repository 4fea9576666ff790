// Plain JSON read as the catalogue record, as the packed resources are.
#include "../support/FuzzTargets.h"
#include "../support/RecordRoundTrip.h"
#include "data/GameDataModel.h"

int FuzzJsonCatalogue(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzPlainRecord<huefall::GameDataModel>(data, size, "The catalogue");
}
