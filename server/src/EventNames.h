#pragma once
#include <string>
#include <vector>

namespace huefall::server {

// The fixed event names of the game: start-up, panels, advertisement slots and statuses.
std::vector<std::string> PlainEventNames();

}  // namespace huefall::server
