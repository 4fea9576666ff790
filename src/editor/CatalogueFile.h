#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "data/GameDataModel.h"
#include "replay/LevelId.h"

namespace huefall {

// The catalogue file the editor reads and writes (assets/DefaultGameState.json or one given
// with --catalogue): read as the records, written in the same exact form as
// `huefall-records format catalogue`, through a temporary file so a failed write keeps the old.
class CatalogueFile {
public:
    static constexpr std::size_t kLargestFile = 64u << 20;

    static std::filesystem::path Packed();  // the packed catalogue of the assets

    // Each throws EditorError with a sentence.
    static GameDataModel Load(const std::filesystem::path& file);
    static void Save(const std::filesystem::path& file, const GameDataModel& catalogue);
    static std::string Written(const GameDataModel& catalogue);

    // The level record at the slot; throws EditorError when the catalogue has no such level.
    static std::shared_ptr<Level> Find(const GameDataModel& catalogue, LevelId slot);
    // Replaces the record at the slot, or adds it as the next level of its episode.
    static void Put(GameDataModel& catalogue, LevelId slot, const Level& level);
    // Where a new level goes: the first level without a layout, else after the last level.
    static LevelId FirstOpenSlot(const GameDataModel& catalogue);
    // Recorded solutions sit in solutions/ beside the catalogue.
    static std::filesystem::path SolutionFile(const std::filesystem::path& catalogue, LevelId slot);
};

}  // namespace huefall
