#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON nested deeper than the reader allows. Deep values are refused while they are parsed:
// printing or walking them recursively would overflow the stack.
class JsonTooDeep : public std::runtime_error {
public:
    explicit JsonTooDeep(int limit)
        : std::runtime_error("JSON nested more than " + std::to_string(limit) + " deep"), limit(limit) {}
    int limit;
};

// Parses text whose objects and lists nest at most maxNesting deep (the outermost counts as 1).
// Throws JsonTooDeep, or the JSON library's exceptions for text that is not JSON.
template <class JsonT>
JsonT ParseJsonNestedAtMost(std::string_view text, int maxNesting) {
    using Event = typename JsonT::parse_event_t;
    // The callback's depth counts the containers around the one that starts.
    auto check = [maxNesting](int depth, Event event, JsonT&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxNesting) {
            throw JsonTooDeep(maxNesting);
        }
        return true;
    };
    return JsonT::parse(text.begin(), text.end(), check);
}

}  // namespace engine
