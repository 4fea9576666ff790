#include "text/FontLocator.h"

#include <string>
#include <system_error>

namespace huefall {

// The page packs the families the game asks for under /fonts, one file each, named after the
// family without its spaces ("Noto Sans Tamil" is /fonts/NotoSansTamil.ttf; scripts/web).
std::optional<std::filesystem::path> FontLocator::Find(std::string_view family, std::string* error) {
    std::string file;
    for (char c : family) {
        if (c != ' ') file += c;
    }
    for (const char* extension : {".ttf", ".otf"}) {
        std::filesystem::path path = std::filesystem::path("/fonts") / (file + extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    if (error) *error = "The font family \"" + std::string(family) + "\" is not packed with the page: build it again with scripts/web.";
    return std::nullopt;
}

}  // namespace huefall
