#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace huefall::server {

// Standard base64 with padding; nullopt for anything else.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace huefall::server
