/*
 * Runs the localisation checker over CSV text built in memory and looks at both its report and the
 * formatted listing. Each test starts from a complete table and damages it by string editing, so
 * the exact text of the rows matters. Missing or empty texts make a report fail, while duplicate
 * keys and badly shown Hindi are only warnings.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/ButtonAndPanelText.h"
#include "text/LocalisationCheck.h"

namespace huefall {
namespace {

// A complete table: every key the screens use, one plain word per language.
std::string CompleteTable() {
    std::string csv = "key,en,hi,te,bn,mr,ml,gu,kn,ta,pt,es\n";
    // Only the Hindi column needs real Devanagari, since it is also checked against the legacy
    // font.
    for (const auto& key : ButtonAndPanelText::Keys()) csv += key + ",a,कम,b,c,d,e,f,g,h,i,j\n";
    return csv;
}

TEST(LocalisationCheck, PassesACompleteTable) {
    auto report = LocalisationCheck::Run(CompleteTable());
    EXPECT_TRUE(report.Passed()) << LocalisationCheck::Format(report, "table");
    EXPECT_TRUE(report.hindiDisplay.empty());
}

TEST(LocalisationCheck, ListsMissingAndEmptyTextsPerColumn) {
    std::string csv = CompleteTable();
    // Erases to the end of the string, so this relies on fillme being the last key.
    csv.erase(csv.find("fillme,"));                 // the last key row goes
    csv += "extra,x,कम,,c,d,e,f,g,h,i\n";          // te empty, es missing (too few fields)
    auto report = LocalisationCheck::Run(csv);
    EXPECT_FALSE(report.Passed());
    std::string text = LocalisationCheck::Format(report, "table");
    EXPECT_NE(text.find("missing: fillme [en hi te bn mr ml gu kn ta pt es]"), std::string::npos) << text;
    EXPECT_NE(text.find("empty:   extra [te]"), std::string::npos) << text;
    EXPECT_NE(text.find("missing: extra [es]"), std::string::npos) << text;
}

TEST(LocalisationCheck, ReportsMissingColumnsAndCarriageReturns) {
    std::string csv = CompleteTable();
    csv.replace(csv.find(",es\n"), 4, ",sp\r\n");
    auto report = LocalisationCheck::Run(csv);
    EXPECT_EQ(report.missingColumns, std::vector<std::string>{"es"});
    EXPECT_EQ(report.carriageReturnLines, std::vector<int>{1});
}

TEST(LocalisationCheck, WarnsAboutDuplicatesAndHindiTheLegacyFontCannotShow) {
    std::string csv = CompleteTable() + "fillme,again,x,x,x,x,x,x,x,x,x,x\n";
    // The 14 is in bytes: 8 for "coins,a," and 3 for each of the two Devanagari letters.
    csv.replace(csv.find("coins,a,कम"), 14, "coins,a,चौ OK");
    auto report = LocalisationCheck::Run(csv);
    EXPECT_TRUE(report.Passed());  // warnings only
    ASSERT_EQ(report.duplicates.size(), 1u);
    EXPECT_EQ(report.duplicates[0].key, "fillme");
    ASSERT_EQ(report.hindiDisplay.size(), 1u);
    EXPECT_EQ(report.hindiDisplay[0].key, "coins");
    EXPECT_EQ(report.hindiDisplay[0].shown, "चै व्ज्ञ");
}

}  // namespace
}  // namespace huefall
