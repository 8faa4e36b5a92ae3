/*
 * Checks the halacha tables against fixed counts: the Mishna Berura's seifim per siman, its
 * topics, and its volumes with their page ranges, the Kitzur's seifim, and the Chinuch's portions
 * with their mitzvot. Where it can, each test walks the whole range, so a gap, overlap or miscount
 * anywhere shows up. The last test expects std::out_of_range just past the ends.
 */
#include "tables/HalachaTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace darvona {
namespace {

TEST(MishnaBerura, Seifim) {
    ASSERT_EQ(MishnaBeruraSimanCount(), 697);
    int total = 0;
    int largest = 0;
    for (int siman = 1; siman <= 697; ++siman) {
        EXPECT_GE(MishnaBeruraSeifim(siman), 1) << siman;
        total += MishnaBeruraSeifim(siman);
        // largest stays 0, and is compared as siman 1, until some siman beats siman 1. The strict
        // > keeps the first of equal maxima, and the test expects siman 32, with 52.
        if (MishnaBeruraSeifim(siman) > MishnaBeruraSeifim(largest == 0 ? 1 : largest))
            largest = siman;
    }
    // The best complete count that could be verified; see the table's comment.
    EXPECT_EQ(total, 4171);
    EXPECT_EQ(largest, 32);
    const int opening[] = {9, 6, 17, 23, 1};
    for (int siman = 1; siman <= 5; ++siman)
        EXPECT_EQ(MishnaBeruraSeifim(siman), opening[siman - 1]);
    EXPECT_EQ(MishnaBeruraSeifim(32), 52);
    EXPECT_EQ(MishnaBeruraSeifim(697), 1);
}

TEST(MishnaBerura, Topics) {
    ASSERT_EQ(MishnaBeruraTopicCount(), 39);
    EXPECT_EQ(MishnaBeruraTopicName(1), "הלכות הנהגת אדם בבוקר");
    EXPECT_EQ(MishnaBeruraTopicName(32), "הלכות ט' באב ושאר תעניות");
    EXPECT_EQ(MishnaBeruraTopicName(39), "הלכות מגילה");
    // Each row gives a siman, its topic, and that topic's first and last siman, taking both ends
    // of some topics.
    struct Row {
        int siman;
        int topic;
        int first;
        int last;
    };
    const Row rows[] = {{1, 1, 1, 7},        {7, 1, 1, 7},        {8, 2, 8, 24},
                        {180, 12, 169, 180}, {181, 13, 181, 181}, {182, 14, 182, 201},
                        {217, 16, 217, 217}, {218, 17, 218, 218}, {344, 23, 242, 344},
                        {686, 39, 686, 697}, {697, 39, 686, 697}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.siman);
        EXPECT_EQ(TopicOfSiman(row.siman), row.topic);
        EXPECT_EQ(TopicFirstSiman(row.topic), row.first);
        EXPECT_EQ(TopicLastSiman(row.topic), row.last);
    }
    // Each topic starts right after the one before, so with topic 1 starting at 1 and topic 39
    // ending at 697, the topics cover every siman exactly once.
    for (int topic = 1; topic < 39; ++topic)
        EXPECT_EQ(TopicLastSiman(topic) + 1, TopicFirstSiman(topic + 1));
}

TEST(MishnaBerura, VolumesAndPages) {
    ASSERT_EQ(MishnaBeruraVolumeCount(), 6);
    const int lastSimanim[] = {127, 241, 344, 428, 529, 697};
    for (int volume = 1; volume <= 6; ++volume) {
        const int last = lastSimanim[volume - 1];
        EXPECT_EQ(VolumeLastSiman(volume), last);
        EXPECT_EQ(VolumeOfSiman(last), volume);
        // The siman after a volume's last one belongs to the next volume, which pins both sides of
        // each boundary.
        if (volume < 6) {
            EXPECT_EQ(VolumeOfSiman(last + 1), volume + 1);
        }
    }
    EXPECT_EQ(VolumeOfSiman(1), 1);
    struct Pages {
        int volume;
        int first;
        int last;
    };
    // Page numbers are not continuous across volumes: volume 3 begins at 3, while volume 4 goes on
    // from 391.
    for (const Pages& row :
         {Pages{1, 7, 302}, Pages{3, 3, 390}, Pages{4, 391, 579}, Pages{6, 3, 326}}) {
        EXPECT_EQ(VolumePages(row.volume).first, row.first) << row.volume;
        EXPECT_EQ(VolumePages(row.volume).last, row.last) << row.volume;
    }
}

