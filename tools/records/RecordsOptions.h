#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace huefall::records {

// What the command line asks for.
struct RecordsOptions {
    bool help = false;
    bool version = false;
    std::string command;                    // list, show, decrypt, encrypt, export, import, format
    std::vector<std::string> arguments;     // the command's own arguments
    std::filesystem::path dataDir;          // --data-dir, else the default data dir
    std::optional<std::string> passPhrase;  // --pass-phrase, else HUEFALL_PASS_PHRASE, else the setting

    // Throws UsageError with a one-line reason.
    static RecordsOptions Parse(int argc, char** argv);
    static std::string Usage();
    static std::string Version();

    std::filesystem::path PrefsFile() const;
};

}  // namespace huefall::records
