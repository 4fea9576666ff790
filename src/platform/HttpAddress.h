#pragma once
#include <optional>
#include <string>

namespace huefall {

// A web address split for cpp-httplib: its origin (scheme://host[:port]) and its path with the
// query. Only http and https addresses split; anything else is refused.
struct HttpAddress {
    std::string origin;
    std::string path;

    static std::optional<HttpAddress> Split(const std::string& url);
};

}  // namespace huefall
