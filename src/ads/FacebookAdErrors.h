#pragma once
#include <string>

namespace huefall {

// The Audience Network's load errors by their exact text: the code that completes an error
// prefix ("fbAdEngine_reward_" + "no_fill"); anything unknown, or no text, is "unknown_error".
std::string ClassifyFacebookError(const std::string& errorText);

}  // namespace huefall
