/*
 * Tests the walks over simanim, seifim and pages. HishuvMishnaBrura is checked for volume tags,
 * topic heading lines and topic limits. HishuvMBAmudim is checked for page sides across volumes,
 * and HishuvKShAruch for its comma-separated siman and seif. MishnaBeruraRun and kitzur each run a
 * walk from 1 January 2005 and return its texts. numeral writes a table count as the Hebrew
 * numeral the texts use, so expectations built from the tables follow them.
 */
#include "CalcFixture.h"

#include "calendar/Numerals.h"
#include "tables/HalachaTables.h"

#include <gtest/gtest.h>

namespace darvona::test {
namespace {

struct MishnaBeruraRun : CalcRun {
    // nosim adds topic heading lines and sfarim adds volume tags. A nonzero nose keeps the walk
    // inside that topic, and these tests pass 0 to let it run on.
    std::vector<std::string> walk(int nose, int siman, int seif, int perDay, bool nosim,
                                  bool sfarim) {
        HishuvMishnaBrura(ctx, when("1/1/2005"), nose, siman, seif, perDay, nosim, sfarim);
        return texts();
    }
};

std::vector<std::string> kitzur(int siman, int seif, int perDay, bool seferName = false) {
    CalcRun r;
    r.options.ChkSeferName = seferName;
    HishuvKShAruch(r.ctx, when("1/1/2005"), siman, seif, perDay);
    return r.texts();
}

std::string numeral(int n) {
    std::string text;
    appendNumeral(text, n);
    return text;
}

TEST(MishnaBeruraWalk, TagsTheFirstSimanOfEveryVolume) {
    const auto texts = MishnaBeruraRun().walk(0, 1, 1, 5, false, true);
    EXPECT_EQ(texts[0], "(ח\"א) א';א'-ה'");
    EXPECT_EQ(texts[1], "א';ו' - ב';א'");
    MishnaBeruraRun named;
    named.options.ChkSeferName = true;
    EXPECT_EQ(named.walk(0, 1, 1, 5, false, true)[1], "משנ\"ב: א';ו' - ב';א'");
    // Siman 250 opens volume 3, so its portion gets the tag.
    EXPECT_EQ(MishnaBeruraRun().walk(0, 250, 1, 1, false, true)[0], "(ח\"ג) ר\"נ;א'");

    // A tag written in an end text holds for the next portion.
    const int seifim127 = MishnaBeruraSeifim(127);
    // One seif more than siman 127 holds, so the first day takes all of it plus קכ"ח;א'. The tag
    // for volume 2 is written inside the end text.
    const auto crossing = MishnaBeruraRun().walk(0, 127, 1, seifim127 + 1, false, true);
    EXPECT_EQ(crossing[0], "(ח\"א) קכ\"ז;א' - (ח\"ב) קכ\"ח;א'");
    // The tag was already written, so the next portion starts untagged.
    EXPECT_EQ(crossing[1].rfind("קכ\"ח;ב'", 0), 0u) << crossing[1];
}

TEST(MishnaBeruraWalk, HeadingLinePrecedesTheFirstPortionOfEachTopic) {
    MishnaBeruraRun r;
    // The existing comment gives siman 7 four seifim: four a day fills one day, then the heading
    // of the next topic comes before siman 8.
    const auto texts = r.walk(0, 7, 1, 4, true, false); // siman 7, the last of topic 1, has 4
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "הלכות הנהגת אדם בבוקר");
    EXPECT_EQ(texts[1], "ז';א'-ד'");
    EXPECT_EQ(texts[2], "הלכות ציצית");
    EXPECT_EQ(texts[3].rfind("ח';א'", 0), 0u);

