// The lookup order of the packed assets, over real folders laid out as an installed game, an
// unpacked tree and a build tree are.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/AssetSearch.h"

namespace fs = std::filesystem;
using engine::AssetSearch;

namespace {

struct Layout {
    const char* name;
    std::vector<const char*> assetDirs;  // folders holding assets, under the scratch root
    const char* environment;             // HUEFALL_ASSETS, relative to the root; "" for unset
    const char* executableDir;
    const char* buildDir;
    // Relative to the scratch root. It may name a folder that was not created, as in
    // "environmentAsGiven", because the search still has to answer with a path.
    const char* expected;
};

class AssetSearchOrder : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        // The process id and the row name keep tests that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("huefall-assetsearch-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(root_);
        for (const char* dir : GetParam().assetDirs) {
            fs::create_directories(root_ / dir);
            // The one file put into an asset folder, so it is what the search has to recognise the
            // folder by.
            std::ofstream(root_ / dir / "DefaultGameState.json") << "{}";
        }
        // Made in every layout, even where it holds no assets. The build folder and the
        // environment's folder get no such treatment and may be missing.
        fs::create_directories(root_ / GetParam().executableDir);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(AssetSearchOrder, FindsTheFirstPlaceThatHoldsAssets) {
    const Layout& c = GetParam();
    AssetSearch::Places places;
    // An empty string in the table leaves the field untouched, which stands for the variable not
    // being set.
    if (*c.environment) places.environment = (root_ / c.environment).string();
    places.executableDir = root_ / c.executableDir;
    places.dataFromBin = "../share/huefall";
    places.buildDir = root_ / c.buildDir;
    places.sourceAssets = root_ / "src/assets";
    // Paths are compared as text, so the search must return its answer with the ".." already
    // folded: usr/bin/../share/huefall has to come back as usr/share/huefall.
    EXPECT_EQ(AssetSearch::Find(places), (root_ / c.expected).lexically_normal());
}

// The environment wins even when its folder is missing. Next come the installed data folder,
// assets beside the executable and assets one folder up. The source assets count only when the
// executable lies inside the build folder; otherwise the answer falls back to the installed place,
// as with build2/bin, which gives build2/share/huefall.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetSearchOrder,
    ::testing::Values(
        Layout{"environment", {"mine", "usr/share/huefall"}, "mine", "usr/bin", "build", "mine"},
        Layout{"environmentAsGiven", {"usr/share/huefall"}, "nowhere", "usr/bin", "build", "nowhere"},
        Layout{"installed", {"usr/share/huefall", "src/assets"}, "", "usr/bin", "build", "usr/share/huefall"},
        Layout{"installedBeforeBeside", {"usr/share/huefall", "usr/bin/assets"}, "", "usr/bin", "build", "usr/share/huefall"},
        Layout{"besideTheExecutable", {"game/assets", "src/assets"}, "", "game", "build", "game/assets"},
        Layout{"oneFolderUp", {"game/assets", "src/assets"}, "", "game/bin", "build", "game/assets"},
        Layout{"buildTreeUsesSource", {"src/assets"}, "", "build/tools", "build", "src/assets"},
        Layout{"installedNeverUsesSource", {"src/assets"}, "", "usr/bin", "build", "usr/share/huefall"},
        Layout{"buildLookalikeIsNotBuild", {"src/assets"}, "", "build2/bin", "build", "build2/share/huefall"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetSearch, InsideComparesWholeFolderNames) {
    EXPECT_TRUE(AssetSearch::IsInside("/a/b/c", "/a/b"));
    EXPECT_TRUE(AssetSearch::IsInside("/a/b", "/a/b"));
    // "/a/bc" begins with the text "/a/b" but is a different folder, so a plain prefix test would
    // be wrong here. A folder counts as inside itself, and an empty parent contains nothing.
    EXPECT_FALSE(AssetSearch::IsInside("/a/bc", "/a/b"));
    EXPECT_FALSE(AssetSearch::IsInside("/a", "/a/b"));
    EXPECT_FALSE(AssetSearch::IsInside("/a", ""));
}

}  // namespace
