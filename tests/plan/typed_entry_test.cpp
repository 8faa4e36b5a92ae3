/*
 * Checks the conversion between a StudyEntry's numbered text fields and a TypedEntry. fromFields
 * reads the fields into a book, a schedule and per-book values, and toFields writes them back.
 * Fields builds entries the way the window writes them, with date, time, duration and book name in
 * fields 1 to 4, book values from field 5 and weekdays in field 15. With overrides one field on a
 * copy. The tests check exact round trips, and that an unknown option value falls back to this
 * version's reading with one EntryValueUnknown note. They also check that empty newer fields read
 * as defaults and that a non-number throws PlanError.
 */
#include "plan/TypedEntry.h"

#include "errors/PlanError.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace darvona {
namespace {

// An entry as the window writes it: fields 5 onward as given.
StudyEntry Fields(Book book, std::initializer_list<std::string> from5,
                  std::string weekdays = "1234500") {
    StudyEntry entry;
    // Date, time and duration are the same for every entry; ScheduleIsParsedOnce relies on 06:15
    // and 01:30 being read as 375 and 90 minutes.
    entry.setField(1, "02/03/2005");
    entry.setField(2, "06:15");
    entry.setField(3, "01:30");
    // Field 4 holds the book's name, which fromFields turns back into the book through
    // BookFromName.
    entry.setField(4, std::string(BookName(book)));
    // Book values fill consecutive fields from 5, so six values end at field 10 and the fields
    // after them up to 14 are not set here.
    int k = 5;
    for (const std::string& field : from5)
        entry.setField(k++, field);
    // Weekdays go in last, so that a value list reaching field 14 (Mishna Berura's ten values) is
    // never overwritten at 15.
    entry.setField(15, std::move(weekdays));
    return entry;
}

// Takes the entry by value so each call changes a copy; nesting two calls sets two fields, as the
// cases with fields 16 and 17 do.
StudyEntry With(StudyEntry entry, int field, std::string text) {
    entry.setField(field, std::move(text));
    return entry;
}

TEST(TypedEntryTest, RoundTripKeepsWhatTheWindowWrites) {
    // One entry for each book and each option or unit stored, plus entries with fields 16 and 17
    // set; each must come back field for field.
    const StudyEntry entries[] = {
        Fields(Book::Bavli, {"3", "5", "2", "3", "2", "1"}),
        Fields(Book::Bavli, {"1", "7", "1", "0", "1", "0"}, "0000007"),
        Fields(Book::Mishnayot, {"1", "2,3,0", "5", "1", "2"}),
        Fields(Book::Mishnayot, {"1", "4,1,1", "2", "2", "1"}),
        Fields(Book::MishnaBerura, {"1", "1", "1", "1", "2", "1", "1", "5", "1", "0"}),
        Fields(Book::MishnaBerura, {"4", "1", "1", "9", "1", "3", "3", "5", "0", "1"}),
        Fields(Book::Torah, {"1", "6", "9", "5", "3", "2", "1"}),
        Fields(Book::Torah, {"2", "3", "1", "2", "1", "1", "3"}), // aliyot: kept, not studied
        Fields(Book::Neviim, {"1", "1", "1", "5", "1", "", "1"}),
        Fields(Book::Ketuvim, {"5", "2", "1", "2", "2", "", "2"}),
        Fields(Book::Kitzur, {"1", "3", "5"}),
        Fields(Book::Chinuch, {"1", "1", "2", "0", "1"}),
        Fields(Book::Chinuch, {"4", "3", "5", "1", "2"}),
        With(With(Fields(Book::Kitzur, {"1", "3", "5"}), 16, "101"), 17, "0000060"),
        With(Fields(Book::Kitzur, {"1", "3", "5"}), 17, "0000067"),
        With(Fields(Book::Kitzur, {"1", "3", "5"}), 16, "010"),
    };
    for (const StudyEntry& entry : entries) {
        Notes notes;
        // The notes pointer collects every value read with a default; a well-formed entry must
        // leave it empty.
        const std::optional<TypedEntry> typed = TypedEntry::fromFields(entry, 0, &notes);
        ASSERT_TRUE(typed) << entry.field(4);
        EXPECT_TRUE(notes.empty()) << entry.field(4);
        EXPECT_EQ(typed->book(), BookFromName(entry.field(4)));
        // toFields must reproduce even fields the entry's unit does not use, so reading and saving
        // a plan changes none of its text.
        EXPECT_EQ(typed->toFields(), entry) << entry.field(4) << " " << entry.field(5);
    }
}

// A later version may add options and units. Its plans open here: such an entry is read with
// the default, and a note names the entry, the field, the value and the default.
TEST(TypedEntryTest, AnOptionOrUnitOfALaterVersionReadsAsTheDefaultWithANote) {
    struct Case {
        StudyEntry known; // the entry as this version reads it
        // The field given a later value; each case picks one that holds an option or a unit.
        int field;
        const char* later;
    };
    // Shared bases; the second Torah case sets field 9 to 1 first, so "1" is the default its note
    // must name.
    const StudyEntry torahPortion = Fields(Book::Torah, {"1", "6", "9", "5", "3", "2", "1"});
    const StudyEntry mishnayot = Fields(Book::Mishnayot, {"1", "2,3,0", "5", "1", "2"});
    const Case cases[] = {
        {Fields(Book::Bavli, {"3", "5", "2", "3", "1", "1"}), 9, "9"},
        {mishnayot, 8, "5"},
        {mishnayot, 9, "4"},
        {Fields(Book::MishnaBerura, {"1", "1", "1", "1", "2", "1", "2", "5", "1", "0"}), 11, "7"},
        {torahPortion, 11, "4"},
        {With(torahPortion, 9, "1"), 9, "0"},
        {Fields(Book::Neviim, {"1", "1", "1", "5", "1", "", "1"}), 11, "3"},
        {Fields(Book::Ketuvim, {"5", "2", "1", "2", "1", "", "2"}), 9, "3"},
        {Fields(Book::Chinuch, {"4", "3", "5", "1", "1"}), 9, "3"},
    };
    for (const Case& c : cases) {
        // The known entry's own text in that field is the default the note must report last.
        const std::string fallback(c.known.field(c.field));
        SCOPED_TRACE(std::string(c.known.field(4)) + " field " + std::to_string(c.field));
        Notes notes;
        const std::optional<TypedEntry> typed =
            TypedEntry::fromFields(With(c.known, c.field, c.later), 2, &notes);
        // Reading the later value must give exactly what the known entry gives, so the unknown
        // value changes nothing else.
        EXPECT_EQ(typed, TypedEntry::fromFields(c.known, 2));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].code, ErrorCode::EntryValueUnknown);
        // The note's values in order: the entry as "3", the book name, the field number, "0", the
        // value found and the default used.
        EXPECT_EQ(notes[0].values,
                  (std::vector<std::string>{"3", std::string(c.known.field(4)),
                                            std::to_string(c.field), "0", c.later, fallback}));
    }
}

