/*
 * Tests reading a stored study entry into its typed form with ReadEntry and writing it back with
 * WriteEntry. Fields builds a stored row field by field and With replaces one field of a row. Each
 * test compares what ReadEntry returns, the notes it adds and the PlanError it throws with
 * expected values. A note records a value replaced while reading, such as an unknown option or a
 * moved mishna; an error throws instead. The row index passed to ReadEntry counts from zero, while
 * notes and messages show it plus one.
 */
#include "format/EntryCodec.h"

#include "StoredEntries.h"
#include "errors/PlanError.h"
#include "reporting/ErrorMessages.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace darvona {
namespace {

using namespace test;

// An entry as the window writes it: fields 5 onward as given.
StudyEntry Fields(Book book, std::initializer_list<std::string> from5,
                  std::string weekdays = "1234500") {
    // Fields 1 to 3 are the same for every row built here: ScheduleIsReadIntoValues reads 06:15 as
    // 375 start minutes and 01:30 as 90 minutes.
    StudyEntry entry;
    entry.setField(1, "02/03/2005");
    entry.setField(2, "06:15");
    entry.setField(3, "01:30");
    entry.setField(4, std::string(BookName(book)));
    // The list fills fields from 5 upward, so a Kitzur list of three fills 5 to 7 and leaves 8 to
    // 14 empty, while a Mishna Berura list of ten reaches field 14.
    int k = 5;
    for (const std::string& field : from5)
        entry.setField(k++, field);
    // Field 15 is set after the list, so an eleventh item would be overwritten here; each non-zero
    // digit names a study day, so the default gives five days with 6 and 7 off.
    entry.setField(15, std::move(weekdays));
    return entry;
}

// Every row, whatever its book and options, must read without notes and write back unchanged,
// including values the reader keeps but does not study by.
TEST(EntryCodecTest, RoundTripKeepsWhatTheWindowWrites) {
    const StudyEntry entries[] = {
        Fields(Book::Bavli, {"3", "5", "2", "3", "2", "1"}),
        Fields(Book::Bavli, {"1", "7", "1", "0", "1", "0"}, "0000007"),
        Fields(Book::Mishnayot, {"1", "2,3,0", "5", "1", "2"}),
        Fields(Book::Mishnayot, {"1", "4,1,1", "2", "2", "1"}),
        Fields(Book::MishnaBerura, {"1", "1", "1", "1", "2", "1", "1", "5", "1", "0"}),
        Fields(Book::MishnaBerura, {"4", "1", "1", "9", "1", "3", "3", "5", "0", "1"}),
        Fields(Book::Torah, {"1", "6", "9", "5", "3", "2", "1"}),
        Fields(Book::Torah, {"2", "3", "1", "2", "1", "1", "3"}), // aliyot: kept, not studied
        // the week's portion: the start point, amount and unit are unused
        Fields(Book::Torah, {"9", "99", "999", "0", "4", "77", "3"}),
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
        // Index 0 makes any note name entry 1.
        const TypedEntry typed = ReadEntry(entry, 0, &notes);
        EXPECT_TRUE(notes.empty()) << entry.field(4);
        EXPECT_EQ(typed.book(), BookFromName(entry.field(4)));
        // Whole rows are compared, so the writer must rebuild the exact stored text, such as
        // "2,3,0" in field 6 and the digits of field 15.
        EXPECT_EQ(WriteEntry(typed), entry) << entry.field(4) << " " << entry.field(5);
    }
}

// A later version may add options and units. Its plans open here: such an entry is read with
// the default, and a note names the entry, the field, the value and the default.
TEST(EntryCodecTest, AnOptionOrUnitOfALaterVersionReadsAsTheDefaultWithANote) {
    // known is a row this version accepts; field and later name the one value replaced in it to
    // stand for a later version's option or unit.
    struct Case {
        StudyEntry known; // the entry as this version reads it
        int field;
        const char* later;
    };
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
        // The known row's own value is the default the reader must fall back to and the last value
        // of the note.
        const std::string fallback(c.known.field(c.field));
        SCOPED_TRACE(std::string(c.known.field(4)) + " field " + std::to_string(c.field));
        Notes notes;
        const TypedEntry typed = ReadEntry(With(c.known, c.field, c.later), 2, &notes);
        // The changed row must read exactly as the known one, so only the unknown value is
        // replaced and nothing else in the row changes.
        EXPECT_EQ(typed, ReadEntry(c.known, 2));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].code, ErrorCode::EntryValueUnknown);
        // Note values in order: entry number 3 for index 2, the stored book name, the field
        // number, 0 for the field as a whole rather than a part, the unknown value and the default
        // used.
        EXPECT_EQ(notes[0].values,
                  (std::vector<std::string>{"3", std::string(c.known.field(4)),
                                            std::to_string(c.field), "0", c.later, fallback}));
    }
}

