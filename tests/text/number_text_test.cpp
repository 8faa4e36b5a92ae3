#include "text/NumberText.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(ParseNumber, DigitsOnly) {
    EXPECT_EQ(ParseNumber("0"), 0);
    EXPECT_EQ(ParseNumber("5"), 5);
    EXPECT_EQ(ParseNumber("007"), 7);
    EXPECT_EQ(ParseNumber("999999999"), 999999999);
    for (const std::string_view text :
         {"", " ", "-1", "+1", " 5", "5 ", "1 2", "1.5", "x", "5a", "1234567890", "٣", "\t7"})
        EXPECT_EQ(ParseNumber(text), std::nullopt) << '"' << text << '"';
}

} // namespace
} // namespace darvona
