#include "CalcFixture.h"

#include <gtest/gtest.h>

namespace darvona::test {
namespace {

struct ChinuchRun : CalcRun {
    std::vector<std::string> walk(int portion, int mitzva, int perDay, bool onlyPortion,
                                  bool withNames) {
        HishuvChinuch(ctx, when("1/1/2005"), portion, mitzva, perDay, onlyPortion, withNames);
        return texts();
    }
};

constexpr int kBo = 4; // the portion of mitzvot 4 to 23

TEST(ChinuchWalk, ThreeADayThroughTheBookEndsOnMitzva613) {
    const auto texts = ChinuchRun().walk(1, 1, 3, false, false);
    ASSERT_EQ(texts.size(), 205u); // 613 = 204 × 3 + 1
    EXPECT_EQ(texts[0], "מצוה א' - ג'");
    EXPECT_EQ(texts[1], "מצוה ד' - ו'");
    EXPECT_EQ(texts[203], "מצוה תר\"י - תרי\"ב");
    EXPECT_EQ(texts[204], "מצוה תרי\"ג");
}

TEST(ChinuchWalk, LimitedToAPortionCoversExactlyItsMitzvot) {
    // The chosen mitzva does not matter: the limit takes the whole portion.
    const auto texts = ChinuchRun().walk(kBo, 7, 5, true, false);
    const std::vector<std::string> expected{"מצוה ד' - ח'", "מצוה ט' - י\"ג", "מצוה י\"ד - י\"ח",
                                            "מצוה י\"ט - כ\"ג"};
    EXPECT_EQ(texts, expected);
    const auto oneADay = ChinuchRun().walk(kBo, 1, 1, true, false);
    ASSERT_EQ(oneADay.size(), 20u);
    EXPECT_EQ(oneADay.front(), "מצוה ד'");
    EXPECT_EQ(oneADay.back(), "מצוה כ\"ג");
}

// Every part of a day's span is named, also one that goes on with a portion begun earlier.
TEST(ChinuchWalk, StartsInsideAPortionAndNamesEveryPart) {
    // From mitzva 22 of בא (position 19), 5 a day: בא ends at 23, בשלח is 24 alone.
    const auto texts = ChinuchRun().walk(kBo, 19, 5, false, true);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "מצוה (בא) כ\"ב - כ\"ג, (בשלח) כ\"ד, (יתרו) כ\"ה - כ\"ו");
    EXPECT_EQ(texts[1], "מצוה (יתרו) כ\"ז - ל\"א");
    const auto fromStart = ChinuchRun().walk(1, 1, 3, false, true);
    ASSERT_EQ(fromStart.size(), 205u);
    EXPECT_EQ(fromStart[0], "מצוה (בראשית) א', (לך לך) ב', (וישלח) ג'");
    EXPECT_EQ(fromStart[1], "מצוה (בא) ד' - ו'");
    EXPECT_EQ(fromStart[2], "מצוה (בא) ז' - ט'");
    EXPECT_EQ(fromStart[7], "מצוה (בא) כ\"ב - כ\"ג, (בשלח) כ\"ד");
    for (const std::string& text : fromStart)
        EXPECT_EQ(text.rfind("מצוה (", 0), 0u) << text;
}

TEST(ChinuchWalk, BookLabelAndDays) {
    ChinuchRun r;
    r.options.ChkSeferName = true;
    HishuvChinuch(r.ctx, when("2/1/2005", "0200000"), 38, 1, 1, false, false);
    const auto texts = r.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "חינוך: מצוה תרי\"ב");
    EXPECT_EQ(SplitDayLine(r.lines()[1]).gregorianDate, "10/1/2005"); // Mondays
}

} // namespace
} // namespace darvona::test