// Plans saved before the days kept free, the review days and the Sefer HaChinuch option existed
// leave those fields empty: nothing kept free, no review, start at the mitzva.
TEST(EntryCodecTest, EmptyNewFieldsReadAsBefore) {
    // Only fields 5 to 8 are given, so the option in field 9 and fields 16 and 17 are all empty.
    const TypedEntry chinuch = ReadEntry(Fields(Book::Chinuch, {"2", "1", "3", "1"}), 0);
    EXPECT_FALSE(chinuch.schedule.noStudy.any());
    EXPECT_EQ(chinuch.schedule.reviewDays, 0);
    EXPECT_FALSE(std::get<ChinuchEntry>(chinuch.values).onlyPortion());
    // Each of the three characters of field 16 is one flag, read left to right, so "110" sets the
    // first two.
    const TypedEntry kitzur = ReadEntry(With(Fields(Book::Kitzur, {"1", "1", "1"}), 16, "110"), 0);
    EXPECT_EQ(kitzur.schedule.noStudy, (NoStudyDays{true, true, false}));
    // Empty fields after the last filled one are not counted: with "110" in field 16 the written
    // row stores 16 fields, against 15 for a row that ends at the weekdays.
    EXPECT_EQ(WriteEntry(kitzur).storedFieldCount(), 16);
    EXPECT_EQ(Fields(Book::Kitzur, {"1", "1", "1"}).storedFieldCount(), 15);
}

// Fields 18-21 come back as they were written, and each alone is stored without the others.
TEST(EntryCodecTest, TrackingFieldsRoundTrip) {
    // The cases set different subsets of identity, learned through, stop after and follows, so
    // each field is shown to be written and read both alone and with the others.
    const EntryTracking cases[] = {
        {0x0123456789abcdefu, std::nullopt, std::nullopt, std::nullopt},
        {0xfedcba9876543210u, 740000, 740010, 0x1u},
        {std::nullopt, 739000, std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, 0xffffffffffffffffu},
    };
    for (const EntryTracking& tracking : cases) {
        TypedEntry entry = ReadEntry(kKitzur, 0);
        entry.tracking = tracking;
        const StudyEntry stored = WriteEntry(entry);
        EXPECT_EQ(ReadEntry(stored, 0), entry);
        // Tracking only adds fields 18 to 21; fields 1 to 17 must match the row written without
        // it.
        for (int k = 1; k <= 17; ++k)
            EXPECT_EQ(stored.field(k), WriteEntry(ReadEntry(kKitzur, 0)).field(k)) << k;
        // An unset identity or follows leaves its field empty, rather than writing a placeholder
        // value.
        EXPECT_EQ(stored.field(18).empty(), !tracking.identity);
        EXPECT_EQ(stored.field(21).empty(), !tracking.follows);
    }
    TypedEntry entry = ReadEntry(kKitzur, 0);
    entry.tracking.identity = 0xabcu;
    entry.tracking.learnedThrough = 739252; // 1/1/2025
    // An identity is written as 16 lowercase hexadecimal digits padded with zeros, the same form
    // field 18 must have when read.
    EXPECT_EQ(WriteEntry(entry).field(18), "0000000000000abc");
    // A day number is written as date text in the field 1 form, with day and month padded to two
    // digits.
    EXPECT_EQ(WriteEntry(entry).field(19), "01/01/2025");
}

TEST(EntryCodecTest, ScheduleIsReadIntoValues) {
    const TypedEntry typed = ReadEntry(Fields(Book::Kitzur, {"1", "1", "1"}), 0);
    EXPECT_EQ(typed.schedule.startMinutes, 6 * 60 + 15);
    EXPECT_EQ(typed.schedule.durationMinutes, 90);
    EXPECT_TRUE(typed.schedule.studiesOn(1));
    EXPECT_FALSE(typed.schedule.studiesOn(6));
    EXPECT_EQ(typed.schedule.studyDaysPerWeek(), 5);
    EXPECT_EQ(std::get<KitzurEntry>(typed.values), (KitzurEntry{1, 1, 1}));
}

