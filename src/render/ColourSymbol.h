#pragma once
#include <string>

namespace huefall {

// The symbol picture of the colour a picture stands for, for the colour-blind aid: "ball_red",
// "bucket_space_red", "filter_red" and "gear_red" all give "symbol_red". Empty for pictures
// that carry no colour of play (the small ball, plain gears, a bucket's glow, everything else).
std::string ColourSymbolOf(const std::string& sprite);

// True for the pictures whose symbol marks the picture from above it rather than inside it
// (buckets and filters: balls pass over and into them).
bool SymbolDrawnOnTop(const std::string& sprite);

}  // namespace huefall
