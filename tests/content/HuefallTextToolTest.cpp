/*
 * Runs the text tool as a command and compares its exit code and output with fixed texts or with
 * what the game's own loader and localisation give. The packed table is used where real data
 * matters, and small files in the temp folder where a special case does. Code 0 is success, 1 a
 * gap in the table or a column or key that is not there, and 2 an unknown language code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ToolRun.h"
#include "data/Json.h"
#include "engine/Resources.h"
#include "text/CSVFileLoader.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall {
namespace {

using huefall::testing::RunTextTool;

std::string PackedTable() { return engine::Resources::LoadText("localisation").value_or(""); }

std::filesystem::path WriteTemp(const std::string& name, const std::string& text) {
    auto path = std::filesystem::path(::testing::TempDir()) / name;
    // Binary mode keeps the line feeds as written. The unnamed stream closes at the end of the
    // statement, so the file is complete before the tool opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(HuefallTextTool, CheckPassesOnThePackedTable) {
    auto result = RunTextTool("check");
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find("no problems"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("warning"), std::string::npos) << result.out;
}

TEST(HuefallTextTool, CheckFailsOnATableWithAGap) {
    std::string table = PackedTable();
    size_t row = table.find("\nfillme,");
    ASSERT_NE(row, std::string::npos);
    // ",Fill me!," is 10 characters long. Leaving ",," keeps the number of columns and empties
    // only the English field.
    table.replace(table.find(",Fill me!,", row), 10, ",,");
    auto result = RunTextTool("check " + WriteTemp("gap.csv", table).string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("empty:   fillme [en]"), std::string::npos) << result.out;
}

TEST(HuefallTextTool, DumpPrintsTheColumnAsTheLoaderBuildsIt) {
    CSVFileLoader loader;
    loader.csvFile = PackedTable();
    for (const char* code : {"ta", "hi", "es"}) {
        SCOPED_TRACE(code);
        auto result = RunTextTool(std::string("dump --lang ") + code);
        ASSERT_EQ(result.exitCode, 0);
        Json dumped = Json::parse(result.out);
        TextTable expected = loader.GetDictionaryValues(code);
        ASSERT_EQ(dumped.size(), expected.size());
        // Both sides are walked in step, so they must hold their keys in the same order.
        auto it = dumped.begin();
        for (const auto& [key, text] : expected) {
            EXPECT_EQ(it.key(), key);
            EXPECT_EQ(it.value(), text);
            ++it;
        }
    }
    auto csv = WriteTemp("small.csv", "key,en,es\nk,\"a, b\",  c \n");
    // The quoted comma does not shift the columns. "  c " loses its leading spaces but keeps the
    // trailing one, and the header row counts as an entry.
    EXPECT_EQ(Json::parse(RunTextTool("dump --lang es --csv " + csv.string()).out),
              Json::parse(R"({"key": "es", "k": "c "})"));
    EXPECT_EQ(RunTextTool("dump --lang pt --csv " + csv.string()).exitCode, 1);
}

TEST(HuefallTextTool, LookupPrintsWhatTheGameShows) {
    // Language and table are static, so they are reset before the Hindi lookup and again after it,
    // for the tests that follow.
    LocalisationSystem::Reset();
    LocalisationSystem::language = GameEnums::Language::Hindi;
    auto hindi = LocalisationSystem::GetLocalisedValue("playbutton");
    LocalisationSystem::language = GameEnums::Language::English;
    LocalisationSystem::Reset();
    ASSERT_TRUE(hindi);
    EXPECT_EQ(RunTextTool("lookup --lang hi playbutton").out, *hindi + "\n");
    EXPECT_EQ(*hindi, "[ksysa");
    EXPECT_EQ(RunTextTool("lookup --lang kn playbutton").out, "ಆಡಿ\n");
    EXPECT_EQ(RunTextTool("lookup --lang en noSuchKey").exitCode, 1);
    EXPECT_EQ(RunTextTool("lookup --lang xx playbutton").exitCode, 2);
}

TEST(HuefallTextTool, KrutidevConvertsEachLine) {
    auto input = WriteTemp("hindi.txt", "हिन्दी\nकर्म\n\nस्थिति\n");
    auto result = RunTextTool("krutidev < " + input.string());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "fgUnh\ndeZ\n\nfLFkfr\n");
}

}  // namespace
}  // namespace huefall
