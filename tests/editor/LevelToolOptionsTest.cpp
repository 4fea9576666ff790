/*
 * Checks how the command line fills in the level tool options and how it reports a mistake in
 * them.
 */
#include <gtest/gtest.h>

#include "launch/CommandLine.h"

namespace huefall {
namespace {

TEST(LevelToolOptions, AreReadFromTheCommandLine) {
    CommandLine options;
    // Parse returns the problem as text, so std::nullopt means success. The value "1:4" is split
    // at the colon into the two numbers of the LevelId.
    ASSERT_EQ(CommandLine::Parse({"--export-level", "1:4", "--catalogue", "my.json"}, options), std::nullopt);
    EXPECT_EQ(options.exportLevel, (LevelId{1, 4}));
    EXPECT_EQ(options.catalogue, std::filesystem::path("my.json"));
    EXPECT_TRUE(options.UsesLevelTools());

    CommandLine edit;
    ASSERT_EQ(CommandLine::Parse({"--edit", "new"}, edit), std::nullopt);
    EXPECT_EQ(edit.edit, "new");
    EXPECT_TRUE(edit.UsesLevelTools());

    CommandLine play;
    ASSERT_EQ(CommandLine::Parse({"--play-code", "ARJv", "--headless"}, play), std::nullopt);
    EXPECT_EQ(play.playCode, "ARJv");
    EXPECT_FALSE(play.PlaysALevel()) << "a code is played by the level tools, not as --level";
}

TEST(LevelToolOptions, MistakesAreSentences) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The first row gives a value in the wrong form, while the other three stop right after the
    // option and leave it without one. Only a fragment is matched, so the rest of the sentence can
    // be reworded.
    for (const Case& c : {Case{{"--export-level", "three"}, "written E:L"}, Case{{"--play-code"}, "needs a value"},
                          Case{{"--edit"}, "needs a value"}, Case{{"--catalogue"}, "needs a value"}}) {
        CommandLine options;
        const auto problem = CommandLine::Parse(c.args, options);
        ASSERT_TRUE(problem.has_value()) << c.args[0];
        EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
    }
    EXPECT_NE(CommandLine::Usage().find("--export-level E:L"), std::string::npos);
}

}  // namespace
}  // namespace huefall
