/*
 * Reads a level catalogue from disk into records, finds and replaces levels in it, and writes it
 * back. Load parses and checks the whole file before handing it out; Find and Put then work on
 * that in-memory catalogue, and nothing reaches the disk until Save. Slots count episodes and
 * levels from 0, and failures such as an unreadable file or a missing slot are thrown as
 * EditorError with a sentence for the user.
 */
#include "editor/CatalogueFile.h"

#include <fstream>

#include "data/CatalogueCheck.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "data/RecordJson.h"
#include "editor/EditorError.h"
#include "engine/LimitedRead.h"
#include "engine/Resources.h"

namespace huefall {
namespace {

using Episodes = std::vector<std::shared_ptr<Episode>>;

// A layout whose NonBoosters list is missing or empty counts as no layout, so FirstOpenSlot offers
// such a level as open.
bool HasLayout(const Level& level) {
    return level.GameLayout && level.GameLayout->NonBoosters && !level.GameLayout->NonBoosters->empty();
}

}  // namespace

std::filesystem::path CatalogueFile::Packed() {
    return engine::Resources::AssetsDir() / (std::string(GameConstants::DefaultGameLayout) + ".json");
}

GameDataModel CatalogueFile::Load(const std::filesystem::path& file) {
    // The size limit is 64u << 20, or 67,108,864 bytes.
    const auto read = engine::LimitedRead::From(file, kLargestFile);
    if (read.problem != engine::LimitedRead::Problem::None) {
        throw EditorError("The catalogue " + file.string() + " cannot be read" + (read.reason.empty() ? "" : ": " + read.reason) + ".");
    }
    GameDataModel catalogue;
    try {
        catalogue = RecordJson::Parse(read.text).get<GameDataModel>();
    } catch (const std::exception& e) {
        throw EditorError("The catalogue " + file.string() + " is not a level catalogue: " + e.what());
    }
    // The same gate as the game's: a catalogue it would refuse is not edited either.
    if (auto why = CatalogueCheck::WhyUnusable(catalogue)) {
        throw EditorError("The catalogue " + file.string() + " cannot be used: " + *why + ".");
    }
    return catalogue;
}

std::string CatalogueFile::Written(const GameDataModel& catalogue) { return Json(catalogue).dump(2) + "\n"; }

void CatalogueFile::Save(const std::filesystem::path& file, const GameDataModel& catalogue) {
    auto temporary = file;
    // Appends to the full name, giving "x.json.tmp" beside "x.json"; in the same directory, the
    // rename below does not have to cross file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Written(catalogue);
        // Flushing here brings out write errors while the old catalogue is still untouched. The
        // enclosing block then closes the stream before the rename, which Windows can refuse for
        // an open file.
        if (!out.flush()) throw EditorError("The catalogue cannot be written to " + temporary.string() + "; nothing was saved.");
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) throw EditorError("The catalogue cannot be written to " + file.string() + ": " + ec.message() + ".");
}

std::shared_ptr<Level> CatalogueFile::Find(const GameDataModel& catalogue, LevelId slot) {
    const Episodes* episodes = catalogue.EpisodeList ? &*catalogue.EpisodeList : nullptr;
    const auto e = static_cast<size_t>(slot.episode);
    // A negative episode turns into a huge index in the cast above, so the sign is tested on the
    // original number.
    if (!episodes || slot.episode < 0 || e >= episodes->size() || !(*episodes)[e] || !(*episodes)[e]->LevelList) {
        throw EditorError("The catalogue has no episode " + std::to_string(slot.episode) + ".");
    }
    const auto& levels = *(*episodes)[e]->LevelList;
    const auto l = static_cast<size_t>(slot.level);
    if (slot.level < 0 || l >= levels.size() || !levels[l]) {
        throw EditorError("The catalogue has no level " + slot.ToString() + ": episode " + std::to_string(slot.episode) +
                          " has " + std::to_string(levels.size()) + " levels, counted from 0.");
    }
    // The pointer is shared with the catalogue, even a const one: changing the level through it
    // changes the catalogue.
    return levels[l];
}

void CatalogueFile::Put(GameDataModel& catalogue, LevelId slot, const Level& level) {
    // The round trip through JSON makes a deep copy, so later edits to the caller's level do not
    // reach the catalogue through shared pointers.
    auto copy = std::make_shared<Level>(Json(level).get<Level>());
    // Called only for its checks, which make the dereferences on the next line valid. It asks for
    // level 0, so the episode needs a first level too.
    Find(catalogue, {slot.episode, 0});  // the episode must exist
    auto& levels = *(*catalogue.EpisodeList)[static_cast<size_t>(slot.episode)]->LevelList;
    const auto l = static_cast<size_t>(slot.level);
    // With 20 levels, slot 5 replaces, slot 20 appends and slot 21 throws; a negative level
    // becomes a huge index and throws as well.
    if (l < levels.size()) {
        levels[l] = copy;
    } else if (l == levels.size()) {
        levels.push_back(copy);
    } else {
        throw EditorError("Level " + slot.ToString() + " would leave a gap after the episode's last level.");
    }
}

LevelId CatalogueFile::FirstOpenSlot(const GameDataModel& catalogue) {
    if (!catalogue.EpisodeList || catalogue.EpisodeList->empty()) throw EditorError("The catalogue has no episodes.");
    const auto& episodes = *catalogue.EpisodeList;
    for (size_t e = 0; e < episodes.size(); ++e) {
        if (!episodes[e] || !episodes[e]->LevelList) continue;
        const auto& levels = *episodes[e]->LevelList;
        for (size_t l = 0; l < levels.size(); ++l) {
            // The lowest episode wins, then the lowest level in it; null entries are passed over.
            if (levels[l] && !HasLayout(*levels[l])) return {static_cast<int>(e), static_cast<int>(l)};
        }
    }
    throw EditorError("Every level of the catalogue has a layout already: open one with --edit E:L.");
}

std::filesystem::path CatalogueFile::SolutionFile(const std::filesystem::path& catalogue, LevelId slot) {
    // Episode 2, level 14 gives solutions/2-14.json; only the path is built, nothing is created.
    return catalogue.parent_path() / "solutions" / (std::to_string(slot.episode) + "-" + std::to_string(slot.level) + ".json");
}

}  // namespace huefall