// Field 10 of a Bavli entry: any number but 0 means folios, for generation and display alike.
TEST(EntryCodecTest, BavliUnitIsFoliosForAnyNonZeroNumber) {
    // Only "0" and the empty text mean pages; no list of unit numbers is checked.
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"2", true}, {"0", false}, {"", false}};
    for (const auto& [unit, folios] : cases) {
        // The unit is the sixth list item, field 10.
        const TypedEntry typed = ReadEntry(Fields(Book::Bavli, {"1", "1", "1", "0", "1", unit}), 0);
        EXPECT_EQ(std::get<BavliEntry>(typed.values).folios, folios) << unit;
    }
}

// An empty book field is a row that studies nothing, whatever its other fields hold; it is
// stored with every field empty. Any other text must name a book.
TEST(EntryCodecTest, AnEmptyBookIsARowThatStudiesNothing) {
    // Field 5 holds "x" and field 15 holds "junk", yet neither raises an error once field 4 is
    // empty.
    const TypedEntry nothing = ReadEntry(With(Fields(Book::Kitzur, {"x"}, "junk"), 4, ""), 0);
    EXPECT_EQ(nothing, TypedEntry{});
    EXPECT_FALSE(nothing.book());
    // Writing the empty typed entry gives a row with every field empty, so the other text does not
    // survive a round trip.
    EXPECT_EQ(WriteEntry(nothing), StudyEntry{});
    try {
        // A name that is none of the books throws PlanError rather than being read as an empty
        // row; index 2 is reported as entry 3.
        ReadEntry(With(Fields(Book::Kitzur, {"1", "1", "1"}), 4, "תלמוד"), 2);
        ADD_FAILURE() << "an unknown book was read";
    } catch (const PlanError& e) {
        EXPECT_EQ(ErrorMessage(e, true), "entry 3: the book \"תלמוד\" is none of the eight books");
    }
}

// A limit to an order ends at the order that holds the start tractate, whatever the stored
// limit says; the saved limit is the order's last tractate, which older versions walk to.
TEST(EntryCodecTest, OrderLimitEndsWithTheStartsOrder) {
    Notes notes;
    // The stored limit 0 is not used: start tractate 25 decides the limit, and reading sets it to
    // 30.
    const TypedEntry mishna =
        ReadEntry(Fields(Book::Mishnayot, {"25", "2,3,0", "5", "1", "3"}), 0, &notes);
    EXPECT_EQ(std::get<MishnayotEntry>(mishna.values).limit, 30); // נשים ends with קדושין
    // The written field 6 carries the computed limit as its third part, for readers that walk to
    // the stored limit.
    EXPECT_EQ(WriteEntry(mishna).field(6), "2,3,30");
    const TypedEntry bavli =
        ReadEntry(Fields(Book::Bavli, {"2", "5", "1", "7", "4", "1"}), 0, &notes);
    EXPECT_EQ(std::get<BavliEntry>(bavli.values).limit, 13); // מועד ends with חגיגה
    EXPECT_EQ(WriteEntry(bavli).field(8), "13");
    // Both options are known to this version, so replacing the limit adds no note.
    EXPECT_TRUE(notes.empty()) << "options this version knows";
}

