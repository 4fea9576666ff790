/*
 * Turns a load error's text into its event code by comparing whole strings, so text that differs
 * even in case counts as unknown.
 */
#include "ads/FacebookAdErrors.h"

#include "data/GameConstants.h"

namespace huefall {

std::string ClassifyFacebookError(const std::string& errorText) {
    using C = GameConstants;
    if (errorText == C::NetworkError) return C::CENetworkError;
    if (errorText == C::NoFill) return C::CENoFill;
    if (errorText == C::AdFrequent) return C::CEAdFrequent;
    if (errorText == C::ServerError) return C::CEServerError;
    return C::CEUnknownError;
}

}  // namespace huefall
