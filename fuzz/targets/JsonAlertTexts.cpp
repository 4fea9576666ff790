// Plain JSON read as the help texts record, as the packed resources are.
#include "../support/FuzzTargets.h"
#include "../support/RecordRoundTrip.h"
#include "text/SystemAlertMessage.h"

int FuzzJsonAlertTexts(const std::uint8_t* data, std::size_t size) {
    return huefall::fuzz::FuzzPlainRecord<huefall::SystemAlertMessage>(data, size, "The help texts");
}
