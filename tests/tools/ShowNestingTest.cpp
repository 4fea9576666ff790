// `show` on records nested far deeper than any real one: refused with a sentence, not a stack
// overflow. The records are generated here; none is kept as a file.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/GameConstants.h"
#include "data/RecordJson.h"
#include "data/store/RecordStore.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SqlitePrefs.h"
#include "support/ToolRunner.h"

namespace huefall {
namespace {

std::string Nested(int depth, const std::string& inside = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inside + std::string(static_cast<size_t>(depth), ']');
}

class ShowNestingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("huefall-show-nesting-" + std::to_string(seed()));
        engine::Settings::Clear();
        engine::Prefs::UseBackend(std::make_shared<engine::SqlitePrefs>(dir_ / "data" / "prefs.sqlite3"));
    }
    void TearDown() override {
        engine::Prefs::UseBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void Store(const std::string& key, const std::string& json) { ASSERT_FALSE(RecordStore::Write(key, json)); }
    test::ToolRun Show(const std::string& key) {
        return test::RunTool("huefall-records", {"--data-dir", (dir_ / "data").string(), "show", key}, "", dir_ / "run");
    }

    std::filesystem::path dir_;
};

TEST_F(ShowNestingTest, ARecordNestedSixtyThousandDeepIsRefusedWithASentence) {
    struct Case {
        const char* key;
        std::string json;
    };
    const Case cases[] = {
        {"Notes.json", Nested(60000)},  // a key of no known record: any JSON
        // A catalogue whose undeclared member (ignored by the reader) hides the depth.
        {GameConstants::GameObjectState, R"({"DefaultGameStateVersion":"x","EpisodeList":[],"Extra":)" + Nested(60000) + "}"},
        {"Brackets.json", Nested(RecordJson::kMaxNesting + 1)},
    };
    for (const Case& c : cases) {
        Store(c.key, c.json);
        const test::ToolRun run = Show(c.key);
        EXPECT_EQ(run.status, 1) << c.key << ": " << run.err;
        EXPECT_NE(run.err.find(std::string(c.key) + ": the record nests more than 64 levels deep"), std::string::npos)
            << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(ShowNestingTest, NestingUpToTheLimitIsShownAndBracketsInTextDoNotCount) {
    Store("Deep.json", Nested(RecordJson::kMaxNesting));
    EXPECT_EQ(Show("Deep.json").status, 0);
    const std::string brackets(100000, '[');
    Store("Text.json", "[\"" + brackets + "\\\"" + brackets + "\"]");
    const test::ToolRun run = Show("Text.json");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(brackets), std::string::npos);
}

}  // namespace
}  // namespace huefall
