#pragma once

namespace huefall {

// The layout of a data dir that the game and huefall-records read and write: one SQLite table
// prefs(key, kind, value), records as Rijndael-256 CBC over a PBKDF2-SHA1 key, in Base64.
// A change that older saves cannot be read with raises it; --version prints it so that support can
// tell which builds share saves.
inline constexpr int kStoreFormat = 1;

}  // namespace huefall
