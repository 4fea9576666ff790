#pragma once
#include <string>

namespace engine {

// The current time in UTC as "20261223T221530Z": sorts by time and is safe in a key or file name.
std::string UtcStamp();

}  // namespace engine