// Earlier versions gave אהלות 9 a seventeenth mishna. Only a start by mishnayot on it moves, to
// 10:1 with its limit as stored; every other position keeps its numbers or is refused as before.
TEST(EntryCodecTest, AStartOnTheRetiredMishnaOfOholotNineMovesToTheNextChapter) {
    // chapter and mishna hold the start expected after reading; chapter 0 marks a row that must
    // throw.
    struct Case {
        const char* name;
        StudyEntry entry;
        int chapter, mishna; // as read; 0: refused
    };
    // Tractate 53, start 9:17, limit 0, with 1 in field 8; the cases change one part of this row
    // at a time.
    const StudyEntry oholot = Fields(Book::Mishnayot, {"53", "9,17,0", "2", "1", "2"});
    const Case cases[] = {
        {"9:17", oholot, 10, 1},
        {"9:17 limited to the tractate", With(oholot, 6, "9,17,53"), 10, 1},
        {"9:16, still in the table", With(oholot, 6, "9,16,0"), 9, 16},
        {"9:18, never in a table", With(oholot, 6, "9,18,0"), 0, 0},
        {"10:17", With(oholot, 6, "10,17,0"), 0, 0},
        {"another tractate's 9:17", With(With(oholot, 5, "52"), 6, "9,17,0"), 0, 0},
        {"by chapters, the mishna unused", With(oholot, 8, "2"), 9, 17},
        {"a damaged mishna", With(oholot, 6, "9,x,0"), 0, 0},
        {"9:17 without its limit", With(oholot, 6, "9,17"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Notes notes;
        // A refused row throws before any typed entry exists, so no other check applies to it.
        if (c.chapter == 0) {
            EXPECT_THROW(ReadEntry(c.entry, 4, &notes), PlanError);
            continue;
        }
        const auto read = std::get<MishnayotEntry>(ReadEntry(c.entry, 4, &notes).values);
        EXPECT_EQ(std::pair(read.chapter, read.mishna), std::pair(c.chapter, c.mishna));
        // Only the row whose limit part is 53 is limited; every other case stores 0 and must read
        // 0.
        const bool limited = c.entry.field(6) == "9,17,53";
        EXPECT_EQ(read.limit, limited ? 53 : 0);
        // A note is added only when the start moves to 10:1; the row read by chapters keeps 9:17
        // and adds none.
        if (c.chapter == 10) {
            // Entry 5, its book, field 6 as a whole: the start as stored and as read.
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].code, ErrorCode::EntryMishnaMoved);
            // The note's old value is the whole stored text of field 6 and its new value the
            // rewritten text, which keeps the stored limit part.
            EXPECT_EQ(notes[0].values,
                      (std::vector<std::string>{"5", "משניות", "6", "0", c.entry.field(6),
                                                limited ? "10,1,53" : "10,1,0"}));
        } else {
            EXPECT_TRUE(notes.empty());
        }
    }
}

// Fields the entry's unit does not use are kept as numbers, unchecked against the tables.
TEST(EntryCodecTest, UnusedFieldsAreOnlyNumbers) {
    // The row studies by chapters, so verse 999 in field 7 is read as it stands and is not checked
    // against the chapter.
    const StudyEntry chapters = Fields(Book::Torah, {"1", "2", "999", "5", "1", "99", "2"});
    EXPECT_EQ(std::get<TorahEntry>(ReadEntry(chapters, 0).values).verse, 999);
    // An unused field must still be a number, so "x" throws.
    const StudyEntry bad = Fields(Book::Torah, {"1", "2", "x", "5", "1", "1", "2"});
    EXPECT_THROW(ReadEntry(bad, 4), PlanError);
}

