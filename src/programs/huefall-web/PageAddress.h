#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "launch/CommandLine.h"

namespace huefall {

// What the page's address asks of the game, as the command line would: `?replay=E:L` plays that
// level's recorded solution as fast as it can and reports the outcome, `?seed=N` seeds the run. The page hands its query to the program as its one argument. No other key is taken, so an address cannot reach files or
// options a player should not.
class PageAddress {
public:
    // The query part of the address (with or without its "?"); the sentence of a mistake.
    static std::optional<std::string> Parse(std::string_view query, CommandLine& out);
};

}  // namespace huefall
