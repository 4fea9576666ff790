/*
 * Writes small files into a temporary folder and checks that a read with a byte limit returns
 * either the whole content or a problem that says why not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/LimitedRead.h"

namespace engine {
namespace {

class LimitedReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("huefall-limited-read-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code given, a failed cleanup does not throw out of TearDown.
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the path is returned.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    std::filesystem::path dir_;
};

TEST_F(LimitedReadTest, ReadsEveryByteUpToTheLimit) {
    // The explicit length keeps the zero byte and what follows it.
    const std::string bytes("a\0b\r\n\xff", 6);
    const LimitedRead read = LimitedRead::From(Write("small", bytes), 6);
    EXPECT_EQ(read.problem, LimitedRead::Problem::None);
    EXPECT_EQ(read.text, bytes);
    EXPECT_EQ(LimitedRead::From(Write("empty", ""), 0).problem, LimitedRead::Problem::None);
    // Past the chunk the reader uses, so that the limit is kept across chunks too.
    const std::string big(200000, 'x');
    EXPECT_EQ(LimitedRead::From(Write("big", big), big.size()).text, big);
}

TEST_F(LimitedReadTest, RefusesOneBytePastTheLimitAndEndlessFiles) {
    EXPECT_EQ(LimitedRead::From(Write("seven", "1234567"), 6).problem, LimitedRead::Problem::TooLarge);
    EXPECT_EQ(LimitedRead::From(Write("big", std::string(200001, 'x')), 200000).problem,
              LimitedRead::Problem::TooLarge);
    // This device never runs out of bytes, so only the limit can end the read.
    const LimitedRead endless = LimitedRead::From("/dev/zero", 1000);
    EXPECT_EQ(endless.problem, LimitedRead::Problem::TooLarge);
    EXPECT_TRUE(endless.text.empty());
}

TEST_F(LimitedReadTest, TellsAFolderAndAMissingFileApart) {
    EXPECT_EQ(LimitedRead::From(dir_, 100).problem, LimitedRead::Problem::Folder);
    const LimitedRead missing = LimitedRead::From(dir_ / "none", 100);
    EXPECT_EQ(missing.problem, LimitedRead::Problem::CannotOpen);
    EXPECT_EQ(missing.reason, "No such file or directory");
}

}  // namespace
}  // namespace engine
