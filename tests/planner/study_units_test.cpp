/*
 * Checks CountStudyUnits, which counts an entry's units from its start position to the end of its
 * book or to its limit. Units are folios or page sides, mishnayot, chapters, seifim, pages, verses
 * or mitzvot. It returns no value for entries whose amount does not come from a count. The helpers
 * build each book's BookEntry from arguments in panel order, with amount 1. The constants name the
 * option, unit and Mishna Berura mode numbers the cases pass.
 */
#include "planner/StudyUnits.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

// Each helper takes the entry's values in the order its panel shows them; amounts are 1.
BookEntry bavli(int option, bool folios, int tractate, int position) {
    // The limit field holds the tractate itself only when the option limits to it, and 0
    // otherwise.
    const int limit = option == BavliEntry::kLimitToTractate ? tractate : 0;
    // BavliEntry's own order is tractate, position, folios, amount, limit and option, unlike the
    // helper's arguments.
    return BavliEntry{tractate, position, folios, 1, limit, option};
}
BookEntry mishnayot(bool limited, int unit, int tractate, int chapter, int mishna) {
    // Limiting to the tractate and starting at a place are the two options; a limited entry stores
    // its own tractate as the limit.
    const int option = limited ? MishnayotEntry::kLimitToTractate : MishnayotEntry::kStartAt;
    return MishnayotEntry{tractate, chapter, mishna, limited ? tractate : 0, 1, unit, option};
}
BookEntry mishnaBerura(int mode, int topic, int siman, int seif, int volume, int page) {
    // MishnaBeruraEntry's order is volume, siman, seif, page, topic, amount, mode, then a 1 and
    // two flags, fixed here.
    return MishnaBeruraEntry{volume, siman, seif, page, topic, 1, mode, 1, false, false};
}
BookEntry torah(int option, int unit, int book, int chapter, int verse, int portion) {
    return TorahEntry{book, chapter, verse, 1, option, portion, unit};
}
BookEntry prophets(Book collection, int option, int unit, int book, int chapter, int verse) {
    // The collection comes first and book numbers count within it: book 7 of Neviim opens the
    // Isaiah cases and book 1 of Ketuvim the Psalms case.
    return ProphetsEntry{collection, book, chapter, verse, 1, option, unit};
}
BookEntry kitzur(int siman, int seif) {
    return KitzurEntry{siman, seif, 1};
}

// kPortion and kDaily share the value 3: the third option is a portion for Torah and the
// daily-folio cycle for Bavli.
constexpr int kStart = 1, kLimit = 2, kPortion = 3, kDaily = 3;
// Unit numbers for Torah and the Prophets; unit 3 is not counted, as the second test shows.
constexpr int kVerses = 1, kChapters = 2;
// Mishna Berura modes: by topic, by simanim or by pages.
constexpr int kTopic = 1, kSimanim = 2, kPages = 3;