TEST(EntryCodecTest, BadFieldFailsNamingRowBookAndField) {
    struct Case {
        StudyEntry entry;
        const char* message;
    };
    // Each row differs from a valid stored row in one field, so the message must name that field,
    // and for Mishnayot field 6 also the part within it.
    const Case cases[] = {
        {With(kTorah, 6, "99"),
         "entry 2 (תורה): field 6 (start chapter) is 99, past the book's 50 chapters"},
        {With(kTorah, 7, "32"), "field 7 (start verse) is 32, past the 31 verses of chapter 1"},
        {With(kTorah, 5, "6"), "field 5 (book) is 6, past the 5 books"},
        {With(kTorah, 5, "0"), "field 5 (book) is 0; positions count from 1"},
        {With(kTorah, 8, "0"), "field 8 (amount per day) is 0; it must be at least 1"},
        {With(kTorah, 8, ""), "field 8 (amount per day) is empty"},
        {With(kTorah, 9, ""), "field 9 (option) is empty"},
        {With(kTorah, 11, "x"), "field 11 (unit) is \"x\", not a number"},
        {With(kTorahPortion, 10, "12"), "field 10 (weekly portion) is 12, past the book's 11"},
        {With(kTorah, 1, "31/2/2005"), "field 1 (start date) is \"31/2/2005\", not a date"},
        {With(kTorah, 1, ""), "field 1 (start date) is \"\", not a date"},
        {With(kTorah, 2, "25:00"), "field 2 (start time) is \"25:00\", not a time"},
        {With(kTorah, 3, ""), "field 3 (duration) is \"\", not a time"},
        {With(kTorah, 15, "1234568"), "field 15 (weekdays) is \"1234568\""},
        {With(kTorah, 15, "0000000"), "field 15 (weekdays) is \"0000000\""},
        {With(kTorah, 15, "2134567"), "field 15 (weekdays)"},
        {With(kTorah, 15, "123456"), "field 15 (weekdays)"},
        {With(kNeviim, 8, "40000"), "entry 2 (נביאים): field 8 (amount per day) is 40000, more "
                                    "than 32767"},
        {With(kNeviim, 9, "a"), "field 9 (option) is \"a\", not a number"},
        {With(kKitzur, 7, "2147483647"), "field 7 (seifim per day) is 2147483647, more than 32767"},
        {With(kTorah, 1, "1/1/0999"), "field 1 (start date) is \"1/1/0999\", not a date"},
        {With(kBavli, 5, "99"), "entry 2 (תלמוד בבלי): field 5 (start tractate) is 99, past "
                                "the 37 tractates"},
        {With(kBavli, 6, "64"),
         "field 6 (start folio or page side) is 64, past the tractate's 63 folios"},
        {With(kBavliSides, 6, "127"),
         "field 6 (start folio or page side) is 127, past the tractate's 125 page sides"},
        {With(kBavli, 8, "38"), "field 8 (limit tractate) is 38, past the 37 tractates"},
        {With(kBavli, 10, "y"), "field 10 (unit) is \"y\", not a number"},
        {With(kMishnayot, 6, "3,4"), "field 6 part 3 (limit tractate) is missing"},
        {With(kMishnayot, 6, "10,1,0"),
         "field 6 part 1 (start chapter) is 10, past the tractate's 9 chapters"},
        {With(kMishnayot, 6, "1,6,0"),
         "field 6 part 2 (start mishna) is 6, past the 5 mishnayot of chapter 1"},
        {With(kMishnayot, 6, "1,,0"), "field 6 part 2 (start mishna) is empty"},
        {With(kMishnayot, 6, "1,1,64"), "field 6 part 3 (limit tractate) is 64, past the 63"},
        {With(kMishnayot, 6, "1,1,0,junk"),
         "field 6 (start point and limit) is \"1,1,0,junk\": it holds 3 numbers joined by \",\""},
        {With(kMishnaBerura, 7, "10"), "field 7 (start seif) is 10, past the 9 seifim of siman 1"},
        {With(kMishnaBerura, 6, "698"), "field 6 (start siman) is 698, past the 697 simanim"},
        {With(kMishnaBerura, 9, "40"), "field 9 (topic) is 40, past the 39 topics"},
        {With(kMishnaBerura, 12, "0"), "field 12 (seifim per day) is 0"},
        {With(kMBPages, 10, "300"), "field 10 (pages per day) is 300, more than 255"},
        {With(kMBPages, 5, "7"), "field 5 (volume) is 7, past the 6 volumes"},
        {With(kMBPages, 8, "9999"), "field 8 (start page) is 9999, past the volume's"},
        {With(kKitzur, 5, "222"), "field 5 (start siman) is 222, past the 221 simanim"},
        {With(kKitzur, 6, "8"), "field 6 (start seif) is 8, past the 7 seifim of siman 1"},
        {With(kChinuch, 5, "39"), "entry 2 (ספר החינוך): field 5 (start portion) is 39, past "
                                  "the 38 portions"},
        {With(With(kChinuch, 5, "4"), 6, "21"),
         "field 6 (start mitzva) is 21, past the portion's 20 mitzvot"},
        {With(kChinuch, 7, "0"), "field 7 (mitzvot per day) is 0"},
        {With(kKitzur, 16, "1"), "field 16 (days without study) is \"1\", not three"},
        {With(kKitzur, 16, "102"), "field 16 (days without study) is \"102\""},
        {With(kKitzur, 17, "0000067"),
         "field 17 (review days) is \"0000067\", which names a study day of the entry"},
        {With(With(kKitzur, 15, "1234500"), 17, "0000076"), "field 17 (review days) is "
                                                            "\"0000076\", not a mask"},
        {With(kKitzur, 18, "00000000000000AB"),
         "field 18 (identity) is \"00000000000000AB\", not an entry identity (16 lowercase"},
        {With(kKitzur, 18, "abc"), "field 18 (identity) is \"abc\""},
        {With(kKitzur, 19, "30/2/2027"), "field 19 (learned through) is \"30/2/2027\", not a date"},
        {With(kKitzur, 20, "x"), "field 20 (stop after) is \"x\", not a date"},
        {With(kKitzur, 21, "0123456789abcdef0"), "field 21 (follows) is \"0123456789abcdef0\""},
    };
    for (const Case& c : cases) {
        try {
            // Row index 1 makes every message start with "entry 2 (" and then the book's name.
            ReadEntry(c.entry, 1);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const PlanError& e) {
            const std::string message = ErrorMessage(e, true);
            EXPECT_EQ(message.rfind("entry 2 (", 0), 0u) << message;
            // The expected text need only appear somewhere in the message, so some cases give just
            // a fragment of it.
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace darvona
