#include "CalcFixture.h"

#include "calendar/GregorianCalendar.h"
#include "tables/BavliTables.h"

#include <gtest/gtest.h>

namespace darvona::test {
namespace {

int tractate(const std::string& name) {
    for (int t = 1; t <= BavliTractateCount(); ++t) {
        if (BavliTractateName(t) == name)
            return t;
    }
    throw std::out_of_range(name);
}

std::vector<std::string> folios(const char* name, int position, int perDay, bool limited = false,
                                bool seferName = false) {
    CalcRun r;
    r.options.ChkSeferName = seferName;
    const int t = tractate(name);
    HishuvBavli(r.ctx, "1/1/2005", t, position, perDay, limited ? t : 0, "08:00", "00:30", allDays);
    return r.texts();
}

std::vector<std::string> sides(const char* name, int position, int perDay, bool limited = false) {
    CalcRun r;
    const int t = tractate(name);
    HishuvBavliAmud(r.ctx, "1/1/2005", t, position, perDay, limited ? t : 0, "08:00", "00:30",
                    allDays);
    return r.texts();
}

TEST(BavliWalk, ByFolio) {
    const auto oneADay = folios("ברכות", 1, 1);
    EXPECT_EQ(oneADay[0], "ברכות ב'");
    EXPECT_EQ(oneADay[1], "ברכות ג'");
    EXPECT_EQ(oneADay.size(), 2711u);
    EXPECT_EQ(oneADay.back(), "נדה ע\"ג");
    EXPECT_EQ(folios("ברכות", 1, 1, false, true)[0], "בבלי: ברכות ב'");
    const auto twoADay = folios("ברכות", 1, 2);
    EXPECT_EQ(twoADay[0], "ברכות ב' - ג'");
    EXPECT_EQ(twoADay[1], "ברכות ד' - ה'");
    EXPECT_EQ(folios("ברכות", 62, 3)[0], "ברכות ס\"ג - שבת ב'");
    EXPECT_EQ(folios("נדה", 71, 3).back(), "נדה ע\"ב - ע\"ג");
    const auto makot = folios("מכות", 1, 5, true);
    ASSERT_EQ(makot.size(), 5u);
    EXPECT_EQ(makot.back(), "מכות כ\"ב - כ\"ד");
}

TEST(BavliWalk, ByPageSide) {
    const auto threeADay = sides("ברכות", 1, 3);
    EXPECT_EQ(threeADay[0], "ברכות ב' ע\"א - ג' ע\"א");
    EXPECT_EQ(threeADay[1], "ברכות ג' ע\"ב - ד' ע\"ב");
    EXPECT_EQ(sides("ברכות", 124, 3)[0], "ברכות ס\"ג ע\"ב - שבת ב' ע\"א");
    // 125 sides: the tractate ends on side א of its last folio.
    EXPECT_EQ(sides("ברכות", 1, 1, true).back(), "ברכות ס\"ד ע\"א");
}

TEST(BavliWalk, PortionLongerThanATractateRunsOnThroughTheNextOnes) {
    // The last folio of מגילה, all of מועד קטן (28) and חגיגה (26), and two folios of יבמות.
    const auto texts = folios("מגילה", 31, 1 + 28 + 26 + 2);
    EXPECT_EQ(texts[0], "מגילה ל\"ב - מועד קטן - חגיגה - יבמות ג'");
    EXPECT_EQ(texts[1].rfind("יבמות ד' - ", 0), 0u) << texts[1];
}

TEST(BavliWalk, DafYomiEndsWithItsCycle) {
    CalcRun r;
    HishuvBavli(r.ctx, "2/3/2005", 1, 1, 1, 0, "08:00", "00:30", allDays);
    const auto& lines = r.store.lines();
    ASSERT_EQ(lines.size(), 2711u);
    EXPECT_EQ(SplitDayLine(lines.back()).dayNumber, std::to_string(DateToDayNumber(2, 8, 2012)));
    EXPECT_EQ(SplitDayLine(lines.back()).gregorianDate, "2/8/2012");
}

} // namespace
} // namespace darvona::test
