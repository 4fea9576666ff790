#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace huefall {

// Finds installed font files by family name through fontconfig (never by path).
class FontLocator {
public:
    // The regular face of `family`; nullopt with a sentence in `error` when it is not installed.
    static std::optional<std::filesystem::path> Find(std::string_view family, std::string* error = nullptr);
};

}  // namespace huefall
