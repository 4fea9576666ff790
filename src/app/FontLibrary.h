#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

namespace huefall {

// The system fonts behind the game's font slots, found through fontconfig and opened with
// SDL_ttf (HarfBuzz shaping, the script set on every font so Indian scripts shape right).
// A slot is named by its number or its language:
//   "0" "Latin" (also empty), "1" "Telugu", "2" "Hindi", "3" "Malayalam", "4" "Gujarati",
//   "5" "Bengali", "6" "Kannada", "7" "Marathi", "8" "Tamil".
// Slot 2 shows Hindi text that is in the legacy glyph encoding: the painter maps it back to
// Unicode before shaping. Any other name is taken as a font family (Latin script).
class FontLibrary {
public:
    struct Face {
        std::string family;           // as fontconfig found it
        std::string script;           // ISO 15924 tag for shaping: "Latn", "Deva", ...
        bool legacyHindi = false;     // text arrives in the legacy encoding
        std::filesystem::path file;
        int index = 0;                // face inside a collection file
        bool operator<(const Face& o) const { return std::tie(file, index, script) < std::tie(o.file, o.index, o.script); }
    };

    FontLibrary();  // throws std::runtime_error when SDL_ttf cannot start
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Throws std::runtime_error when not even the Latin font can be found.
    const Face& FaceFor(const std::string& slot);
    const Face& Latin() { return FaceFor(""); }
    // The face at a pixel size (the em square), kept open for the next call.
    TTF_Font* Open(const Face& face, int pixelSize, bool bold);

private:
    struct FontKey {
        Face face;
        int pixelSize;
        bool bold;
        bool operator<(const FontKey& o) const {
            return std::tie(face, pixelSize, bold) < std::tie(o.face, o.pixelSize, o.bold);
        }
    };
    struct FontClose {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };

    Face Resolve(const std::string& slot);

    std::map<std::string, Face> faces_;
    std::map<FontKey, std::unique_ptr<TTF_Font, FontClose>> open_;
};

}  // namespace huefall
