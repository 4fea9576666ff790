#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Writes a whole file in place of another: the text goes to a temporary file beside it, is
// synced, and then takes the old one's name in one rename. A full disk or a crash leaves the old
// file as it was, never a cut-off one.
class FileReplace {
public:
    // Nothing when written; otherwise the reason, as the end of a sentence ("No space left on device").
    static std::optional<std::string> Write(const std::filesystem::path& file, const std::string& text);
};

}  // namespace engine
