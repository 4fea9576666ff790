/*
 * Runs LocalisationSystem against small CSV tables written by the tests, so the expected texts do
 * not depend on the packed resource. The fixture points the assets folder at a temporary one, and
 * a test writes its table there before the first lookup, because that lookup loads it. Tables,
 * chosen language and init flag are static and outlive a test, so the fixture resets them before
 * and after. Error lines are collected through the debug sink for the tests that look at them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {

using Language = GameEnums::Language;

// A packed "localisation" resource of our own in a temporary assets folder.
class LocalisationSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: the tests of this program may run side by side.
        dir_ = std::filesystem::path(::testing::TempDir()) / ("huefall-localisation-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Resources::SetAssetsDir(dir_);
        // Without this, tables loaded by an earlier test in the same process would answer, and
        // this test's CSV would not be read.
        LocalisationSystem::Reset();
        LocalisationSystem::language = Language::English;
        engine::Debug::SetSink([this](bool isError, const std::string& line) {
            if (isError) errors_.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture's address, so it is taken out before the fixture is
        // destroyed.
        engine::Debug::SetSink(nullptr);
        engine::Resources::SetAssetsDir({});
        LocalisationSystem::Reset();
        LocalisationSystem::language = Language::English;
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The temporary stream closes at the end of the statement, so the whole table is on disk
    // before the next lookup; an earlier table is replaced.
    void Write(const std::string& csv) { std::ofstream(dir_ / "localisation.csv", std::ios::binary) << csv; }

    static constexpr const char* kHeader = "key,en,hi,te,bn,mr,ml,gu,kn,ta,pt,es\n";
    std::filesystem::path dir_;
    std::vector<std::string> errors_;
};

TEST_F(LocalisationSystemTest, AnswersInTheLanguageOfEachLookup) {
    Write(std::string(kHeader) + "play,Play,खेलें,ఆడండి,খেলুন,खेळा,കളിക്കുക,રમો,ಆಡಿ,விளையாடு,Jogar,Jugar\n");
    EXPECT_FALSE(LocalisationSystem::isInit);
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("play"), "Play");
    EXPECT_TRUE(LocalisationSystem::isInit);
    Write(std::string(kHeader) + "play,Reloaded,,,,,,,,,,Recargado\n");  // never read again
    struct Case {
        Language language;
        const char* text;
    } cases[] = {
        {Language::Spanish, "Jugar"},  {Language::Telugu, "ఆడండి"},    {Language::Tamil, "விளையாடு"},
        {Language::Kannada, "ಆಡಿ"},    {Language::Bengali, "খেলুন"},   {Language::Malayalam, "കളിക്കുക"},
        {Language::Marathi, "खेळा"},   {Language::Gujrati, "રમો"},     {Language::Portuguese, "Jogar"},
        {Language::Hindi, "[ksysa"},   {static_cast<Language>(42), "Play"},
    };
    // Hindi comes back in the legacy font's codes, not in Devanagari, and the out-of-range value
    // 42 falls back to English.
    for (const auto& c : cases) {
        LocalisationSystem::language = c.language;
        EXPECT_EQ(LocalisationSystem::GetLocalisedValue("play"), c.text) << static_cast<int>(c.language);
    }
}

TEST_F(LocalisationSystemTest, ConvertsHindiOnEveryLookupButNotTheTable) {
    Write(std::string(kHeader) + "lang,Hindi,हिन्दी,,,,,,,,,\n");
    LocalisationSystem::language = Language::Hindi;
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("lang"), "fgUnh");
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("lang"), "fgUnh");
    // The table must keep the Unicode text: were the converted form stored back, the second lookup
    // would convert "fgUnh" again.
    EXPECT_EQ(*LocalisationSystem::localisedHI.Find("lang"), "हिन्दी");
}

TEST_F(LocalisationSystemTest, AMissingKeyGivesNoTextInEveryLanguage) {
    Write(std::string(kHeader) + "only,Only,,,,,,,,,,\n");
    for (Language language : {Language::English, Language::Hindi, Language::Spanish}) {
        LocalisationSystem::language = language;
        EXPECT_EQ(LocalisationSystem::GetLocalisedValue("absent"), std::nullopt);
    }
    LocalisationSystem::language = Language::Hindi;
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("only"), "");  // present but empty: converted as empty
}

TEST_F(LocalisationSystemTest, FillsEveryTableFromItsColumn) {
    // Each cell holds its column's position and the tables below stand in header order, so
    // tables[i] must hold i + 1: Telugu, at index 2, holds "3".
    Write("key,en,hi,te,bn,mr,ml,gu,kn,ta,pt,es\nk,1,2,3,4,5,6,7,8,9,10,11\n");
    LocalisationSystem::Init();
    const TextTable* tables[] = {&LocalisationSystem::localisedEN, &LocalisationSystem::localisedHI,
                                 &LocalisationSystem::localisedTE, &LocalisationSystem::localisedBN,
                                 &LocalisationSystem::localisedMR, &LocalisationSystem::localisedML,
                                 &LocalisationSystem::localisedGU, &LocalisationSystem::localisedKN,
                                 &LocalisationSystem::localisedTA, &LocalisationSystem::localisedPT,
                                 &LocalisationSystem::localisedES};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(*tables[i]->Find("k"), std::to_string(i + 1)) << i;
    EXPECT_TRUE(errors_.empty());
}

TEST_F(LocalisationSystemTest, ReportsAMissingResourceOrColumnAndAnswersNothing) {
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("play"), std::nullopt);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("\"localisation\""), std::string::npos);

    LocalisationSystem::Reset();
    errors_.clear();
    // The header stops after hi, so te is the first column missing; it is reported first although
    // the lookup asks for Spanish.
    Write("key,en,hi\nplay,Play,खेलें\n");
    LocalisationSystem::language = Language::Spanish;
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("play"), std::nullopt);
    EXPECT_NE(errors_.front().find("\"te\""), std::string::npos);
}

}  // namespace
}  // namespace huefall