    const auto heading = SplitDayLine(r.lines()[2]);
    const auto portion = SplitDayLine(r.lines()[3]);
    // The heading shares its portion's day but has zero start and duration, while the portion
    // keeps 0480.
    EXPECT_EQ(heading.dayNumber, portion.dayNumber);
    EXPECT_EQ(heading.startMinutes, "0000");
    EXPECT_EQ(heading.duration, "0000");
    EXPECT_EQ(portion.startMinutes, "0480");
}

TEST(MishnaBeruraWalk, TopicLimitsAndTheCutLastPortion) {
    const int seifim181 = MishnaBeruraSeifim(181);
    const auto topic13 = MishnaBeruraRun().walk(13, 181, 1, 1, false, false);
    // Limited to topic 13 from siman 181 at one a day, the walk gives exactly as many lines as 181
    // has seifim.
    ASSERT_EQ(static_cast<int>(topic13.size()), seifim181);
    EXPECT_EQ(topic13.back(), "קפ\"א;" + numeral(seifim181));
    // Siman 697 has one seif, so a portion of five is cut to it.
    EXPECT_EQ(MishnaBeruraRun().walk(39, 697, 1, 5, false, false).back(), "תרצ\"ז;א'");

    const int seifim696 = MishnaBeruraSeifim(696); // siman 697 has one seif
    // Asking past the end of the book prints סי' before the end siman; a portion that ends exactly
    // on the last seif does not.
    EXPECT_EQ(MishnaBeruraRun().walk(0, 696, 1, seifim696 + 5, false, false).back(),
              "תרצ\"ו;א' - סי' תרצ\"ז;א'");
    EXPECT_EQ(MishnaBeruraRun().walk(0, 696, 1, seifim696 + 1, false, false).back(),
              "תרצ\"ו;א' - תרצ\"ז;א'");
}

TEST(MishnaBeruraPages, WalkTheVolumes) {
    CalcRun r;
    HishuvMBAmudim(r.ctx, when("1/1/2005"), 1, 1, 3);
    // Volume 1, position 1, three sides a day: ד ע"א, ד ע"ב and ה ע"א.
    EXPECT_EQ(r.texts()[0], "ח\"א ד ע\"א - ה ע\"א");

    // Volume 2 ends at page 308; volume 3 begins at page 3.
    CalcRun open;
    HishuvMBAmudim(open.ctx, when("1/1/2005"), 2, 306, 3);
    const auto texts = open.texts();
    EXPECT_EQ(texts[0], "ח\"ב קנד ע\"ב - ח\"ג ב ע\"א");
    EXPECT_EQ(texts[1], "ח\"ג ב ע\"א - ג ע\"א");

    CalcRun onePage;
    HishuvMBAmudim(onePage.ctx, when("1/1/2005"), 5, 1, 1);
    const auto pages = onePage.texts();
    // One side a day from the start of volume 5 runs through volume 6: 304 sides and then 324.
    ASSERT_EQ(pages.size(), 304u + 324u);
    EXPECT_EQ(pages[0], "ח\"ה ב ע\"א");
    EXPECT_EQ(pages[304], "ח\"ו ב ע\"א");
    EXPECT_EQ(pages.back(), "ח\"ו קסג ע\"ב");

    CalcRun cut; // the last page of volume 6 cuts the last portion
    HishuvMBAmudim(cut.ctx, when("1/1/2005"), 6, 323, 3);
    // Only two sides remain from position 323, so the last portion holds two.
    EXPECT_EQ(cut.texts().back(), "ח\"ו קסג ע\"א - קסג ע\"ב");
}

TEST(KitzurWalk, SimanAndSeifWithAComma) {
    const auto texts = kitzur(1, 1, 5);
    EXPECT_EQ(texts[0], "א',א'-ה'");
    // Siman and seif are joined by a comma, not the semicolon the Mishna Berura walk uses.
    EXPECT_EQ(texts[1], "א',ו' - ב',ג'");
    EXPECT_EQ(kitzur(1, 1, 5, true)[0], "קיצוש\"ע: א',א'-ה'");
    // Siman 221 ends at seif 8, so five a day from seif 5 is cut to ה'-ח' and the walk ends.
    EXPECT_EQ(kitzur(221, 5, 5), std::vector<std::string>{"רכ\"א,ה'-ח'"});
    EXPECT_EQ(kitzur(221, 8, 5), std::vector<std::string>{"רכ\"א,ח'"});
    const auto longest = kitzur(80, 1, 50);
    EXPECT_EQ(longest[0], "פ',א'-נ'");
    EXPECT_EQ(longest[1], "פ',נ\"א - פ\"ב,ב'");
    // As with the Mishna Berura walk, a portion asking past the book's end prints סי' before the
    // end siman.
    EXPECT_EQ(kitzur(220, 1, KitzurSeifim(220) + 20).back(), "ר\"כ,א' - סי' רכ\"א,ח'");

    const auto everySeif = kitzur(1, 1, 1);
    // One seif a day gives one line per seif in the book.
    EXPECT_EQ(everySeif.size(), 2765u);
    EXPECT_EQ(everySeif.back(), "רכ\"א,ח'");
}

} // namespace
} // namespace darvona::test
