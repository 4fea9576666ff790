/*
 * Matches an address against one pattern that captures origin and path separately; a fragment or
 * white space makes it fail.
 */
#include "platform/HttpAddress.h"

#include <regex>

namespace huefall {

std::optional<HttpAddress> HttpAddress::Split(const std::string& url) {
    static const std::regex form(R"(^(https?://[^/?#\s]+)([^#\s]*)$)", std::regex::icase);
    std::smatch m;
    if (!std::regex_match(url, m, form)) return std::nullopt;
    std::string path = m[2].str();
    // A query straight after the host gets its slash: ?x=1 becomes /?x=1.
    if (path.empty() || path[0] != '/') path.insert(path.begin(), '/');
    return HttpAddress{m[1].str(), path};
}

}  // namespace huefall
