#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/Json.h"
#include "data/store/Utf8.h"
#include "engine/Resources.h"
#include "text/ButtonAndPanelText.h"
#include "text/CSVFileLoader.h"
#include "text/LegacyHindiPreview.h"
#include "text/LocalisationCheck.h"
#include "text/SystemAlertMessage.h"

namespace huefall {
namespace {

class PackedLocalisation : public ::testing::Test {
protected:
    void SetUp() override {
        auto text = engine::Resources::LoadText("localisation");
        ASSERT_TRUE(text) << "assets/localisation.csv is missing";
        loader_.csvFile = *text;
    }
    CSVFileLoader loader_;
};

TEST_F(PackedLocalisation, HasEveryKeyInEveryLanguage) {
    auto report = LocalisationCheck::Run(loader_.csvFile);
    EXPECT_TRUE(report.Passed()) << LocalisationCheck::Format(report, "localisation.csv");
    EXPECT_TRUE(report.duplicates.empty());
}

// Each row has exactly one field per column, so every text holding a comma is quoted.
TEST_F(PackedLocalisation, EveryRowHasOneFieldPerColumn) {
    auto lines = loader_.Lines();
    ASSERT_EQ(lines.front(), "key,en,hi,te,bn,mr,ml,gu,kn,ta,pt,es");
    EXPECT_EQ(lines.back(), "");  // the file ends with a line feed
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        auto fields = CSVFileLoader::SplitFields(lines[i]);
        ASSERT_EQ(fields.size(), 12u) << "line " << i + 1 << ": " << lines[i];
        for (const auto& field : fields) {
            std::string text = CSVFileLoader::CleanField(field);
            EXPECT_FALSE(text.empty()) << "line " << i + 1;
            EXPECT_EQ(text.find('"'), std::string::npos) << "line " << i + 1;
            EXPECT_NE(text.back(), ' ') << "line " << i + 1 << " keeps a trailing space: " << text;
            EXPECT_NE(field.front(), ' ') << "line " << i + 1 << " loses a leading space: " << field;
        }
    }
}

bool IsCommon(char32_t c) {
    bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return (c < 0x80 && !asciiLetter) || c == 0x200C || c == 0x200D || c == 0x0964 || c == 0x0965;
}

// Every text of an Indian column is written in its own script (no Latin letters: those fonts
// have none), and the Latin columns hold no Indian letters.
TEST_F(PackedLocalisation, EachColumnIsWrittenInItsScript) {
    const std::map<std::string, std::pair<char32_t, char32_t>> blocks = {
        {"hi", {0x0900, 0x097F}}, {"mr", {0x0900, 0x097F}}, {"bn", {0x0980, 0x09FF}},
        {"gu", {0x0A80, 0x0AFF}}, {"ta", {0x0B80, 0x0BFF}}, {"te", {0x0C00, 0x0C7F}},
        {"kn", {0x0C80, 0x0CFF}}, {"ml", {0x0D00, 0x0D7F}},
        {"en", {0x0020, 0x024F}}, {"pt", {0x0020, 0x024F}}, {"es", {0x0020, 0x024F}},
    };
    for (const auto& [code, block] : blocks) {
        for (const auto& [key, text] : loader_.GetDictionaryValues(code)) {
            if (key == "key") continue;
            bool ownLetter = false;
            for (char32_t c : Utf8::CodePoints(text)) {
                bool inBlock = c >= block.first && c <= block.second;
                ownLetter = ownLetter || (inBlock && !IsCommon(c));
                EXPECT_TRUE(inBlock || IsCommon(c)) << code << " " << key << ": U+" << std::hex << int(c);
            }
            EXPECT_TRUE(ownLetter) << code << " " << key << ": " << text;
        }
    }
}

// The Hindi column is drawn through the legacy encoding; every text must survive it.
TEST_F(PackedLocalisation, HindiTextsShowAsWrittenInTheLegacyFont) {
    for (const auto& [key, text] : loader_.GetDictionaryValues("hi")) {
        if (key == "key") continue;
        EXPECT_TRUE(LegacyHindiPreview::ShowsAsWritten(text))
            << key << ": " << text << " shows as " << LegacyHindiPreview::Shown(text);
    }
}

// The older alert holder carries the English texts of its 52 keys, in the same order.
TEST_F(PackedLocalisation, AlertTextsMatchTheEnglishColumn) {
    auto json = engine::Resources::LoadText("AlertInstructionText");
    ASSERT_TRUE(json);
    auto message = Json::parse(*json).get<SystemAlertMessage>();
    TextTable english = loader_.GetDictionaryValues("en");
    auto fields = ButtonAndPanelText::AlertFields();
    auto members = SystemAlertMessage::Members();
    ASSERT_EQ(fields.size(), members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& text = message.*members[i].text;
        ASSERT_TRUE(text) << members[i].name;
        EXPECT_EQ(*text, *english.Find(fields[i].key)) << members[i].name;
    }
    EXPECT_EQ(Json::parse(*json).size(), members.size());
}

}  // namespace
}  // namespace huefall
