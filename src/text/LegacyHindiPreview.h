#pragma once
#include <string>
#include <string_view>

namespace huefall {

// What a Hindi text looks like once converted to the legacy encoding and drawn: some letters
// (most nukta forms, चौ, Latin letters, the colon) have no legacy code of their own.
class LegacyHindiPreview {
public:
    static std::string Shown(std::string_view unicode);
    // True when the drawn text reads exactly as written (either nukta spelling counts as one).
    static bool ShowsAsWritten(std::string_view unicode);
};

}  // namespace huefall