TEST(Kitzur, Seifim) {
    ASSERT_EQ(KitzurSimanCount(), 221);
    int total = 0;
    for (int siman = 1; siman <= 221; ++siman) {
        // Siman 80, with 93 seifim, must be the largest.
        EXPECT_LE(KitzurSeifim(siman), KitzurSeifim(80)) << siman;
        total += KitzurSeifim(siman);
    }
    EXPECT_EQ(total, 2765);
    const int opening[] = {7, 9, 8, 6, 17};
    for (int siman = 1; siman <= 5; ++siman)
        EXPECT_EQ(KitzurSeifim(siman), opening[siman - 1]);
    EXPECT_EQ(KitzurSeifim(80), 93);
    EXPECT_EQ(KitzurSeifim(81), 5);
    EXPECT_EQ(KitzurSeifim(221), 8);
}

TEST(Chinuch, PortionsCoverTheMitzvotInOrder) {
    ASSERT_EQ(ChinuchPortionCount(), 38);
    // next is where the following portion must start; ending at 614 means mitzvot 1 to 613 are
    // covered with no gap or overlap.
    int next = 1;
    for (int portion = 1; portion <= 38; ++portion) {
        const MitzvaRange range = ChinuchMitzvot(portion);
        EXPECT_EQ(range.first, next) << ChinuchPortionName(portion);
        EXPECT_LE(range.first, range.last) << ChinuchPortionName(portion);
        next = range.last + 1;
    }
    EXPECT_EQ(next, 614);
    struct Row {
        int portion;
        const char* name;
        int first;
        int last;
    };
    // Portions 7 and 8 split the mitzvot of one weekly reading between two names.
    for (const Row& row : {Row{1, "בראשית", 1, 1}, Row{7, "משפטים א", 42, 65},
                           Row{8, "משפטים ב", 66, 94}, Row{38, "נצבים", 612, 613}}) {
        EXPECT_EQ(ChinuchPortionName(row.portion), row.name);
        EXPECT_EQ(ChinuchMitzvot(row.portion).first, row.first) << row.name;
        EXPECT_EQ(ChinuchMitzvot(row.portion).last, row.last) << row.name;
    }
}

TEST(HalachaTables, PositionsOutsideTheTableThrow) {
    // Every lookup throws just outside its range, such as siman 698 after 697 or volume 7 after 6.
    EXPECT_THROW(MishnaBeruraSeifim(0), std::out_of_range);
    EXPECT_THROW(MishnaBeruraSeifim(698), std::out_of_range);
    EXPECT_THROW(TopicOfSiman(698), std::out_of_range);
    EXPECT_THROW(VolumeOfSiman(0), std::out_of_range);
    EXPECT_THROW(MishnaBeruraTopicName(40), std::out_of_range);
    EXPECT_THROW(TopicFirstSiman(0), std::out_of_range);
    EXPECT_THROW(TopicLastSiman(40), std::out_of_range);
    EXPECT_THROW(VolumeLastSiman(7), std::out_of_range);
    EXPECT_THROW(VolumePages(0), std::out_of_range);
    EXPECT_THROW(KitzurSeifim(222), std::out_of_range);
    EXPECT_THROW(ChinuchPortionName(39), std::out_of_range);
    EXPECT_THROW(ChinuchMitzvot(0), std::out_of_range);
}

} // namespace
} // namespace darvona
