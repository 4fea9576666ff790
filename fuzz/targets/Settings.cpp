// A --settings file laid over the packed settings, then read as the game reads it.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "data/GameConstants.h"
#include "engine/Settings.h"

namespace {

// Overlay reads a file: each process writes its inputs to a file of its own.
class InputFile {
public:
    InputFile()
        : path_(std::filesystem::temp_directory_path() /
                ("huefall-fuzz-settings-" + std::to_string(::getpid()) + ".json")) {}
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& Write(std::string_view text) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return path_;
    }

private:
    std::filesystem::path path_;
};

// What the game reads of its settings, and a few reads of each kind.
void ReadAsTheGameDoes() {
    (void)huefall::GameConstants::GamePassPhrase();
    for (const char* key : {"links.storePage", "store", "store.passPhrase.x", "", ".", "a..b"}) {
        (void)engine::Settings::GetString(key, "");
        (void)engine::Settings::GetNumber(key, 0.0);
        (void)engine::Settings::GetBool(key, false);
    }
}

}  // namespace

int FuzzSettings(const std::uint8_t* data, std::size_t size) {
    static const InputFile file;
    const auto& path = file.Write(huefall::fuzz::AsText(data, size));
    engine::Settings::Clear();
    engine::Settings::LoadDefaults();
    std::vector<std::string> ignored;
    std::optional<std::string> error = engine::Settings::Overlay(path, ignored);
    huefall::fuzz::Check(!error || !error->empty(), "A settings file was refused without a reason");
    for (const std::string& why : ignored) huefall::fuzz::Check(!why.empty(), "A setting was ignored without a reason");
    ReadAsTheGameDoes();
    engine::Settings::Clear();
    return 0;
}
