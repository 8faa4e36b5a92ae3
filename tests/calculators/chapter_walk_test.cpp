#include "CalcFixture.h"

#include <gtest/gtest.h>

namespace darvona::test {
namespace {

std::vector<std::string> torahChapters(int sefer, int perek, int perDay, int endSefer,
                                       bool seferName = false) {
    CalcRun r;
    r.options.ChkSeferName = seferName;
    HishuvPerekTora(r.ctx, when("1/1/2005"), sefer, perek, perDay, endSefer);
    return r.texts();
}

TEST(ChapterWalk, GivesWholeChaptersAcrossBooks) {
    const auto genesis = torahChapters(1, 1, 3, 0);
    EXPECT_EQ(genesis[0], "בראשית א' - ג'");
    EXPECT_EQ(genesis[1], "בראשית ד' - ו'");
    EXPECT_EQ(torahChapters(1, 1, 3, 0, true)[0], "תורה: בראשית א' - ג'");
    EXPECT_EQ(torahChapters(1, 49, 3, 0)[0], "בראשית מ\"ט - שמות א'");
    const auto toEnd = torahChapters(1, 1, 1, 0);
    EXPECT_EQ(toEnd.size(), 187u);
    EXPECT_EQ(toEnd.back(), "דברים ל\"ד");
}

TEST(ChapterWalk, LastPortionIsCutAtTheLimit) {
    const auto limited = torahChapters(1, 49, 3, 1);
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_EQ(limited[0], "בראשית מ\"ט - נ'");
    // 50 chapters, 7 a day: the eighth day holds the last chapter alone.
    const auto single = torahChapters(1, 1, 7, 1);
    ASSERT_EQ(single.size(), 8u);
    EXPECT_EQ(single.back(), "בראשית נ'");
    // 50 chapters, 5 a day: the last portion is full.
    EXPECT_EQ(torahChapters(1, 1, 5, 1).back(), "בראשית מ\"ו - נ'");
}

TEST(ChapterWalk, NamesEveryBookPassedOverEntirely) {
    // Genesis 50, then all of Exodus, Leviticus and Numbers, ending in Deuteronomy 1.
    const auto texts = torahChapters(1, 50, 1 + 40 + 27 + 36 + 1, 0);
    EXPECT_EQ(texts[0], "בראשית נ' - שמות - ויקרא - במדבר - דברים א'");
}

TEST(ChapterWalk, ProphetsWritingsAndMishna) {
    CalcRun psalms;
    HishuvPerekKtuvim(psalms.ctx, when("1/1/2005"), 1, 1, 1, 1);
    const auto texts = psalms.texts();
    ASSERT_EQ(texts.size(), 150u);
    EXPECT_EQ(texts[1], "תהילים ב'");
    EXPECT_EQ(texts.back(), "תהילים ק\"נ");

    CalcRun mishna;
    mishna.options.ChkSeferName = true;
    HishuvPerekMishnaiot(mishna.ctx, when("1/1/2005"), 1, 1, 2, 0);
    EXPECT_EQ(mishna.texts()[0], "משנה: ברכות א' - ב'");

    CalcRun terumot; // תרומות, the sixth tractate, has 11 chapters
    HishuvPerekMishnaiot(terumot.ctx, when("1/1/2005"), 6, 11, 2, 0);
    EXPECT_EQ(terumot.texts()[0], "תרומות י\"א - מעשרות א'");

    CalcRun kings; // from the last chapter of מלכים ב into ישעיה
    HishuvPerekNavi(kings.ctx, when("1/1/2005"), 6, 25, 2, 0);
    EXPECT_EQ(kings.texts()[0], "מלכים ב  כ\"ה - ישעיה א'");
}

} // namespace
} // namespace darvona::test
