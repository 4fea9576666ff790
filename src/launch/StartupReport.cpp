/*
 * Builds a text report of what the game would start with. Describe writes the version, folders,
 * settings and renderer, then lets one helper per record load it through StoredRecords::Load and
 * append its section to the same stream. A record that cannot be loaded costs only its own
 * section: the helper writes the reason in one line and returns.
 */
#include "launch/StartupReport.h"

#include <sstream>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "engine/DataDir.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "frontend/RendererChoice.h"
#include "launch/StoredRecords.h"

namespace huefall {
namespace {

// There is no default case, so a compiler that checks switches can point out a new enumerator;
// None and unlisted values reach the return at the end.
const char* SourceName(RecordSource source) {
    switch (source) {
        case RecordSource::Stored: return "saved progress";
        case RecordSource::Packed: return "packed defaults";
        case RecordSource::None: break;
    }
    return "nowhere";
}

void DescribeCatalogue(std::ostream& out) {
    auto result = StoredRecords::Load<GameDataModel>(GameConstants::GameObjectState, GameConstants::DefaultGameLayout);
    // A record without an episode list counts as no catalogue, since everything below walks that
    // list.
    if (!result.record || !result.record->EpisodeList) {
        out << "Catalogue: not available (" << result.error << ")\n";
        return;
    }
    const auto& episodes = *result.record->EpisodeList;
    int levels = 0, authored = 0;
    for (const auto& e : episodes) {
        if (!e || !e->LevelList) continue;
        for (const auto& l : *e->LevelList) {
            ++levels;
            // levels counts every slot, null entries included; authored counts those whose
            // pointers lead to a non-empty NonBoosters list. An episode of 10 slots with 3 laid
            // out adds 10 and 3.
            if (l && l->GameLayout && l->GameLayout->NonBoosters && !l->GameLayout->NonBoosters->empty()) ++authored;
        }
    }
    out << "Catalogue (" << SourceName(result.source) << "): " << episodes.size() << " episodes, " << levels
        << " levels, " << authored << " with a layout\n";
    // Null episodes are skipped here but counted in the total above, so there can be fewer of
    // these lines than the total says.
    for (const auto& e : episodes) {
        if (!e) continue;
        out << "  episode " << e->EpisodeNumber << ": " << (e->LevelList ? e->LevelList->size() : 0) << " levels, price "
            << e->EpisodePrice << " gold, status " << static_cast<int>(e->EpisodeStatus) << "\n";
    }
    // A record can come with an error: the packed one was used because the stored one was
    // unreadable, and the note says why.
    if (!result.error.empty()) out << "  note: " << result.error << "\n";
}

void DescribeProfile(std::ostream& out) {
    auto result = StoredRecords::Load<UserDataModel>(GameConstants::UserDataModelState, GameConstants::DefaultUserDataModel);
    if (!result.record) {
        out << "Profile: not available (" << result.error << ")\n";
        return;
    }
    const UserDataModel& u = *result.record;
    // A missing version prints as "?" and a missing theme list as 0, so a profile without them
    // still gets its line.
    out << "Profile (" << SourceName(result.source) << "): " << u.GoldCoins << " gold, rank " << u.Rank << ", "
        << u.UserGamePoints << " points, version " << u.AppVersion.value_or("?") << ", "
        << (u.Theme ? u.Theme->size() : 0) << " themes\n";
    if (!result.error.empty()) out << "  note: " << result.error << "\n";
}

void DescribeUpdates(std::ostream& out) {
    auto result = StoredRecords::Load<UserUpdation>(GameConstants::UserAfterUpdates, GameConstants::UserUpdates);
    if (!result.record) {
        out << "Update flags: not available (" << result.error << ")\n";
        return;
    }
    out << "Update flags (" << SourceName(result.source) << "): new catalogue "
        << (result.record->IsNewUpdateAvailable ? "yes" : "no") << ", new profile defaults "
        << (result.record->IsUserDataUpdateAvailable ? "yes" : "no") << "\n";
}

}  // namespace

// dataDir is only printed; the records are loaded without it. The preferences in use must
// therefore already be those of this directory for the report to match.
std::string StartupReport::Describe(const std::filesystem::path& dataDir) {
    std::ostringstream out;
    out << "Huefall " << GameConstants::GameVersion << "\n";
    out << "Data dir: " << dataDir.string() << " (preferences in " << engine::DataDir::PrefsFile(dataDir).string()
        << ")\n";
    out << "Assets: " << engine::Resources::AssetsDir().string() << "\n";
    out << "Settings:";
    // Changes after the first entry, so files a and b come out as " a, then b".
    const char* separator = " ";
    for (const std::string& source : engine::Settings::FilesRead()) {
        out << separator << source;
        separator = ", then ";
    }
    if (engine::Settings::FilesRead().empty()) out << " none (the built-in defaults)";
    out << "\n";
    out << RendererChoice::Describe() << "\n";
    DescribeCatalogue(out);
    DescribeProfile(out);
    DescribeUpdates(out);
    return out.str();
}

}  // namespace huefall
