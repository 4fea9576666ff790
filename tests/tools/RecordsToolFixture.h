#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SqlitePrefs.h"
#include "support/ToolRunner.h"

namespace huefall::test {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A scratch dir of its own with a data dir in it, used by the game's own store in this process,
// and huefall-records run against it.
class RecordsToolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("huefall-records-" + std::to_string(seed()));
        engine::Settings::Clear();
        UseDataDir(DataDir());
    }
    void TearDown() override {
        engine::Prefs::UseBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path DataDir() const { return dir_ / "data"; }
    std::filesystem::path PrefsFile() const { return DataDir() / "prefs.sqlite3"; }
    void UseDataDir(const std::filesystem::path& dataDir) {
        engine::Prefs::UseBackend(std::make_shared<engine::SqlitePrefs>(dataDir / "prefs.sqlite3"));
    }
    // Closes the store in this process, so that the tool is the only one using the file.
    void LetGo() { engine::Prefs::UseBackend(nullptr); }
    ToolRun Run(std::vector<std::string> args, const std::string& input = "",
                const std::map<std::string, std::string>& env = {}) {
        return RunTool("huefall-records", args, input, dir_ / "run", env);
    }
    ToolRun RunOnData(std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), {"--data-dir", DataDir().string()});
        return Run(args, input);
    }

    std::filesystem::path dir_;
};

}  // namespace huefall::test
