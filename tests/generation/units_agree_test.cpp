/*
 * Checks that the planner's unit count for a study entry equals the number of schedule lines the
 * generator writes for it. Builder functions produce sample entries for each book, from first and
 * last positions and under each limit option. The first test asks CountStudyUnits for each sample,
 * generates that entry alone and compares the two numbers. The second test checks that entries
 * which generate no lines get no count rather than a count of zero.
 */
#include "generation/Generation.h"

#include "format/EntryCodec.h"
#include "planner/StudyUnits.h"
#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"
#include "tables/TorahPortions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The end-date planner counts an entry's units without walking it; at one unit a day the
// generator writes one line per unit, so the two must agree for every book, unit and limit.
namespace darvona {
namespace {

// Wraps the book values in a TypedEntry with a fixed start day and otherwise default fields,
// generates into a fresh LineStore and returns how many lines it holds.
std::size_t GeneratedLines(const BookEntry& values) {
    TypedEntry entry;
    entry.schedule.startDay = 731947; // 1 January 2005
    entry.values = values;
    LineStore store;
    const RunContext run;
    CalcContext ctx{store, run};
    GenerateEntry(ctx, entry);
    return store.size();
}

// For each tractate, in both counting modes, starts at the first and at the last position, once
// open-ended and once limited to the tractate, then adds a daily-cycle entry and an entry limited
// to the tractate's order.
std::vector<BookEntry> BavliEntries() {
    std::vector<BookEntry> entries;
    for (int t = 1; t <= BavliTractateCount(); ++t) {
        for (const bool folios : {true, false}) {
            // The last position depends on the mode, so each mode's own end is exercised.
            const int last = folios ? BavliFolioCount(t) : BavliPageSideCount(t);
            for (const int position : {1, last}) {
                entries.push_back(BavliEntry{t, position, folios, 1, 0, BavliEntry::kStartAt});
                entries.push_back(
                    BavliEntry{t, position, folios, 1, t, BavliEntry::kLimitToTractate});
            }
        }
        entries.push_back(BavliEntry{t, 1, true, 1, 0, BavliEntry::kDailyCycle});
        // The limit is the last tractate of t's order, so this walk runs from page side 2 of t to
        // the end of that order.
        entries.push_back(BavliEntry{t, 2, false, 1, BavliOrderLastTractate(BavliOrderOf(t)),
                                     BavliEntry::kLimitToOrder});
    }
    return entries;
}

// For each tractate and both units, starts at the last chapter under the order limit, and at the
// first mishna and at the last mishna of the last chapter, each with two limits.
std::vector<BookEntry> MishnayotEntries() {
    std::vector<BookEntry> entries;
    for (int t = 1; t <= MishnaTractateCount(); ++t) {
        const int lastChapter = MishnaChapterCount(t);
        for (const int unit : {MishnayotEntry::kByMishna, MishnayotEntry::kByChapter}) {
            entries.push_back(
                MishnayotEntry{t, lastChapter, 1, 0, 1, unit, MishnayotEntry::kLimitToOrder});
            // The limit is 0 or the tractate's own number.
            for (const int limit : {0, t}) {
                entries.push_back(MishnayotEntry{t, 1, 1, limit, 1, unit});
                entries.push_back(MishnayotEntry{t, lastChapter, MishnayotInChapter(t, lastChapter),
                                                 limit, 1, unit});
            }
        }
    }
    return entries;
}

std::vector<BookEntry> MishnaBeruraEntries() {
    std::vector<BookEntry> entries;
    // Reorders the arguments into the aggregate's field order, so that each call below reads mode,
    // topic, siman, seif, volume, page.
    const auto entry = [](int mode, int topic, int siman, int seif, int volume, int page) {
        return MishnaBeruraEntry{volume, siman, seif, page, topic, 1, mode, 1, false, false};
    };
    // The first siman, siman 300 and the last siman, each starting at its own last seif.
    for (const int siman : {1, 300, MishnaBeruraSimanCount()})
        entries.push_back(
            entry(MishnaBeruraEntry::kBySimanim, 0, siman, MishnaBeruraSeifim(siman), 1, 1));
    for (int topic = 1; topic <= MishnaBeruraTopicCount(); ++topic) {
        entries.push_back(
            entry(MishnaBeruraEntry::kByTopic, topic, TopicFirstSiman(topic), 1, 1, 1));
        // A siman before or past the topic: the walk still starts there.
        entries.push_back(entry(MishnaBeruraEntry::kByTopic, topic, 1, 1, 1, 1));
        entries.push_back(
            entry(MishnaBeruraEntry::kByTopic, topic, MishnaBeruraSimanCount(), 3, 1, 1));
    }
    for (int volume = 1; volume <= MishnaBeruraVolumeCount(); ++volume) {
        const PageRange pages = VolumePages(volume);
        // The page is relative to the volume, so the last one is the size of the range: pages 5 to
        // 12 give page 8.
        for (const int page : {1, pages.last - pages.first + 1})
            entries.push_back(entry(MishnaBeruraEntry::kByPages, 0, 0, 0, volume, page));
    }
    return entries;
}

// Covers each Torah book under three options and both units from one fixed start, every weekly
// portion under the portion limit, and each book of Neviim and Ketuvim under two options and two
// units.
std::vector<BookEntry> BibleEntries() {
    std::vector<BookEntry> entries;
    const BookCollection& torah = TorahBooks();
    for (int book = 1; book <= torah.bookCount(); ++book) {
        for (const int option :
             {TorahEntry::kStartAt, TorahEntry::kLimitToBook, TorahEntry::kLimitToPortion}) {
            entries.push_back(TorahEntry{book, 2, 3, 1, option, 1, TorahEntry::kVerses});
            entries.push_back(TorahEntry{book, 2, 3, 1, option, 1, TorahEntry::kChapters});
        }
        for (int portion = 1; portion <= PortionCount(book); ++portion)
            entries.push_back(TorahEntry{book, 1, 1, 1, TorahEntry::kLimitToPortion, portion,
                                         TorahEntry::kVerses});
    }
    for (const Book collection : {Book::Neviim, Book::Ketuvim}) {
        // Neviim takes its own table, and every other collection in the loop takes the Ketuvim
        // table.
        const BookCollection& books = collection == Book::Neviim ? NeviimBooks() : KtuvimBooks();
        for (int book = 1; book <= books.bookCount(); ++book)
            for (const int option : {ProphetsEntry::kStartAt, ProphetsEntry::kLimitToBook})
                for (const int unit : {ProphetsEntry::kVerses, ProphetsEntry::kChapters})
                    entries.push_back(ProphetsEntry{collection, book, 1, 2, 1, option, unit});
    }
    return entries;
}

// Covers the Kitzur at three simanim starting at their last seif, and each Chinuch portion both
// from its last mitzva and from its first under kOnlyPortion.
std::vector<BookEntry> HalachaEntries() {
    std::vector<BookEntry> entries;
    for (const int siman : {1, 100, KitzurSimanCount()})
        entries.push_back(KitzurEntry{siman, KitzurSeifim(siman), 1});
    for (int portion = 1; portion <= ChinuchPortionCount(); ++portion) {
        const MitzvaRange mitzvot = ChinuchMitzvot(portion);
        // A relative index of the portion's last mitzva: mitzvot 10 to 14 give 5.
        const int last = mitzvot.last - mitzvot.first + 1;
        entries.push_back(ChinuchEntry{portion, last, 1, true, ChinuchEntry::kStartAt});
        entries.push_back(ChinuchEntry{portion, 1, 1, true, ChinuchEntry::kOnlyPortion});
    }
    return entries;
}

TEST(UnitsAgree, PlannerCountsWhatGenerationSchedules) {
    for (const auto& entries : {BavliEntries(), MishnayotEntries(), MishnaBeruraEntries(),
                                BibleEntries(), HalachaEntries()}) {
        for (const BookEntry& entry : entries) {
            const std::optional<int> units = CountStudyUnits(entry);
            // A missing count stops the test here, because the comparison below dereferences it.
            ASSERT_TRUE(units);
            // The entry is serialized only so the failure message can print its stored fields and
            // show which sample disagreed.
            const StudyEntry stored = WriteEntry(TypedEntry{{}, entry});
            EXPECT_EQ(GeneratedLines(entry), static_cast<std::size_t>(*units))
                << stored.field(4) << " entry " << stored.field(5) << "," << stored.field(6)
                << " unit/option " << stored.field(9) << "/" << stored.field(10) << "/"
                << stored.field(11);
        }
    }
}

TEST(UnitsAgree, WhatSchedulesNothingHasNoCount) {
    // The test expects each of these to generate no lines, so CountStudyUnits must return no value
    // rather than zero.
    const BookEntry nothing[] = {
        NoBookEntry{},
        TorahEntry{1, 1, 1, 1, TorahEntry::kStartAt, 1, 3},
        BavliEntry{1, 1, false, 1, 0, BavliEntry::kDailyCycle},
    };
    for (const BookEntry& entry : nothing) {
        EXPECT_EQ(GeneratedLines(entry), 0u);
        EXPECT_FALSE(CountStudyUnits(entry));
    }
}

} // namespace
} // namespace darvona
