/*
 * Keeps over-nested text away from the JSON library: one pass over the characters measures the
 * bracket depth, and the parser runs only if that depth is within the limit.
 */
#include "data/RecordJson.h"

#include <string>
#include "data/Json.h"

namespace huefall {

int RecordJson::Nesting(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields just the next character, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                // Stops at limit + 1, which is already enough for Parse to refuse.
                if (deepest > limit) return deepest;
                break;
            case ']':
            case '}':
                // A stray closer is ignored, so "]][" still counts as depth 1.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

Json RecordJson::Parse(std::string_view text) {
    if (Nesting(text) > kMaxNesting) {
        throw RecordShapeError("the JSON nests more than " + std::to_string(kMaxNesting) +
                               " levels deep, deeper than any record of the game");
    }
    return Json::parse(text);
}

}  // namespace huefall
