// Writes the seeds of every fuzz target: fuzz-seeds ASSETS_DIR VECTORS_DIR OUT_DIR
// makes OUT_DIR/<target>/<n> afresh.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "FuzzSeeds.h"
#include "FuzzTargets.h"

// Exits with 2 for wrong arguments, 1 for a target without seeds and 0 when every target has its
// folder.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 4) {
        std::cerr << "Usage: fuzz-seeds ASSETS_DIR VECTORS_DIR OUT_DIR\n";
        return 2;
    }
    const huefall::fuzz::SeedSources from{argv[1], argv[2]};
    const fs::path out = argv[3];
    for (const auto& target : huefall::fuzz::FuzzTargets()) {
        const fs::path folder = out / target.name;
        // Clears the earlier seeds first: if a target went from 26 seeds to 24, files 24 and 25
        // would otherwise stay behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const auto seeds = huefall::fuzz::SeedsOf(target.name, from);
        if (seeds.empty()) {
            std::cerr << "No seeds for the fuzz target " << target.name
                      << ": add them to fuzz/support/FuzzSeeds.cpp.\n";
            return 1;
        }
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            // Binary mode keeps the seed's bytes unchanged, and the temporary stream closes the
            // file at the end of the statement.
            std::ofstream(folder / std::to_string(i), std::ios::binary) << seeds[i];
        }
    }
    return 0;
}
