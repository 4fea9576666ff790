#pragma once

namespace huefall {

// Where a loaded record came from: the player's stored copy, the packed default, or nowhere.
enum class RecordSource { None, Stored, Packed };

}  // namespace huefall
