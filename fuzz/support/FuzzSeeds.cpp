/*
 * Builds the starting inputs for each fuzz target from the game's assets and a table of stored
 * values. SeedsOf looks the target's name up in a table of maker functions and runs the one it
 * finds, which reads its files afresh and returns the seeds as byte strings. Some makers pass file
 * text on as it is, while others shorten it, encrypt it or convert it first. Nothing is kept
 * between calls but the table itself. A target name without a maker yields an empty list, which
 * the seed writer reports as an error.
 */
#include "FuzzSeeds.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "data/DataEncryptDecrypt.h"
#include "data/GameConstants.h"
#include "data/GameUserState.h"
#include "data/GameDataModel.h"
#include "data/Json.h"
#include "editor/ShareCode.h"
#include "editor/ShareableLevel.h"
#include "text/CSVFileLoader.h"
#include "text/ModifyHindiText.h"

namespace huefall::fuzz {
namespace {

namespace fs = std::filesystem;
using Seeds = std::vector<std::string>;

// Binary mode keeps line ends and other bytes as they are. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SnapshotJson() { return Json(GameUserState{}).dump(2); }

// The stored values of the known-answer table (its last column).
Seeds StoredVectors(const fs::path& vectors) {
    Seeds seeds;
    std::istringstream lines(ReadFile(vectors / "store-vectors.tsv"));
    for (std::string line; std::getline(lines, line);) {
        // Skips blank lines, comments and the header row; rfind with position 0 tests only whether
        // the line starts with "name" and a tab.
        if (line.empty() || line.front() == '#' || line.rfind("name\t", 0) == 0) continue;
        // Takes what follows the last tab, so "a, tab, b, tab, c" gives "c". A line without a tab
        // is taken whole, because npos + 1 wraps to 0.
        seeds.push_back(line.substr(line.rfind('\t') + 1));
    }
    return seeds;
}

// Each record both as the game stores it and marked for sealing by the target (see StoredValueOf).
Seeds Stored(const Seeds& plainRecords, const fs::path& vectors) {
    // The table's values come first, then two seeds for each record: one record and ten table rows
    // make twelve seeds.
    Seeds seeds = StoredVectors(vectors);
    for (const std::string& json : plainRecords) {
        seeds.push_back(DataEncryptDecrypt::EncryptData(json, GameConstants::DefaultGamePassPhrase));
        // The leading byte 1 is the mark. The JSON after it stays plain, so the fuzzer can change
        // its text directly.
        seeds.push_back('\x01' + json);
    }
    return seeds;
}

// Returns the first count non-empty texts in the order of the dictionary, or fewer if the table
// has fewer.
Seeds HindiTexts(const fs::path& assets, std::size_t count) {
    CSVFileLoader loader;
    loader.csvFile = ReadFile(assets / "localisation.csv");
    Seeds seeds;
    for (const auto& [key, text] : loader.GetDictionaryValues(GameConstants::CcHindi)) {
        if (seeds.size() == count) break;
        if (!text.empty()) seeds.push_back(text);
    }
    return seeds;
}

// The size is tested before getline, so no line is read beyond the last one wanted. The seeds come
// without their newlines.
Seeds FirstLines(const std::string& text, std::size_t count) {
    Seeds seeds;
    std::istringstream lines(text);
    for (std::string line; seeds.size() < count && std::getline(lines, line);) seeds.push_back(line);
    return seeds;
}

Seeds Solutions(const fs::path& assets) {
    std::vector<fs::path> files;
    std::error_code ignored;
    // With the error code, a missing folder gives an empty range instead of an exception; the
    // target then has no seeds and the seed writer stops there.
    for (const auto& entry : fs::directory_iterator(assets / "solutions", ignored)) files.push_back(entry.path());
    // Directory order is unspecified, so sorting gives each solution the same seed number on every
    // run.
    std::sort(files.begin(), files.end());
    Seeds seeds;
    for (const auto& file : files) seeds.push_back(ReadFile(file));
    return seeds;
}

}  // namespace

// Cuts the catalogue to its first episode and at most three of its levels, keeping the other
// fields: 5 episodes of 26 levels become 1 of 3. Text that does not parse, or has no episodes,
// comes back unchanged, since this parse call yields a discarded value instead of throwing.
std::string SmallCatalogue(const std::string& catalogue) {
    Json json = Json::parse(catalogue, nullptr, false);
    if (!json.is_object() || !json["EpisodeList"].is_array() || json["EpisodeList"].empty()) return catalogue;
    // This is a copy, so the shortened level list takes effect only when the episode is put back
    // below.
    Json episode = json["EpisodeList"][0];
    if (episode["LevelList"].is_array() && episode["LevelList"].size() > 3) {
        Json levels = Json::array();
        for (int i = 0; i < 3; ++i) levels.push_back(episode["LevelList"][i]);
        episode["LevelList"] = levels;
    }
    json["EpisodeList"] = Json::array({episode});
    return json.dump(2);
}

namespace {

std::string Asset(const SeedSources& from, const char* file) { return ReadFile(from.assets / file); }
Seeds AssetSeed(const SeedSources& from, const char* file) { return {Asset(from, file)}; }

// The small catalogue must stay last, because the StoredCatalogue maker takes back() to seal the
// small one and not the full one.
Seeds CatalogueSeeds(const SeedSources& from) {
    std::string full = Asset(from, "DefaultGameState.json");
    return {full, SmallCatalogue(full)};
}

Seeds SettingsSeeds(const SeedSources& from) {
    Seeds seeds = AssetSeed(from, "settings.json");
    seeds.push_back(R"({"store": {"passPhrase": "another phrase"}, "links": {"storePage": "https://example.org/"}})");
    return seeds;
}

Seeds CsvSeeds(const SeedSources& from) {
    std::string table = Asset(from, "localisation.csv");
    std::string head;
    // FirstLines strips the newlines, so they are added again to make the six lines a valid table
    // head.
    for (const std::string& line : FirstLines(table, 6)) head += line + "\n";
    return {table, head};
}

// Converts the Hindi texts to the legacy encoding, so the target for the way back starts from text
// in that form.
Seeds LegacyHindiSeeds(const SeedSources& from) {
    Seeds seeds = HindiTexts(from.assets, 24);
    for (std::string& text : seeds) text = ModifyHindiText::UnicodeToKrutiDev(text);
    return seeds;
}

Seeds Utf8Seeds(const SeedSources& from) {
    Seeds seeds = FirstLines(Asset(from, "localisation.csv"), 8);
    seeds.push_back("\xed\xa0\x80 \xc0\xaf \xf4\x90\x80\x80 \xe2\x82");  // surrogate, overlong, too big, cut
    return seeds;
}

// Codes of the first levels of the packed catalogue, as text and as the JSON they hold.
Seeds ShareCodeSeeds(const SeedSources& from) {
    const GameDataModel catalogue = Json::parse(Asset(from, "DefaultGameState.json")).get<GameDataModel>();
    Seeds seeds;
    const auto& levels = *catalogue.EpisodeList->front()->LevelList;
    // Level 0 is left out: levels 1, 2 and 3 give two seeds each, six in all, and a shorter first
    // episode gives fewer.
    for (int i = 1; i < 4 && i < static_cast<int>(levels.size()); ++i) {
        const LevelId slot{0, i};
        seeds.push_back(ShareCode::Encode(*levels[i], slot));
        Json json = Json::object();
        json["level"] = slot.ToString();
        json.update(ShareableLevel::ToJson(*levels[i]));
        seeds.push_back(json.dump());
    }
    return seeds;
}

using SeedMaker = Seeds (*)(const SeedSources&);
// The keys must match the target names exactly, as the seed writer looks them up by name, so a new
// fuzz target needs an entry here. The string_view keys point at literals, which live as long as
// the program.
const std::map<std::string_view, SeedMaker>& SeedMakers() {
    static const std::map<std::string_view, SeedMaker> makers = {
        {"JsonCatalogue", CatalogueSeeds},
        {"JsonProfile", [](const SeedSources& f) { return AssetSeed(f, "DefaultUserProperties.json"); }},
        {"JsonUpdates", [](const SeedSources& f) { return AssetSeed(f, "UserUpdate.json"); }},
        {"JsonSnapshot", [](const SeedSources&) { return Seeds{SnapshotJson()}; }},
        {"JsonPresets", [](const SeedSources& f) { return AssetSeed(f, "DefaultGameObjectProperties.json"); }},
        {"JsonAlertTexts", [](const SeedSources& f) { return AssetSeed(f, "AlertInstructionText.json"); }},
        {"StoredCatalogue", [](const SeedSources& f) { return Stored({CatalogueSeeds(f).back()}, f.vectors); }},
        {"StoredProfile",
         [](const SeedSources& f) { return Stored(AssetSeed(f, "DefaultUserProperties.json"), f.vectors); }},
        {"StoredUpdates", [](const SeedSources& f) { return Stored(AssetSeed(f, "UserUpdate.json"), f.vectors); }},
        {"StoredSnapshot", [](const SeedSources& f) { return Stored({SnapshotJson()}, f.vectors); }},
        {"StoredPresets",
         [](const SeedSources& f) { return Stored(AssetSeed(f, "DefaultGameObjectProperties.json"), f.vectors); }},
        {"Settings", SettingsSeeds},
        {"Csv", CsvSeeds},
        {"HindiText", [](const SeedSources& f) { return HindiTexts(f.assets, 24); }},
        {"KrutiDevBack", LegacyHindiSeeds},
        {"Utf8", Utf8Seeds},
        {"Recording", [](const SeedSources& f) { return Solutions(f.assets); }},
        {"ShareCode", ShareCodeSeeds},
        {"LevelId",
         [](const SeedSources&) {
             return Seeds{"0:3", "3:29", "0:0"};
         }},
    };
    return makers;
}

}  // namespace

Seeds SeedsOf(std::string_view target, const SeedSources& from) {
    auto maker = SeedMakers().find(target);
    return maker == SeedMakers().end() ? Seeds{} : maker->second(from);
}

}  // namespace huefall::fuzz
