#pragma once

namespace huefall {

// What a load found. Damaged: a value is there but does not open as the record (moved aside by
// QuarantineDamaged). StoreError: the preferences themselves could not be read, so whether a value
// is there is not known; the file needs setting aside, not the value.
enum class LoadStatus { Loaded, Absent, Damaged, StoreError };

}  // namespace huefall
