/*
 * Gives editor tests a catalogue file they may overwrite and a way to read it back byte for byte,
 * so that saved files can be compared with the original.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/CatalogueFile.h"
#include "support/SqliteFile.h"

namespace huefall::test {

// A private copy of the packed catalogue in a fresh folder, removed with the object.
class CatalogueCopy {
public:
    CatalogueCopy() : dir_(engine::test::FreshTempDir("huefall-editor-")) {
        std::filesystem::copy_file(CatalogueFile::Packed(), file());
    }
    ~CatalogueCopy() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the test program.
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path file() const { return dir_ / "DefaultGameState.json"; }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace huefall::test
