#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace huefall::fuzz {

// Where seeds are made from: the packed assets and the stored-record known answers.
struct SeedSources {
    std::filesystem::path assets;
    std::filesystem::path vectors;
};

// The starting inputs of one target, made from what the game really reads (packed files, their
// stored form, recorded solutions, texts of the localisation table). Empty for an unknown name.
std::vector<std::string> SeedsOf(std::string_view target, const SeedSources& from);

// The packed catalogue cut to its first episode's first levels: small enough to mutate quickly.
std::string SmallCatalogue(const std::string& catalogue);

}  // namespace huefall::fuzz
