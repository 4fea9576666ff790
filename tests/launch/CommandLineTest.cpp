/*
 * Checks how a list of program arguments becomes the settings of a run, without starting the game.
 * Each case gives the arguments to the parser together with an empty result object: an empty
 * return value means they were accepted and the fields can be read, otherwise it holds the
 * sentence for the player. The first tests cover accepted lines, including which of them count as
 * playing a level. The parameterised test at the end pairs refused lines with the exact sentence
 * each must produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/CommandLine.h"

using namespace huefall;

namespace {

TEST(CommandLine, LevelPlayOptionsAreRead) {
    CommandLine c;
    ASSERT_EQ(CommandLine::Parse({"--level", "1:12", "--headless", "--replay", "in.json", "--record", "out.json",
                                  "--screenshot", "shot.png", "--frames", "90", "--seed", "4"},
                                 c),
              std::nullopt);
    // The text "1:12" is split at the colon into episode 1 and level 12, both counted from 0.
    EXPECT_EQ(c.level, (LevelId{1, 12}));
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.replay, std::filesystem::path("in.json"));
    EXPECT_EQ(c.record, std::filesystem::path("out.json"));
    EXPECT_EQ(c.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(c.frames, 90);
    EXPECT_EQ(c.seed, 4u);
    EXPECT_TRUE(c.PlaysALevel());
}

TEST(CommandLine, WithoutLevelOptionsTheGameStartsAtItsStartScene) {
    CommandLine c;
    ASSERT_EQ(CommandLine::Parse({"--headless", "--data-dir", "/tmp/x"}, c), std::nullopt);
    // Running headless or naming a data folder does not choose a level, so the run begins at the
    // start scene.
    EXPECT_FALSE(c.PlaysALevel());
    EXPECT_FALSE(c.report);
}

TEST(CommandLine, AutoplayAndReportOptionsAreRead) {
    CommandLine c;
    ASSERT_EQ(CommandLine::Parse({"--headless", "--accept-terms", "--play-next", "3", "--report"}, c), std::nullopt);
    EXPECT_TRUE(c.acceptTerms);
    EXPECT_EQ(c.playNext, 3);
    EXPECT_TRUE(c.report);
}

TEST(CommandLine, ValuesMayFollowAnEqualsSignAndTheLastOfARepeatWins) {
    CommandLine c;
    // The value starts after the first equals sign, so a later one belongs to it: the folder is
    // "/tmp/a=b". The two ways of writing a value share one field, and of 5 and then 7 frames the
    // 7 stays.
    ASSERT_EQ(CommandLine::Parse({"--level=0:3", "--frames=5", "--frames", "7", "--data-dir=/tmp/a=b"}, c), std::nullopt);
    EXPECT_EQ(c.level, (LevelId{0, 3}));
    EXPECT_EQ(c.frames, 7);
    EXPECT_EQ(c.dataDir, std::filesystem::path("/tmp/a=b"));
}

TEST(CommandLine, HelpAndVersionAreAskedFor) {
    for (const char* flag : {"--help", "-h"}) {
        // A fresh object for each spelling, so that "-h" cannot pass on the value "--help" left
        // behind.
        CommandLine c;
        ASSERT_EQ(CommandLine::Parse({flag}, c), std::nullopt);
        EXPECT_TRUE(c.help) << flag;
    }
    CommandLine c;
    ASSERT_EQ(CommandLine::Parse({"--version"}, c), std::nullopt);
    EXPECT_TRUE(c.version);
}

TEST(CommandLine, AScreenWalkIsNotALevelPlay) {
    CommandLine c;
    ASSERT_EQ(CommandLine::Parse({"--screen", "shop-themes", "--screenshot", "s.png", "--language", "tamil"}, c), std::nullopt);
    EXPECT_EQ(c.screen, "shop-themes");
    EXPECT_EQ(c.language, "tamil");
    // A picture is asked for here too, yet the named screen keeps this from counting as playing a
    // level.
    EXPECT_FALSE(c.PlaysALevel());
    EXPECT_NE(CommandLine::Usage().find("language-india"), std::string::npos);
}

// One refused command line: the arguments as the shell would pass them, and the whole sentence
// expected for them.
struct Mistake {
    std::vector<std::string> args;
    const char* sentence;
};

class CommandLineMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(CommandLineMistake, IsOneSentence) {
    CommandLine c;
    const auto problem = CommandLine::Parse(GetParam().args, c);
    // Stops here when the arguments were accepted, because the next line reads the sentence out of
    // the optional.
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, GetParam().sentence);
}

// Besides single bad values the table holds options that clash or need each other: --play-next
// refuses --level, --screen refuses a run without --screenshot, and --play-as means nothing
// without --play-next. The sentences are compared whole, so a new screen or language, or a changed
// wording, has to be entered here as well.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineMistake,
    ::testing::Values(
        Mistake{{"--level"}, "The option --level needs a value."},
        Mistake{{"--level", "3"}, "The level is written E:L with the episode and level counted from 0, like 0:3, not \"3\"."},
        Mistake{{"--level", "0:-1"}, "The level is written E:L with the episode and level counted from 0, like 0:3, not \"0:-1\"."},
        Mistake{{"--level", "a:b"}, "The level is written E:L with the episode and level counted from 0, like 0:3, not \"a:b\"."},
        Mistake{{"--frames", "0"}, "The number of frames must be a whole number from 1 on, not \"0\"."},
        Mistake{{"--frames", "2x"}, "The number of frames must be a whole number from 1 on, not \"2x\"."},
        Mistake{{"--seed", "-1"}, "The seed must be a whole number from 0 to 4294967295, not \"-1\"."},
        Mistake{{"--replay"}, "The option --replay needs a value."},
        Mistake{{"--headless", "--seed"}, "The option --seed needs a value."},
        Mistake{{"--seed=x"}, "The seed must be a whole number from 0 to 4294967295, not \"x\"."},
        Mistake{{"stray"}, "Unknown option \"stray\"."},
        Mistake{{"--play-next", "0"}, "The number of levels to play must be a whole number from 1 on, not \"0\"."},
        Mistake{{"--play-next", "2", "--level", "0:1"},
                "--play-next plays from the start scene; leave out --level, --replay, --record and --screenshot."},
        Mistake{{"--window"}, "Unknown option \"--window\"."},
        Mistake{{"--play-next", "2", "--play-as", "cheater"}, "--play-as is solver, loser or quitter, not \"cheater\"."},
        Mistake{{"--play-as", "loser"}, "--play-as tells how autoplay plays: add --play-next N."},
        Mistake{{"--screen", "lobby", "--screenshot", "s.png"},
                "There is no screen called \"lobby\"; the screens are language-india, terms, greeting, walkthrough, main, map, levels, "
                "shop-episodes, shop-themes, shop-boosters, themes, settings, profile, inventory."},
        Mistake{{"--screen", "main"}, "--screen needs --screenshot FILE, the picture to save."},
        Mistake{{"--screen", "main", "--screenshot", "s.png", "--level", "0:1"},
                "--screen walks from the start scene; leave out --level, --replay, --record and --play-next."},
        Mistake{{"--screen", "main", "--screenshot", "s.png", "--language", "Klingon"},
                "There is no language called \"Klingon\"; the languages are English, Hindi, Telugu, Tamil, Kannada, Bengali, "
                "Malayalam, Marathi, Gujrati, Portuguese, Spanish."},
        Mistake{{"--language", "Hindi"}, "--language picks the language of a --screen walk; add --screen NAME."}));

}  // namespace
