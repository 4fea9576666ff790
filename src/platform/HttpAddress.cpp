/*
 * Checks a web address and cuts it in two: the scheme gives the start of the host, the first of /
 * ? # its end, and the rest becomes the path.
 */
#include "platform/HttpAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace huefall {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// isspace is undefined for negative char values, hence the cast.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The part after the scheme's "://": one pass, nothing that can backtrack.
std::size_t SchemeLength(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (StartsWithNoCase(url, scheme)) return scheme.size();
    }
    return 0;
}

}  // namespace

std::optional<HttpAddress> HttpAddress::Split(const std::string& url) {
    if (url.size() > kLongest) return std::nullopt;
    const std::size_t scheme = SchemeLength(url);
    if (scheme == 0) return std::nullopt;
    const std::size_t hostEnd = url.find_first_of("/?#", scheme);
    const std::size_t end = hostEnd == std::string::npos ? url.size() : hostEnd;
    // A scheme with no host after it is refused.
    if (end == scheme) return std::nullopt;
    // Whitespace anywhere, or a fragment, refuses the whole address; neither is cut off.
    if (std::any_of(url.begin(), url.end(), IsSpace) || url.find('#', end) != std::string::npos) return std::nullopt;
    std::string path = url.substr(end);
    // A bare host gets "/", and "?x=1" straight after the host becomes "/?x=1".
    if (path.empty() || path[0] != '/') path.insert(path.begin(), '/');
    return HttpAddress{url.substr(0, end), path};
}

std::string HttpAddress::WhyNot(const std::string& url) {
    if (url.size() > kLongest) {
        // An overlong address is described by its length, which keeps the message short.
        return "the address of " + std::to_string(url.size()) + " characters is longer than the " +
               std::to_string(kLongest) + " an http or https address may have";
    }
    return "\"" + url + "\" is not an http or https address";
}

}  // namespace huefall
