#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace huefall {

// A web address split for cpp-httplib: its origin (scheme://host[:port]) and its path with the
// query. Only http and https addresses split; anything else is refused.
struct HttpAddress {
    // Browsers and servers commonly stop at about this many characters; a configured address
    // longer than that is a mistake.
    static constexpr std::size_t kLongest = 2048;

    std::string origin;
    std::string path;

    static std::optional<HttpAddress> Split(const std::string& url);
    // Why Split refuses url, as the end of a sentence ("... is not an http or https address").
    static std::string WhyNot(const std::string& url);
};

}  // namespace huefall
