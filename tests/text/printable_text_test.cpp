#include "text/PrintableText.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(PrintableText, EscapesWhatWouldCutOrSplitAMessage) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"תורה, 5", "תורה, 5"},
        {"a\0b"s, "a\\0b"},
        {"line\r\nnext\ttab\x1B\x7F", "line\\r\\nnext\\ttab\\x1B\\x7F"},
        {"\xEF\xBB\xBF"
         "1",
         "\\uFEFF1"},                        // a byte-order mark
        {"\xC2\x85", "\\u0085"},             // a C1 control
        {"\xD7\xD7\x90\xFF", "\\xD7א\\xFF"}, // bytes that are not UTF-8
        {"\xE0\x80\x80", "\\xE0\\x80\\x80"}, // an overlong form
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintableText(c.text), c.shown) << c.shown;
}

TEST(PrintableText, ShortensByCharactersNotBytes) {
    EXPECT_EQ(PrintableText(std::string(1024, 'x'), 5), "xxxxx…");
    EXPECT_EQ(PrintableText("אבגדה", 5), "אבגדה");
    EXPECT_EQ(PrintableText("אבגדהו", 5), "אבגדה…");
    EXPECT_EQ(PrintableText(std::string(3, '\0'), 2), "\\0\\0…");
}

TEST(Utf8, ValidityCountsAndNames) {
    EXPECT_TRUE(IsUtf8("תלמוד בבלי"));
    EXPECT_FALSE(IsUtf8("\xFA\xE5\xF8\xE4")); // "תורה" in Windows-1255
    EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));     // a surrogate
    EXPECT_EQ(Utf8CharacterCount("אב,\xFF"), 4u);
    EXPECT_EQ(CodePointName("א"), "U+05D0");
    EXPECT_EQ(CodePointName("😀"), "U+1F600");
}

} // namespace
} // namespace darvona
