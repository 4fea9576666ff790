#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A whole file read for parsing, with a size limit: files that come from outside (recordings,
// settings) may be anything, /dev/zero or a folder included. Reading stops one byte past the
// limit, whatever the file's true size, so nothing big is ever held.
struct LimitedRead {
    enum class Problem { None, CannotOpen, Folder, TooLarge, ReadFailed };

    Problem problem = Problem::None;
    std::string text;    // the file's bytes when problem is None
    std::string reason;  // the system's words for CannotOpen and ReadFailed

    static LimitedRead From(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace engine
