#pragma once
#include <cstdint>
#include <string>

namespace huefall {

// One of the operator's own advertisements, as the game shows it: its picture (decoded, under
// `picture` in the runtime pictures), a line of text, the address a press opens, and its weight
// among the creatives of its slot ("banner" or "fullscreen").
struct HouseCreative {
    std::int64_t id = 0;
    std::string slot;
    std::string text;
    std::string target;
    int weight = 1;
    std::string picture;
    float aspect = 1;  // the picture's width over its height
};

}  // namespace huefall
