#pragma once
#include <string_view>

#include "data/JsonFwd.h"

namespace huefall {

// Parses the JSON text of a stored or packed record. The deepest record of the game (a property
// bag inside a layout record of a level of an episode) nests 9 levels; text nested deeper than
// kMaxNesting is refused before it is parsed, since printing or copying such a tree recurses once
// per level and a forged record of 60 000 levels would overflow the stack.
class RecordJson {
public:
    static constexpr int kMaxNesting = 64;

    // The parsed JSON. Throws RecordShapeError for text nested too deep, nlohmann's parse_error
    // for text that is not JSON.
    static Json Parse(std::string_view text);

    // How deep the arrays and objects of the text nest (0 for a plain value). Brackets inside
    // strings do not count; the text need not be valid JSON. Stops counting past limit.
    static int Nesting(std::string_view text, int limit = kMaxNesting);
};

}  // namespace huefall