// Plans saved before the days kept free, the review days and the Sefer HaChinuch option existed
// leave those fields empty: nothing kept free, no review, start at the mitzva.
TEST(TypedEntryTest, EmptyNewFieldsReadAsBefore) {
    // Only four values, so field 9, the Sefer HaChinuch option, stays empty along with fields 16
    // and 17.
    const TypedEntry chinuch =
        *TypedEntry::fromFields(Fields(Book::Chinuch, {"2", "1", "3", "1"}), 0);
    EXPECT_FALSE(chinuch.schedule.noStudy.any());
    EXPECT_EQ(chinuch.schedule.reviewDays, 0);
    EXPECT_FALSE(std::get<ChinuchEntry>(chinuch.values).onlyPortion());
    const TypedEntry kitzur =
        *TypedEntry::fromFields(With(Fields(Book::Kitzur, {"1", "1", "1"}), 16, "110"), 0);
    // Field 16's three characters map in order onto NoStudyDays' three members; "110" keeps the
    // first two.
    EXPECT_EQ(kitzur.schedule.noStudy, (NoStudyDays{true, true, false}));
    // storedFieldCount runs to the last field set: 16 once the days kept free are written, 15
    // without them.
    EXPECT_EQ(kitzur.toFields().storedFieldCount(), 16);
    EXPECT_EQ(Fields(Book::Kitzur, {"1", "1", "1"}).storedFieldCount(), 15);
}

TEST(TypedEntryTest, ScheduleIsParsedOnce) {
    const TypedEntry typed = *TypedEntry::fromFields(Fields(Book::Kitzur, {"1", "1", "1"}), 0);
    // 06:15 is read as 6 * 60 + 15 = 375 minutes and 01:30 as 90.
    EXPECT_EQ(typed.schedule.startMinutes, 6 * 60 + 15);
    EXPECT_EQ(typed.schedule.durationMinutes, 90);
    // With the default weekdays, day 1 is studied and day 6 is not, five study days in all.
    EXPECT_TRUE(typed.schedule.studiesOn(1));
    EXPECT_FALSE(typed.schedule.studiesOn(6));
    EXPECT_EQ(typed.schedule.studyDaysPerWeek(), 5);
    // Kitzur's three values, from fields 5 to 7, fill KitzurEntry in that order.
    EXPECT_EQ(std::get<KitzurEntry>(typed.values), (KitzurEntry{1, 1, 1}));
}

// Field 10 of a Bavli entry: any number but 0 means folios, for generation and display alike.
TEST(TypedEntryTest, BavliUnitIsFoliosForAnyNonZeroNumber) {
    // Field 10 is the sixth value passed; "0" and an empty field both give page sides.
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"2", true}, {"0", false}, {"", false}};
    for (const auto& [unit, folios] : cases) {
        const TypedEntry typed =
            *TypedEntry::fromFields(Fields(Book::Bavli, {"1", "1", "1", "0", "1", unit}), 0);
        EXPECT_EQ(std::get<BavliEntry>(typed.values).folios, folios) << unit;
    }
}

TEST(TypedEntryTest, OnlyABookNameGivesAnEntry) {
    StudyEntry entry = Fields(Book::Kitzur, {"1", "1", "1"});
    // An empty name and a name that is no book both give no entry rather than an exception.
    for (const char* book : {"", "תלמוד"}) {
        entry.setField(4, book);
        EXPECT_FALSE(TypedEntry::fromFields(entry, 0)) << book;
    }
}

// Fields the entry's unit does not use are kept as numbers, unchecked against the tables.
TEST(TypedEntryTest, UnusedFieldsAreOnlyNumbers) {
    // Verse 999 is kept as written: no table check is made on a field this entry's unit does not
    // use.
    const StudyEntry chapters = Fields(Book::Torah, {"1", "2", "999", "5", "1", "99", "2"});
    EXPECT_EQ(std::get<TorahEntry>(TypedEntry::fromFields(chapters, 0)->values).verse, 999);
    // A non-number in that field is still an error, and fromFields throws instead of returning no
    // entry.
    const StudyEntry bad = Fields(Book::Torah, {"1", "2", "x", "5", "1", "1", "2"});
    EXPECT_THROW(TypedEntry::fromFields(bad, 4), PlanError);
}

} // namespace
} // namespace darvona
