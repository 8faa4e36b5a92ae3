#include "text/TimeText.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

TEST(TimeText, ReadsTheFormsPeopleType) {
    struct Case {
        const char* typed;
        std::optional<int> minutes;
    };
    const Case cases[] = {
        {"8:30", 510},    {"08:30", 510}, {"8:5", 485},  {"24:00", 0},  {"24:30", 30},
        {"8:30:45", 510}, {"7", 420},     {"07", 420},   {"0", 0},      {"730", 450},
        {"0700", 420},    {"2359", 1439}, {"25:00", {}}, {"12:60", {}}, {"12:", {}},
        {":30", {}},      {"", {}},       {"25", {}},    {"1260", {}},  {"12345", {}},
        {"123:00", {}},   {"8:300", {}},  {"8:3a", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTimeText(c.typed), c.minutes) << '"' << c.typed << '"';
}

} // namespace
} // namespace darvona
