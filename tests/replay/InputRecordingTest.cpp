/*
 * Checks the JSON form of input recordings: what is written, what reads back, and what is refused
 * with which sentence. Good recordings go through ToJson and Parse, or Save and Load, and are
 * compared as whole values. Bad ones come from a table of small JSON texts or go through
 * ParseError and LoadError, which turn an InputRecordingError into its message. Temporary files
 * carry the process id and are removed by the test that wrote them. The limits on nesting and file
 * size are tried at the edge as well as beyond it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Resources.h"
#include "replay/InputRecording.h"
#include "replay/InputRecordingError.h"

using namespace huefall;

namespace {

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("huefall-app-" + std::to_string(::getpid()) + "-" + name);
}

// One recording with awkward values: the largest 32-bit seed, two events in one frame, world and
// screen positions, and a text with a non-ASCII letter, brace, quote, comma and newline that must
// survive writing and reading. The frames start at 1 and never go back, as Parse demands.
InputRecording Sample() {
    using T = RecordedEvent::Type;
    InputRecording r;
    r.seed = 4294967295u;
    r.level = LevelId{0, 3};
    r.version = "v5.6";
    r.events = {{1, T::Down, RecordedEvent::Space::World, -1.5f, 2.25f, ""},
                {1, T::Move, RecordedEvent::Space::World, -1.25f, 2.0f, ""},
                {4, T::Up, RecordedEvent::Space::Screen, 240.0f, 0.1f, ""},
                {9, T::Cancel, RecordedEvent::Space::World, 0, 0, ""},
                {9, T::KeyDown, RecordedEvent::Space::World, 0, 0, "escape"},
                {10, T::KeyUp, RecordedEvent::Space::World, 0, 0, "escape"},
                {12, T::Text, RecordedEvent::Space::World, 0, 0, "Añ}\",\n"}};
    return r;
}

TEST(InputRecording, WrittenAndReadBackIsTheSameRecording) {
    const InputRecording original = Sample();
    const auto file = TempFile("roundtrip.json");
    original.Save(file);
    const InputRecording loaded = InputRecording::Load(file);
    std::filesystem::remove(file);
    EXPECT_EQ(loaded, original);
    EXPECT_EQ(loaded.lastFrame(), 12);
}

TEST(InputRecording, WrittenFormHasTheFormatSeedLevelAndOneEventALine) {
    const std::string json = Sample().ToJson();
    // rfind with position 0 can match only at the very start, so this is a prefix test, and it
    // fixes the order of the members too.
    EXPECT_EQ(json.rfind("{\"format\":1,\"version\":\"v5.6\",\"seed\":4294967295,\"level\":\"0:3\",", 0), 0u) << json;
    EXPECT_NE(json.find("\n  {\"frame\":1,\"type\":\"down\",\"x\":-1.5,\"y\":2.25,\"space\":\"world\"},\n"),
              std::string::npos)
        << json;
    // A cancel is written without a position or space, though the event itself holds values for
    // them.
    EXPECT_NE(json.find("{\"frame\":9,\"type\":\"cancel\"}"), std::string::npos) << json;
}

TEST(InputRecording, APressOnTheInterfaceKeepsItsMarkAndOldRecordingsReadWithout) {
    InputRecording r;
    r.events = {{3, RecordedEvent::Type::Down, RecordedEvent::Space::World, 0, -2.25f, "", true},
                {5, RecordedEvent::Type::Up, RecordedEvent::Space::World, 0, -2.25f, ""},
                {6, RecordedEvent::Type::Wheel, RecordedEvent::Space::World, 0, -1.5f, ""}};
    const std::string json = r.ToJson();
    // A wheel event keeps x and y but is written without its space.
    EXPECT_NE(json.find("{\"frame\":6,\"type\":\"wheel\",\"x\":0.0,\"y\":-1.5}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"type\":\"down\",\"x\":0.0,\"y\":-2.25,\"space\":\"world\",\"ui\":true}"), std::string::npos) << json;
    // The mark is left out when it is false, so reading must take its absence as false.
    EXPECT_EQ(json.find("\"type\":\"up\",\"x\":0.0,\"y\":-2.25,\"space\":\"world\",\"ui\""), std::string::npos) << json;
    EXPECT_EQ(InputRecording::Parse(json), r);
    // Version, level, space and ui are all absent here, and Parse must accept the recording
    // without them.
    const InputRecording old = InputRecording::Parse(
        "{\"format\":1,\"seed\":1,\"events\":[{\"frame\":3,\"type\":\"down\",\"x\":0,\"y\":0}]}");
    EXPECT_FALSE(old.events.at(0).ui);
}

TEST(InputRecording, AnEmptyRecordingWithoutLevelReadsBack) {
    InputRecording r;
    r.seed = 0;
    EXPECT_EQ(InputRecording::Parse(r.ToJson()), r);
}

// name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BadFile {
    const char* name;
    const char* json;
    const char* sentence;  // a part of the error
};

class BadRecording : public ::testing::TestWithParam<BadFile> {};

// FAIL is reached only when Parse returns. An exception of another type escapes the catch and
// fails the test by itself. The message must hold the expected part and stay on one line.
TEST_P(BadRecording, IsRefusedWithASentenceThatSaysWhy) {
    try {
        InputRecording::Parse(GetParam().json);
        FAIL() << "accepted: " << GetParam().json;
    } catch (const InputRecordingError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(GetParam().sentence), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Opens a recording up to its event list. Neighbouring string literals join, so a case adds the
// list and the closing brace; a constant in place of the macro could not be joined this way.
#define HEAD "{\"format\":1,\"seed\":3,\"events\":"
// Several cases sit just past a limit: seed 4294967296 is one more than 32 bits hold, and frame
// 2147483648 is one past the last frame allowed. 1e300 fits a double but not a float and is
// refused as a coordinate, whereas 1e999 is past a double and is refused for the recording as a
// whole, even inside a member such as "note". Messages count events from 1.
INSTANTIATE_TEST_SUITE_P(
    InputRecording, BadRecording,
    ::testing::Values(
        BadFile{"NotJson", "{\"format\":1,", "is not JSON"},
        BadFile{"NotAnObject", "[1,2]", "must be a JSON object"},
        BadFile{"NoFormat", "{\"seed\":1,\"events\":[]}", "no whole-number \"format\""},
        BadFile{"LaterFormat", "{\"format\":2,\"seed\":1,\"events\":[]}", "in format 2; this build reads format 1"},
        BadFile{"NegativeSeed", "{\"format\":1,\"seed\":-1,\"events\":[]}", "\"seed\" must be a whole number"},
        BadFile{"HugeSeed", "{\"format\":1,\"seed\":4294967296,\"events\":[]}", "\"seed\" must be a whole number"},
        BadFile{"TextSeed", "{\"format\":1,\"seed\":\"7\",\"events\":[]}", "\"seed\" must be a whole number"},
        BadFile{"LevelWithoutColon", "{\"format\":1,\"seed\":1,\"level\":\"3\",\"events\":[]}", "written E:L"},
        BadFile{"LevelNegative", "{\"format\":1,\"seed\":1,\"level\":\"0:-3\",\"events\":[]}", "written E:L"},
        BadFile{"OtherFrameTime", "{\"format\":1,\"seed\":1,\"frameSeconds\":0.02,\"events\":[]}", "1/60 s frames"},
        BadFile{"NoEvents", "{\"format\":1,\"seed\":1}", "no \"events\" list"},
        BadFile{"EventNotObject", HEAD "[3]}", "Event 1 of the recording is not a JSON object"},
        BadFile{"FrameMissing", HEAD "[{\"type\":\"down\",\"x\":0,\"y\":0}]}", "Event 1 of the recording needs a whole-number \"frame\""},
        BadFile{"FrameZero", HEAD "[{\"frame\":0,\"type\":\"up\",\"x\":0,\"y\":0}]}", "\"frame\" from 1 on"},
        BadFile{"FrameFraction", HEAD "[{\"frame\":1.5,\"type\":\"up\",\"x\":0,\"y\":0}]}", "whole-number \"frame\""},
        BadFile{"FramesGoBack",
                HEAD "[{\"frame\":7,\"type\":\"down\",\"x\":0,\"y\":0},{\"frame\":5,\"type\":\"up\",\"x\":0,\"y\":0}]}",
                "Event 2 of the recording is at frame 5, before frame 7 of the event before it"},
        BadFile{"UnknownType", HEAD "[{\"frame\":1,\"type\":\"tap\",\"x\":0,\"y\":0}]}", "the type \"tap\"; the types are"},
        BadFile{"NoType", HEAD "[{\"frame\":1,\"x\":0,\"y\":0}]}", "the type (none)"},
        BadFile{"TextCoordinate", HEAD "[{\"frame\":1,\"type\":\"down\",\"x\":\"1\",\"y\":0}]}", "needs numbers for \"x\" and \"y\""},
        BadFile{"MissingY", HEAD "[{\"frame\":1,\"type\":\"move\",\"x\":1}]}", "needs numbers for \"x\" and \"y\""},
        BadFile{"HugeCoordinate", HEAD "[{\"frame\":1,\"type\":\"move\",\"x\":1e300,\"y\":0}]}", "needs numbers"},
        BadFile{"CoordinatePastADouble", HEAD "[{\"frame\":1,\"type\":\"move\",\"x\":1e999,\"y\":0}]}",
                "The recording holds a number too large to read"},
        BadFile{"SeedPastADouble", "{\"format\":1,\"seed\":-1e999,\"events\":[]}", "holds a number too large"},
        BadFile{"UnreadMemberPastADouble", "{\"format\":1,\"seed\":1,\"note\":[1E+400],\"events\":[]}",
                "holds a number too large"},
        BadFile{"FramePastTheLast", HEAD "[{\"frame\":2147483648,\"type\":\"cancel\"}]}",
                "Event 1 of the recording is at frame 2147483648, past the last frame a recording can reach (2147483647)"},
        BadFile{"FramePastAnInteger", HEAD "[{\"frame\":18446744073709551615,\"type\":\"cancel\"}]}",
                "is at frame 18446744073709551615, past the last frame"},
        BadFile{"LevelAList", "{\"format\":1,\"seed\":1,\"level\":[[\"0:3\"]],\"events\":[]}",
                "\"level\" must be written E:L, like \"0:3\", not a list."},
        BadFile{"TypeAnObject", HEAD "[{\"frame\":1,\"type\":{\"down\":[1]}}]}", "has the type an object; the types are"},
        BadFile{"UnknownSpace", HEAD "[{\"frame\":1,\"type\":\"up\",\"x\":1,\"y\":0,\"space\":\"canvas\"}]}", "use \"world\" or \"screen\""},
        BadFile{"UiNotABoolean", HEAD "[{\"frame\":1,\"type\":\"down\",\"x\":1,\"y\":0,\"ui\":1}]}",
                "has \"ui\": 1; it is true or false"},
        BadFile{"KeyWithoutName", HEAD "[{\"frame\":1,\"type\":\"keydown\"}]}", "needs its text in \"key\""},
        BadFile{"TextWithoutText", HEAD "[{\"frame\":1,\"type\":\"text\",\"key\":\"a\"}]}", "needs its text in \"text\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives the message instead of throwing, so a test can compare text; "(accepted)" stands for a
// recording that was read without error.
std::string ParseError(const std::string& json) {
    try {
        InputRecording::Parse(json);
    } catch (const InputRecordingError& e) {
        return e.what();
    }
    return "(accepted)";
}

std::string NestedLists(int depth, const std::string& inside) {
    return std::string(static_cast<size_t>(depth), '[') + inside + std::string(static_cast<size_t>(depth), ']');
}

// A message never prints a value whole: it may nest thousands deep or run for megabytes.
TEST(InputRecording, DeepOrLongValuesAreRefusedWithAShortSentence) {
    // Code that calls itself once for each level could run out of stack at this depth, so the
    // nesting has to be refused before it is followed down.
    const std::string deep = NestedLists(60000, "");
    struct Case {
        std::string json;
        const char* sentence;
    } cases[] = {
        {"{\"format\":1,\"seed\":1,\"level\":" + deep + ",\"events\":[]}", "nests lists or objects more than 8 deep"},
        {HEAD "[{\"frame\":1,\"type\":" + deep + "}]}", "nests lists or objects more than 8 deep"},
        {HEAD + deep + "}", "nests lists or objects more than 8 deep"},
        {"{\"format\":1,\"seed\":1,\"level\":\"" + std::string(1000000, '7') + "\",\"events\":[]}",
         "not \"7777777777777777777777777777777777777777...\"."},
        // Clipped at a whole character: 39 letters, then a two-byte letter across the cut.
        {HEAD "[{\"frame\":1,\"type\":\"" + std::string(39, 'a') + "\u00e9\u00e9\"}]}",
         "has the type \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\"; the types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        const std::string message = ParseError(c.json);
        EXPECT_NE(message.find(c.sentence), std::string::npos) << message;
        // The bound holds for the input of a million characters as well, so a value cannot be
        // copied whole into its message.
        EXPECT_LT(message.size(), 200u) << message;
    }
    // As deep as a recording may nest is still read, to say what is wrong with it.
    const std::string deepest = "{\"format\":1,\"seed\":1,\"level\":" +
                                NestedLists(InputRecording::kDeepestNesting - 1, "") + ",\"events\":[]}";
    // The outer object is one level and the lists are the other kDeepestNesting - 1, so this sits
    // exactly on the limit. The complaint must be about the list in "level", not about the depth.
    EXPECT_NE(ParseError(deepest).find("not a list"), std::string::npos) << ParseError(deepest);
}

TEST(InputRecording, ALevelsSolutionIsPackedUnderItsNumbers) {
    // A level is written 0:3 inside a recording but 0-3 in the file's name.
    EXPECT_EQ(InputRecording::SolutionFile({0, 3}), engine::Resources::AssetsDir() / "solutions" / "0-3.json");
    EXPECT_EQ(InputRecording::SolutionFile({2, 17}).filename(), "2-17.json");
}

TEST(InputRecording, LoadNamesTheFileInItsError) {
    const auto file = TempFile("bad.json");
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // Load opens the file.
    std::ofstream(file) << "not json";
    try {
        InputRecording::Load(file);
        FAIL() << "accepted";
    } catch (const InputRecordingError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": The recording is not JSON", 0), 0u) << e.what();
    }
    std::filesystem::remove(file);
    // The file is gone by now, so a missing file must give the same type of error as a bad one.
    EXPECT_THROW(InputRecording::Load(file), InputRecordingError);
}

std::string LoadError(const std::filesystem::path& file) {
    try {
        InputRecording::Load(file);
    } catch (const InputRecordingError& e) {
        return e.what();
    }
    return "(loaded)";
}

// Files are read up to the size limit and no further; a folder or a device is named as such.
TEST(InputRecording, LoadRefusesFoldersAndFilesPastTheSizeLimit) {
    const auto dir = TempFile("folder");
    std::filesystem::create_directories(dir);
    EXPECT_EQ(LoadError(dir), dir.string() + " is a folder, not a recording file.");
    std::filesystem::remove(dir);
    const std::string tooLarge = " is larger than 8 MB, far larger than a recording can be; it is not read.";
    // This device delivers zero bytes without end, so Load can return only if it stops reading at
    // some point.
    EXPECT_EQ(LoadError("/dev/zero"), "The recording /dev/zero" + tooLarge);

    // A real recording padded with spaces to the limit still loads; one byte more does not.
    const auto file = TempFile("padded.json");
    std::string text = Sample().ToJson();
    // JSON allows spaces after the closing brace, so the padding changes the size but not the
    // content.
    text.resize(InputRecording::kLargestFile, ' ');
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(InputRecording::Load(file), Sample());
    // Opened to append, so the file grows to kLargestFile + 1 bytes instead of being rewritten.
    std::ofstream(file, std::ios::binary | std::ios::app) << ' ';
    EXPECT_EQ(LoadError(file), "The recording " + file.string() + tooLarge);
    std::filesystem::remove(file);
}

}  // namespace
