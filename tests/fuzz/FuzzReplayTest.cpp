// Every input kept from fuzzing goes through its target again, so a fault once found stays
// fixed without clang. tests/fixtures/fuzz/<target>/ holds them; fuzz-pending/ is not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzSeeds.h"
#include "FuzzTargets.h"

namespace huefall::fuzz {

// Test names and failures show the target's name.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(HUEFALL_FIXTURES) / "fuzz";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Runs one input; a crash ends the program, anything thrown fails the test with its message.
void Replay(const FuzzTarget& target, const std::string& input, const std::string& label) {
    try {
        target.function(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    } catch (const std::exception& e) {
        ADD_FAILURE() << target.name << " on " << label << ": " << e.what();
    } catch (...) {
        ADD_FAILURE() << target.name << " on " << label << ": a non-standard exception";
    }
}

class FuzzReplay : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplay, KeptInputsRunClean) {
    for (const fs::path& file : FilesIn(kFixtures / GetParam().name)) {
        Replay(GetParam(), ReadBytes(file), file.string());
    }
}

// The seeds are what the game itself ships and stores: they must pass every check of the target
// (a packed record that does not survive a save would fail here).
TEST_P(FuzzReplay, SeedsAndTinyInputsRunClean) {
    const auto seeds = SeedsOf(GetParam().name, {HUEFALL_SOURCE_ASSETS, HUEFALL_VECTORS});
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << GetParam().name;
    for (std::size_t i = 0; i < seeds.size(); ++i) Replay(GetParam(), seeds[i], "seed " + std::to_string(i));
    for (const std::string& tiny : {std::string(), std::string(1, '\0'), std::string(1, '\x01'), std::string("{}")}) {
        Replay(GetParam(), tiny, "the " + std::to_string(tiny.size()) + "-byte input");
    }
}

TEST(FuzzFixtures, EveryFolderNamesATarget) {
    const auto targets = FuzzTargets();
    for (const fs::path& root : {kFixtures, fs::path(HUEFALL_FIXTURES) / "fuzz-pending"}) {
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(root, missing)) {
            if (!entry.is_directory()) continue;
            const std::string name = entry.path().filename().string();
            const bool known =
                std::any_of(targets.begin(), targets.end(), [&](const FuzzTarget& t) { return t.name == name; });
            EXPECT_TRUE(known) << entry.path() << " is named after no fuzz target";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall::fuzz
