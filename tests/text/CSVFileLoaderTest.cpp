// GCC 12 reports a false "may be used uninitialized" inside <regex> under the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>

#include "text/CSVFileLoader.h"

namespace huefall {
namespace {

TextTable Column(const std::string& csv, const char* code) {
    CSVFileLoader loader;
    loader.csvFile = csv;
    return loader.GetDictionaryValues(code);
}

std::string TextOf(const TextTable& table, const std::string& key) {
    const std::string* text = table.Find(key);
    return text ? *text : "<none>";
}

// "ten" holds both "te" and "en": the first header field that contains the code wins.
TEST(CSVFileLoader, MatchesACodeInsideALongerHeaderWord) {
    const std::string csv = "key,ten,en,te\nk,from ten,from en,from te\n";
    EXPECT_EQ(TextOf(Column(csv, "te"), "k"), "from ten");
    EXPECT_EQ(TextOf(Column(csv, "en"), "k"), "from ten");
    CSVFileLoader loader;
    loader.csvFile = csv;
    EXPECT_EQ(loader.ColumnIndex("te"), 1);
    EXPECT_EQ(loader.ColumnIndex("es"), -1);
}

TEST(CSVFileLoader, CleansFieldsAsWritten) {
    struct Case {
        const char* row;
        const char* text;
    } cases[] = {
        {"k,\"Hello, world\",x", "Hello, world"},        // quoted comma
        {"k,   padded   ,x", "padded   "},               // leading spaces go, trailing stay
        {"k, \" quoted\",x", "quoted"},                  // spaces and quotes mixed at the front
        {"k,\"say \"\"hi\"\"\",x", "say \"\"hi"},        // doubled quotes are not unescaped
        {"k,\"a\" ,x", "a\" "},                          // a space after the closing quote keeps it
        {"k,,x", ""},                                    // an empty field is an empty text
        {"k,\"\",x", ""},
        {"k,\"one, two\", \"three, four\"", "one, two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(TextOf(Column(std::string("key,en,es\n") + c.row + "\n", "en"), "k"), c.text);
    }
}

TEST(CSVFileLoader, KeepsTheFirstRowOfADuplicatedKey) {
    auto table = Column("key,en\ndup,first\ndup,second\n", "en");
    EXPECT_EQ(TextOf(table, "dup"), "first");
}

TEST(CSVFileLoader, SkipsShortAndEmptyLinesAndKeepsTheHeaderEntry) {
    auto table = Column("key,en,hi\n\nshort\nk,text,hindi\n,orphan,x\n", "hi");
    EXPECT_EQ(TextOf(table, "key"), "hi");  // the header maps its first field to the column's code
    EXPECT_EQ(TextOf(table, "k"), "hindi");
    EXPECT_EQ(TextOf(table, "short"), "<none>");
    EXPECT_EQ(TextOf(table, ""), "x");  // a row without key still enters under the empty key
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.begin()->first, "key");  // entries keep the file's order
}

TEST(CSVFileLoader, KeepsTheCarriageReturnOfCrlfLines) {
    auto table = Column("key,en,es\r\nk,a,b\r\n", "es");
    EXPECT_EQ(TextOf(table, "k"), "b\r");
    EXPECT_EQ(TextOf(Column("key,en,es\r\nk,a,b\r\n", "en"), "k"), "a");
}

TEST(CSVFileLoader, ATrailingCommaMakesAnEmptyLastField) {
    auto table = Column("key,en,es\nk,a,\n", "es");
    ASSERT_NE(table.Find("k"), nullptr);
    EXPECT_EQ(*table.Find("k"), "");
}

TEST(CSVFileLoader, AMissingColumnGivesAnEmptyTable) {
    EXPECT_TRUE(Column("key,en\nk,a\n", "pt").empty());
    EXPECT_TRUE(Column("", "en").empty());
}

TEST(CSVFileLoader, SplitsAtCommasOutsideQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        {"a,\"b", {"a,\"b"}},  // an unclosed quote: no comma before it splits
        {"", {""}},
        {",", {"", ""}},
        {"\"\",\"\"", {"\"\"", "\"\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CSVFileLoader::SplitFields(c.line), c.fields);
    }
}

// The expression applied to the whole line, as a plain regular-expression split would.
std::vector<std::string> SplitWholeLine(const std::string& line) {
    static const std::regex splitter(R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re");
    std::vector<std::string> fields;
    auto from = line.begin();
    for (std::sregex_iterator it(line.begin(), line.end(), splitter), end; it != end; ++it) {
        fields.emplace_back(from, line.begin() + it->position());
        from = line.begin() + it->position() + it->length();
    }
    fields.emplace_back(from, line.end());
    return fields;
}

// The split must cut exactly where the expression cuts the whole line.
TEST(CSVFileLoader, SplitsExactlyLikeTheExpressionOnTheWholeLine) {
    std::mt19937 random(7);
    const char alphabet[] = {',', '"', 'a', ' ', '\xE0'};
    for (int round = 0; round < 3000; ++round) {
        std::string line;
        for (int n = static_cast<int>(random() % (round < 2000 ? 30 : 300)); n > 0; --n) line += alphabet[random() % 5];
        ASSERT_EQ(CSVFileLoader::SplitFields(line), SplitWholeLine(line)) << line;
    }
}

// Past the lengths the expression can be run on: each comma looked at on its own, by counting
// the quotes after it.
std::vector<std::string> SplitByDefinition(const std::string& line) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',' && std::count(line.begin() + static_cast<long>(i), line.end(), '"') % 2 == 0) {
            fields.emplace_back(line, from, i - from);
            from = i + 1;
        }
    }
    fields.emplace_back(line, from);
    return fields;
}

TEST(CSVFileLoader, SplitsLongHostileLinesLikeShortOnes) {
    std::string pairs = "k";
    for (int i = 0; i < 5000; ++i) pairs += ",\"";
    std::string mixed;
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) mixed += ",\"a"[random() % 3];
    for (const std::string& line : {pairs, pairs + "\"", mixed}) {
        EXPECT_EQ(CSVFileLoader::SplitFields(line), SplitByDefinition(line));
    }
    std::string quoted = "k,\"" + std::string(100000, ',') + "\",z";
    auto fields = CSVFileLoader::SplitFields(quoted);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2], "z");
}

}  // namespace
}  // namespace huefall
