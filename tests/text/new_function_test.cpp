#include "text/NewFunction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace darvona {
namespace {

// Splits one CSV line the way RFC 4180 readers do, so the tests check what a reader gets back
// rather than how the quoting looks.
std::vector<std::string> readCsvLine(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

TEST(PosStr, FieldsByPosition) {
    struct Case {
        std::string_view text;
        char divider;
        int position;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"A-B-C-D-E-F", '-', 5, "E"}, {"A-B-C-D-E-F", '-', 1, "A"},
        {"A-B-C-D-E-F", '-', 6, "F"}, {"A-B", '-', 3, " "},
        {"A-B", '-', 30, " "},        {"A-B", '-', 0, std::nullopt},
        {"", '-', 1, std::nullopt},   {"   ", '-', 1, std::nullopt},
        {"A--C", '-', 2, ""},         {"A-", '-', 2, ""},
        {"A-", '-', 3, " "},          {"תורה|בראשית", '|', 2, "בראשית"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PosStr(c.text, c.divider, c.position), c.expected)
            << '"' << c.text << "\" position " << c.position;
}

TEST(PosStr, PicksABookListOutOfATable) {
    const std::string_view table =
        "1.1,6.9,12.1;1.1,6.2,10.1,13.17,18.1,21.1,25.1,27.20,30.11,35.1,38.21;1.1";
    EXPECT_EQ(PosStr(table, ';', 2), "1.1,6.2,10.1,13.17,18.1,21.1,25.1,27.20,30.11,35.1,38.21");
    EXPECT_EQ(PosStr(*PosStr(table, ';', 2), ',', 4), "13.17");
}

TEST(BeforeAfter, SplitAtTheFirstSeparator) {
    EXPECT_EQ(Before("1234567890", '5'), "1234");
    EXPECT_EQ(After("1234567890", '5'), "67890");
    EXPECT_EQ(Before("25.19", '.'), "25");
    EXPECT_EQ(After("25.19", '.'), "19");
    EXPECT_EQ(After("1.2.3", '.'), "2.3");
    EXPECT_EQ(Before("25", '.'), "25");
    EXPECT_EQ(Before(".5", '.'), "");
    EXPECT_EQ(Before("", '.'), std::nullopt);
    EXPECT_EQ(After("25", '.'), std::nullopt);
    EXPECT_EQ(After("25.", '.'), std::nullopt);
    EXPECT_EQ(After("", '.'), std::nullopt);
}

TEST(StrCountReplaceStr, MatchesDoNotOverlap) {
    EXPECT_EQ(StrCount("112341156711890", "11"), 3);
    EXPECT_EQ(StrCount("1111", "11"), 2);
    EXPECT_EQ(StrCount("111", "11"), 1);
    EXPECT_EQ(StrCount("", "11"), 0);
    EXPECT_EQ(StrCount("א|ב|ג", "|"), 2);
    EXPECT_EQ(ReplaceStr("112341156711890", "11", "**"), "**234**567**890");
    EXPECT_EQ(ReplaceStr("1111", "11", "1"), "11"); // replaced text is not scanned again
    EXPECT_EQ(ReplaceStr("aXa", "a", ""), "X");
    EXPECT_EQ(ReplaceStr("abc", "x", "y"), "abc");
    EXPECT_EQ(ReplaceStr("ש\"ע", "\"", "\"\""), "ש\"\"ע");
}

TEST(VerifyCsvValue, ReadsBackAsOneField) {
    const std::string values[] = {
        "plain",           "", "a,b", "say \"hi\"", "ס\"ד, ע\"א", "\"", "line\r\nbreak", "lf\nonly",
        "בראשית א';א'-ה'",
    };
    for (const std::string& value : values) {
        const std::string line = "x," + VerifyCsvValue(value) + ",y";
        EXPECT_EQ(readCsvLine(line), (std::vector<std::string>{"x", value, "y"})) << line;
    }
}

TEST(VerifyCsvValue, LeavesSafeValuesUnchanged) {
    EXPECT_EQ(VerifyCsvValue("בראשית א';א'-ה'"), "בראשית א';א'-ה'");
    EXPECT_EQ(VerifyCsvValue("a,b"), "\"a,b\"");
    EXPECT_EQ(VerifyCsvValue("ס\"ד"), "\"ס\"\"ד\"");
}

TEST(Time2Minutes, ReadsHoursAndMinutes) {
    struct Case {
        std::string_view text;
        int minutes;
    };
    const Case cases[] = {{"08:00", 480},  {"00:00", 0}, {"00:30", 30}, {"8:5", 485},
                          {"23:59", 1439}, {"0:0", 0},   {"12:07", 727}};
    for (const Case& c : cases)
        EXPECT_EQ(Time2Minutes(c.text), c.minutes) << c.text;
}

TEST(Time2Minutes, RefusesWhatIsNotATime) {
    for (const std::string_view text :
         {"", ":", "08", "08:", ":30", "24:00", "12:60", "123:00", "12:000", " 8:00", "8:00 ",
          "-1:30", "+1:30", "8:-1", "08:00:00", "a:bc", "8.30"}) {
        try {
            Time2Minutes(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const TimeFormatError& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + std::string(text) + "\""),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(Minutes2Time, TwoDigitsEachHoursModulo24) {
    EXPECT_EQ(Minutes2Time(0), "00:00");
    EXPECT_EQ(Minutes2Time(480), "08:00");
    EXPECT_EQ(Minutes2Time(1439), "23:59");
    EXPECT_EQ(Minutes2Time(1500), "01:00");
    EXPECT_EQ(Minutes2Time(65), "01:05");
    for (int minutes = 0; minutes < 24 * 60; ++minutes)
        ASSERT_EQ(Time2Minutes(Minutes2Time(minutes)), minutes);
}

TEST(Invert, ReversesCharactersNotBytes) {
    EXPECT_EQ(Invert("12345"), "54321");
    EXPECT_EQ(Invert(""), "");
    EXPECT_EQ(Invert("א"), "א");
    EXPECT_EQ(Invert("תשס\"ה"), "ה\"סשת");
    EXPECT_EQ(Invert("a€b"), "b€a");
}

TEST(ConvBool, ZeroOrOne) {
    EXPECT_EQ(ConvBool(true), 1);
    EXPECT_EQ(ConvBool(false), 0);
}

} // namespace
} // namespace darvona
