/*
 * Tests the iCalendar text helpers: escaping text values, folding a content line into physical
 * lines of at most kICalendarLineOctets octets, and replacing broken UTF-8. PhysicalLines splits
 * folded output at each CR LF, so the folding tests can check each line's length and leading
 * space.
 */
#include "format/ICalendarText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace darvona {
namespace {

TEST(ICalendarTextTest, EscapesWhatTextValuesReserve) {
    struct Case {
        std::string text, escaped;
    };
    // Commas, semicolons and backslashes gain a backslash, every form of line break becomes the
    // two characters \n, and colons and quotes stay as they are.
    const Case cases[] = {
        {"ברכות, פרק א'", "ברכות\\, פרק א'"},
        {"משנ\"ב: א';ו' - ב';א'", "משנ\"ב: א'\\;ו' - ב'\\;א'"},
        {"a\\b", "a\\\\b"},
        {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
        {"plain: text", "plain: text"},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendICalendarText(out, c.text);
        EXPECT_EQ(out, c.escaped) << c.text;
    }
}

// The physical lines of folded text, each without its CR LF.
std::vector<std::string> PhysicalLines(const std::string& folded) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = folded.find("\r\n"); end != std::string::npos;
         end = folded.find("\r\n", start)) {
        lines.push_back(folded.substr(start, end - start));
        start = end + 2;
    }
    // If the text does not end with CR LF, its tail is never collected and start stays below the
    // size.
    EXPECT_EQ(start, folded.size()) << "the text ends with CR LF";
    return lines;
}

TEST(ICalendarTextTest, FoldsAt75Octets) {
    struct Case {
        std::size_t octets;
        std::vector<std::size_t> lengths; // of the physical lines, the blanks included
    };
    // A continuation line gives one octet to its leading space, so it holds 74 octets of content:
    // 76 octets give 75 and then 2, and 75 + 74 + 10 gives a third line of 11.
    const Case cases[] = {
        {9, {9}}, {75, {75}}, {76, {75, 2}}, {75 + 74, {75, 75}}, {75 + 74 + 10, {75, 75, 11}}};
    for (const Case& c : cases) {
        std::string folded;
        AppendFoldedLine(folded, std::string(c.octets, 'a'));
        std::vector<std::size_t> lengths;
        for (const std::string& line : PhysicalLines(folded))
            lengths.push_back(line.size());
        EXPECT_EQ(lengths, c.lengths) << c.octets;
    }
}

// Letters of 1 to 4 octets in lines of many lengths: every break falls between characters, as
// late as the width allows, and unfolding gives the line back.
TEST(ICalendarTextTest, FoldingNeverSplitsACharacter) {
    for (const std::string letter : {"a", "א", "€", "𝄞"}) {
        for (std::size_t count = 1; count < 200; count += 7) {
            std::string line = "SUMMARY:";
            for (std::size_t i = 0; i < count; ++i)
                line += letter;
            std::string folded;
            AppendFoldedLine(folded, line);
            const std::vector<std::string> lines = PhysicalLines(folded);
            std::string unfolded;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(letter + " x " + std::to_string(count) + ", line " +
                             std::to_string(i));
                const std::string& physical = lines[i];
                EXPECT_LE(physical.size(), kICalendarLineOctets);
                if (i + 1 < lines.size()) {
                    // Every line but the last must be too full to take one more letter, so each
                    // break comes as late as possible.
                    EXPECT_GT(physical.size() + letter.size(), kICalendarLineOctets);
                }
                if (i > 0) {
                    ASSERT_EQ(physical.front(), ' ');
                }
                const std::string content = i > 0 ? physical.substr(1) : physical;
                ASSERT_FALSE(content.empty());
                // A first octet of the form 10xxxxxx would be a UTF-8 continuation byte, which
                // means a character was split.
                EXPECT_NE(static_cast<unsigned char>(content.front()) & 0xC0, 0x80);
                unfolded += content;
            }
            EXPECT_EQ(unfolded, line);
        }
    }
}

// Valid text, including a 4-octet character, stays as it is; each rejected byte becomes its own
// 3-octet replacement, so the overlong pair gives two and the last case gives four.
TEST(ICalendarTextTest, ValidUtf8ReplacesOnlyBrokenBytes) {
    struct Case {
        std::string text, valid;
    };
    const Case cases[] = {
        {"תוכנית 1", "תוכנית 1"},
        {"\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xD7", "\xEF\xBF\xBD"},                                 // a letter cut short
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // an overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidUtf8(c.text), c.valid);
}

} // namespace
} // namespace darvona