// Expected counts are taken from the verified book tables, independently of the code.
TEST(CountStudyUnits, FromTheStartToTheEndOrLimit) {
    struct Case {
        const char* what;
        BookEntry entry;
        int units;
    };
    // Counts starting mid-book are written as differences. Genesis from 6:1 is 1533 - 138, leaving
    // out chapters 1 to 5, the same 138 that Bereshit's 138 + 8 adds to. From 6:3 the whole
    // Torah's 5846 loses 140, two verses more. A limit before the start counts 0, which is a
    // number, not the missing value the second test expects.
    const Case cases[] = {
        {"Bavli, all folios", bavli(kStart, true, 1, 1), 2711},
        {"Bavli, Berachot's folios", bavli(kLimit, true, 1, 1), 63},
        {"Bavli, Berachot's last folio", bavli(kLimit, true, 1, 63), 1},
        {"Bavli, Berachot's page sides", bavli(kLimit, false, 1, 1), 125},
        {"Bavli, page sides from Nidda's second", bavli(kStart, false, 37, 2), 142},
        {"Bavli, the daily-folio cycle runs to the end", bavli(kDaily, true, 36, 1), 36 + 72},
        {"Mishnayot, all", mishnayot(false, 1, 1, 1, 1), 4192},
        {"Mishnayot, Berachot 3:4 limited", mishnayot(true, 1, 1, 3, 4), 57 - 13 - 3},
        {"Mishnayot, chapters of all", mishnayot(false, 2, 1, 1, 1), 525},
        {"Mishnayot, Uktzin from chapter 2", mishnayot(true, 2, 63, 2, 1), 2},
        {"Mishna Berura, by simanim", mishnaBerura(kSimanim, 1, 1, 1, 1, 1), 4171},
        {"Mishna Berura, last topic, siman 697 included", mishnaBerura(kTopic, 39, 686, 1, 1, 1),
         73},
        {"Mishna Berura, topic 2 from siman 10 seif 3", mishnaBerura(kTopic, 2, 10, 3, 1, 1),
         70 - 2},
        // The walk starts at the entry's siman even outside the topic: simanim 1-24 but 3 seifim.
        {"Mishna Berura, topic 2 from a siman before it", mishnaBerura(kTopic, 2, 1, 4, 1, 1), 154},
        {"Mishna Berura, topic 2 from a siman past it", mishnaBerura(kTopic, 2, 30, 1, 1, 1), 0},
        {"Mishna Berura, every page", mishnaBerura(kPages, 1, 1, 1, 1, 1), 1807},
        {"Mishna Berura, pages of volumes 5 and 6", mishnaBerura(kPages, 1, 1, 1, 5, 1), 304 + 324},
        {"Mishna Berura, last page", mishnaBerura(kPages, 1, 1, 1, 6, 324), 1},
        {"Torah, all verses", torah(kStart, kVerses, 1, 1, 1, 1), 5846},
        {"Torah, Genesis from 6:1", torah(kLimit, kVerses, 1, 6, 1, 1), 1533 - 138},
        {"Torah, Genesis 6:3 onwards", torah(kStart, kVerses, 1, 6, 3, 1), 5846 - 140},
        {"Torah, chapters from Exodus", torah(kStart, kChapters, 2, 1, 1, 1), 137},
        {"Torah, portion Noach up to 11:32", torah(kPortion, kVerses, 1, 6, 9, 2), 153},
        {"Torah, portion Noach counts from its first verse", torah(kPortion, kVerses, 1, 10, 1, 2),
         153},
        {"Torah, portion Bereshit up to 6:8", torah(kPortion, kVerses, 1, 1, 1, 1), 138 + 8},
        {"Torah, Exodus' last portion", torah(kPortion, kVerses, 2, 38, 21, 11), 92},
        {"Torah, Deuteronomy's last portion", torah(kPortion, kVerses, 5, 33, 1, 11), 29 + 12},
        {"Torah, chapters with a portion run to the book's end",
         torah(kPortion, kChapters, 1, 6, 1, 2), 45},
        {"Prophets, Isaiah 1:1 to Malachi", prophets(Book::Neviim, kStart, kVerses, 7, 1, 1), 4978},
        {"Prophets, chapters from Isaiah", prophets(Book::Neviim, kStart, kChapters, 7, 1, 1), 233},
        {"Prophets, all", prophets(Book::Neviim, kStart, kVerses, 1, 1, 1), 9294},
        {"Writings, all", prophets(Book::Ketuvim, kStart, kVerses, 1, 1, 1), 8064},
        {"Writings, Psalms 119:170 limited", prophets(Book::Ketuvim, kLimit, kVerses, 1, 119, 170),
         7 + 328},
        {"Kitzur, all", kitzur(1, 1), 2765},
        {"Kitzur, from 80:1", kitzur(80, 1), 1675},
        {"Kitzur, 221:5", kitzur(221, 5), 4},
        {"Chinuch, all", ChinuchEntry{1, 1, 1}, 613},
        {"Chinuch, the last mitzva", ChinuchEntry{38, 2, 1}, 1},
        {"Chinuch, the last portion (Nitzavim) alone",
         ChinuchEntry{38, 1, 1, false, ChinuchEntry::kOnlyPortion}, 2},
        {"a limit before the start", BavliEntry{5, 1, true, 1, 2, kLimit}, 0},
    };
    // Compares the optional with an int, so a missing count fails against any expected number.
    for (const Case& c : cases)
        EXPECT_EQ(CountStudyUnits(c.entry), c.units) << c.what;
}

// Nothing either for the week's Torah portion: the calendar decides its amount.
TEST(CountStudyUnits, NothingForWhatSchedulesNothing) {
    // Each of these has an amount not derived from a count, so CountStudyUnits must give no value
    // at all rather than 0.
    const BookEntry nothing[] = {
        torah(kStart, 3, 1, 1, 1, 1), // aliyot
        torah(TorahEntry::kWeekPortion, 1, 1, 1, 1, 1),
        bavli(kDaily, false, 1, 1),
        mishnayot(false, 3, 1, 1, 1),
        prophets(Book::Ketuvim, kStart, 3, 1, 1, 1),
    };
    for (const BookEntry& entry : nothing)
        EXPECT_FALSE(CountStudyUnits(entry)) << entry.index();
}

} // namespace
} // namespace darvona
