/*
 * Checks the text SikumKlaliMishnayot returns, a summary of the Mishna's orders and tractates with
 * counts in Hebrew numerals, its lines split by CR LF. One test compares the opening lines
 * exactly. The other counts heading and tractate lines across the whole text and checks a few
 * fixed pieces and the ending.
 */
#include "calculators/Calculators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace darvona {
namespace {

// Splits at each CR LF and keeps the piece after the last one. A text ending in CR LF therefore
// yields a trailing empty line, and a text with no separator yields one line.
std::vector<std::string> crLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2)
        lines.push_back(text.substr(begin, end - begin));
    lines.push_back(text.substr(begin));
    return lines;
}

TEST(MishnaSummary, OpeningLines) {
    const std::vector<std::string> lines = crLfLines(SikumKlaliMishnayot());
    const std::vector<std::string> opening = {
        "ששה סדרי משנה ובהם ס\"ג מסכתות, תקכ\"ה פרקים, ד' אלפים ו-קצ\"ב משניות.",
        "",
        "",
        "סדר זרעים ובו י\"א מסכתות: "
        "ברכות,פאה,דמאי,כלאים,שביעית,תרומות,מעשרות,מעשר שני,חלה,ערלה,בכורים",
        "ובהם:ע\"ה פרקים תרנ\"ה משניות",
        "",
        "מסכת ברכות ובה ט' פרקים נ\"ז משניות.  ",
        "מסכת פאה ובה ח' פרקים ס\"ט משניות.  ",
    };
    // Makes sure each index of the expected opening exists before comparing.
    ASSERT_GT(lines.size(), opening.size());
    for (std::size_t i = 0; i < opening.size(); ++i)
        EXPECT_EQ(lines[i], opening[i]) << "line " << i + 1;
}

// Each order: a blank line, its two heading lines, a blank line and one line per tractate; the
// text ends with the CR LF of the last tractate line.
TEST(MishnaSummary, OrderHeadingsAndShape) {
    const std::string text = SikumKlaliMishnayot();
    const std::vector<std::string> lines = crLfLines(text);
    std::vector<std::string> countLines;
    int tractateLines = 0;
    // Lines are counted by prefix: "ובהם:" marks an order's count line and "מסכת " a tractate
    // line.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("ובהם:"))
            countLines.push_back(lines[i]);
        if (lines[i].starts_with("מסכת "))
            ++tractateLines;
    }
    // 63 tractate lines and 6 count lines, matching the totals the first line states.
    EXPECT_EQ(tractateLines, 63);
    ASSERT_EQ(countLines.size(), 6u);
    EXPECT_EQ(countLines[3], "ובהם:ע\"ד פרקים תרפ\"ה משניות");
    EXPECT_EQ(countLines[5], "ובהם:קכ\"ו פרקים א' אלפים ו-ג' משניות");
    EXPECT_NE(text.find("\r\nסדר טהרות ובו י\"ב מסכתות: כלים,אהלות,"), std::string::npos);
    EXPECT_NE(text.find("מסכת אבות ובה ו' פרקים ק\"ח משניות.  \r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("מסכת עוקצים ובה ג' פרקים כ\"ח משניות.  \r\n"));
    // A second call gives the same text.
    EXPECT_EQ(SikumKlaliMishnayot(), text);
}

} // namespace
} // namespace darvona
