/*
 * Tests SaveDefinations and OpenDefinations on the definitions file: an options line of
 * "|"-separated fields, then one line per entry, in Windows-1255 with CR LF endings. Helpers build
 * StudyEntry field lists, turn them into typed entries with ReadEntry, and build a list holding an
 * entry of every book. The tests save and load and compare options and lists, check saved bytes
 * exactly, and check what older readers see in the first nine options fields and the first fifteen
 * or seventeen entry fields. They also cover loose line endings, notes for values a later version
 * knows, load errors that name file and line and leave the caller's options and list untouched,
 * and failed saves that keep the previous file.
 */
#include "format/DefinitionsFile.h"

#include "TempDir.h"
#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "format/EntryCodec.h"
#include "plan/Books.h"
#include "reporting/ErrorMessages.h"
#include "text/Windows1255.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

namespace darvona {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Fields are numbered from 1, in the order given.
StudyEntry Entry(std::initializer_list<std::string> fields) {
    StudyEntry entry;
    int k = 1;
    for (const std::string& field : fields)
        entry.setField(k++, field);
    return entry;
}

// Copies the book's name into a string for use as field 4.
std::string Name(Book book) {
    return std::string(BookName(book));
}

void Append(StudyList& list, const StudyEntry& entry) {
    // ListCount before the append is the row the new entry will take, the row ReadEntry is told.
    list.append(ReadEntry(entry, list.ListCount()));
}

// One entry of every book as the panels store them, including empty fields and odd corners.
StudyList EveryBook() {
    StudyList list;
    const std::string when[] = {"1/1/2005", "08:00", "00:30"};
    // Fields 1 to 4 are date, time, duration and book; the rest fill fields from 5 on, and the
    // days go into field 15, every day of the week unless given.
    const auto add = [&](Book book, std::initializer_list<std::string> rest,
                         std::string days = "1234567") {
        StudyEntry entry = Entry({when[0], when[1], when[2], Name(book)});
        int k = 5;
        for (const std::string& field : rest)
            entry.setField(k++, field);
        entry.setField(15, std::move(days));
        Append(list, entry);
    };
    add(Book::Bavli, {"1", "1", "1", "0", "3", "1"});
    add(Book::Mishnayot, {"3", "3,4,0", "2", "1", "2"}, "1234500");
    add(Book::MishnaBerura, {"1", "1", "1", "1", "2", "1", "1", "5", "1", "1"});
    add(Book::Torah, {"1", "1", "1", "5", "3", "2", "1"});
    add(Book::Neviim, {"2", "3", "1", "10", "1", "", "1"}, "0000007");
    add(Book::Ketuvim, {"1", "1", "1", "1", "2", "", "2"});
    add(Book::Kitzur, {"12", "3", "2"});
    add(Book::Chinuch, {"4", "3", "3", "1", "2"});
    // Fields 16 and 17 carry the days kept free and the review days; clearing 16 below leaves only
    // the review days.
    StudyEntry year = Entry({when[0], when[1], when[2], Name(Book::Kitzur), "1", "1", "2", "", "",
                             "", "", "", "", "", "1234500", "101", "0000060"});
    Append(list, year);
    year.setField(16, "");
    Append(list, year); // review days without days kept free
    // An empty row saves as fifteen empty fields, as the next test shows.
    list.AddItem();     // a row that studies nothing
    return list;
}

// The date is saved padded to 01/01/2005, and the empty row as fourteen bars.
TEST(DefinitionsFileTest, SavesDefaultOptionsAndEntryLines) {
    TempDir dir;
    StudyList list;
    Append(list, Entry({"1/1/2005", "08:00", "00:30", "תורה", "1", "1", "1", "5", "1", "1", "1", "",
                        "", "", "1234567"}));
    list.AddItem();
    SaveDefinations(dir.file("plan.lst"), OutputOptions{}, list);
    EXPECT_EQ(Windows1255ToUtf8(readFile(dir.file("plan.lst"))),
              "1|1|0|1|0|0|0|0|,\r\n01/01/2005|08:00|00:30|תורה|1|1|1|5|1|1|1||||1234567\r\n"
              "||||||||||||||\r\n");
}

TEST(DefinitionsFileTest, EveryPlanLoadsBackFieldForField) {
    OutputOptions calendar;
    calendar.OptOutlook = ScheduleFormat::CalendarImport;
    calendar.ChkHDate = calendar.ChkTime = calendar.ChkDuring = true;
    calendar.ChkSeferName = calendar.ChkGrouping = true;
    calendar.ChkWeekDay = calendar.ChkLDate = false;
    calendar.TxtSplit = "";
    OutputOptions tab;
    tab.TxtSplit = "\t";
    OutputOptions festivals;
    festivals.ChkFestivals = true;
    OutputOptions reminder;
    reminder.OptOutlook = ScheduleFormat::ICalendar;
    reminder.reminderMinutes = 1440;
    reminder.TxtSplit = "";
    OutputOptions all = reminder;
    all.ChkFestivals = true;
    // Six option sets, each saved and loaded with outside Israel off and on.
    for (const OutputOptions& options :
         {OutputOptions{}, calendar, tab, festivals, reminder, all}) {
        for (const bool outside : {false, true}) {
            TempDir dir;
            StudyList plan = EveryBook();
            plan.setSettings(PlanSettings{outside});
            SaveDefinations(dir.file("plan.lst"), options, plan);
            OutputOptions loadedOptions;
            // ChkTime starts opposite to the saved value, so the check fails unless loading
            // overwrites every option.
            loadedOptions.ChkTime = !options.ChkTime;
            StudyList loaded;
            // A row already in the list must be replaced by the loaded rows, not kept.
            loaded.AddItem();
            OpenDefinations(dir.file("plan.lst"), loadedOptions, loaded);
            EXPECT_EQ(loadedOptions, options);
            EXPECT_EQ(loaded, plan);
        }
    }
}

TEST(DefinitionsFileTest, ReadsOlderAndLooserLayouts) {
    struct Case {
        const char* name;
        std::string text;
        std::string days, field14;
    };
    const std::string options = "0|1|0|1|0|0|0|0|,";
    const std::string kitzur = "1/1/2005|08:00|00:30|קיצור שו\"ע|1|1|1|||||||";
    // Each case is a layout the reader must accept: the Kitzur line has only fourteen fields, and
    // the others differ in what follows field 15 and in line endings.
    const Case cases[] = {
        {"14 fields", options + "\r\n" + kitzur + "\r\n", "1234567", ""},
        {"more than 21", options + "\r\n" + kitzur + "|1000000|||||||later\r\n", "1000000", ""},
        {"LF only, no last end", options + "\n" + kitzur + "|1200000", "1200000", ""},
        {"CR only", options + "\r" + kitzur + "|1200000\r", "1200000", ""},
        // What editors leave after the last entry.
        {"empty lines at the end", options + "\r\n" + kitzur + "|1200000\r\n\r\n\n", "1200000", ""},
        {"CR CR LF at the end", options + "\r\n" + kitzur + "|1200000\r\r\n", "1200000", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeFile(dir.file("p.lst"), Utf8ToWindows1255(c.text));
        OutputOptions loadedOptions;
        StudyList list;
        OpenDefinations(dir.file("p.lst"), loadedOptions, list);
        // Options code 0 reads as CalendarImport.
        EXPECT_EQ(loadedOptions.OptOutlook, ScheduleFormat::CalendarImport) << c.name;
        ASSERT_EQ(list.ListCount(), 1) << c.name;
        EXPECT_EQ(list.entry(0).book(), Book::Kitzur) << c.name;
        const StudyEntry saved = SavedFields(list, 0);
        EXPECT_EQ(saved.field(15), c.days) << c.name;
        EXPECT_EQ(saved.field(14), c.field14) << c.name;
        // Whatever the line held, fifteen fields are kept: a missing field 15 becomes every day,
        // and fields after it are not kept.
        EXPECT_EQ(saved.storedFieldCount(), 15) << c.name;
        // None of these options lines has field 11 or 12, so outside Israel and festivals stay
        // off.
        EXPECT_FALSE(list.settings().outsideIsrael || loadedOptions.ChkFestivals) << c.name;
    }
}

// Entries that add no lines on purpose are not damage: they load as they are.
TEST(DefinitionsFileTest, EntriesThatStudyNothingStillLoad) {
    const std::string lines[] = {
        "1/1/2005|08:00|00:30||x|y|z||||||||1234567",               // no book
        "1/1/2005|08:00|00:30|תורה|1|1|1|5|1|1|3||||1234567",       // Torah by aliyot
        "1/1/2005|08:00|00:30|תלמוד בבלי|99|99|1|0|3||||||1234567", // the page-side cycle
    };
    std::string text = "1|1|0|1|0|0|0|0|,\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    TempDir dir;
    writeFile(dir.file("p.lst"), Utf8ToWindows1255(text));
    OutputOptions options;
    StudyList list;
    OpenDefinations(dir.file("p.lst"), options, list);
    ASSERT_EQ(list.ListCount(), 3);
    // A row with no book loads as a default TypedEntry, whatever its other fields hold.
    EXPECT_EQ(list.entry(0), TypedEntry{});
    // A tractate number no table has is kept as read, not refused.
    EXPECT_EQ(std::get<BavliEntry>(list.entry(2).values).tractate, 99);
}

// An entry is saved as it was read until it is changed; then the window's form is saved.
TEST(DefinitionsFileTest, AnEntryNotChangedIsSavedAsItWasRead) {
    const std::string options = "1|1|0|1|0|0|0|0|,\r\n";
    // A short time "7:5", a start of "01" and an unpadded date: forms a rewrite would change, so
    // their survival shows the text as read was saved.
    const std::string kitzur = "1/1/2027|7:5|1:00|קיצור שו\"ע|01|1|2||||||||1234500";
    const std::string torah = "01/01/2027|07:00|01:00|תורה|1|1|1|5|1|1|1||||1234567||\r\n";
    const std::string nothing = "x|y|z||1|2|3||||||||junk\r\n";
    TempDir dir;
    const auto file = dir.file("plan.lst");
    writeFile(file, Utf8ToWindows1255(options + kitzur + "\r\n" + torah + nothing));
    OutputOptions loadedOptions;
    StudyList list;
    OpenDefinations(file, loadedOptions, list);
    // Replacing an entry with an equal copy does not count as a change, so its stored text is
    // still used.
    list.replace(0, TypedEntry(list.entry(0)));
    SaveDefinations(file, loadedOptions, list);
    // Only the empty fields after the fifteenth go, as they always did.
    const std::string torah15 = "01/01/2027|07:00|01:00|תורה|1|1|1|5|1|1|1||||1234567\r\n";
    EXPECT_EQ(Windows1255ToUtf8(readFile(file)), options + kitzur + "\r\n" + torah15 + nothing);

    TypedEntry later = list.entry(0);
    // A real change makes the entry saved from its typed values: the date padded, 7:5 as 07:05, 01
    // as 1.
    std::get<KitzurEntry>(later.values).amount = 3;
    list.replace(0, later);
    SaveDefinations(file, loadedOptions, list);
    EXPECT_EQ(Windows1255ToUtf8(readFile(file)),
              options + "01/01/2027|07:05|01:00|קיצור שו\"ע|1|1|3||||||||1234500\r\n" + torah15 +
                  nothing);
}

// Plans saved with the earlier Mishna table: a start on the mishna the table no longer has
// moves on, one the table has gained loads, and a start past any table is still refused.
TEST(DefinitionsFileTest, MishnaStartsOfTheEarlierTableLoad) {
    const std::string options = "1|1|0|1|0|0|0|0|,\r\n";
    const std::string start = "1/1/2025|07:00|00:30|משניות|";
    TempDir dir;
    // Two Mishnayot starts in "chapter,mishna,0" form: the first on a mishna the current table
    // lacks, the second on one the current table has.
    writeFile(dir.file("p.lst"),
              Utf8ToWindows1255(options + start + "53|9,17,0|2|1|2||||||1234567\r\n" + start +
                                "24|14,9,0|2|1|2||||||1234567\r\n"));
    OutputOptions loadedOptions;
    StudyList list;
    const Notes notes = OpenDefinations(dir.file("p.lst"), loadedOptions, list);
    ASSERT_EQ(list.ListCount(), 2);
    const auto& moved = std::get<MishnayotEntry>(list.entry(0).values);
    // The missing mishna 9:17 moves on to the first mishna of chapter 10.
    EXPECT_EQ(std::pair(moved.chapter, moved.mishna), std::pair(10, 1));
    const auto& gained = std::get<MishnayotEntry>(list.entry(1).values);
    EXPECT_EQ(std::pair(gained.chapter, gained.mishna), std::pair(14, 9));
    // The move is told, naming the file, the line and the entry.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(
        NoteMessage(notes[0], true),
        dir.file("p.lst").string() +
            ": line 2: note: entry 1 (משניות): field 6 (start point and limit) is \"9,17,0\", a "
            "mishna the common editions do not have; the study starts at the one after it, "
            "\"10,1,0\"");

    writeFile(dir.file("p.lst"),
              Utf8ToWindows1255(options + start + "53|9,18,0|2|1|2||||||1234567\r\n"));
    // 9:18 is past any table, so loading throws and the test fails if it returns.
    try {
        OpenDefinations(dir.file("p.lst"), loadedOptions, list);
        ADD_FAILURE() << "אהלות 9:18 loaded";
    } catch (const PlanError& e) {
        const std::string message = ErrorMessage(e, true);
        EXPECT_NE(message.find("line 2: entry 1"), std::string::npos) << message;
    }
}

// What an older version reads: the first nine options fields and the first fifteen entry
// fields. They must be those of the same plan without the later settings.
TEST(DefinitionsFileTest, LaterFieldsFollowWhatOlderVersionsRead) {
    // Saves to a fresh folder and splits the file on CR LF; the last line's ending closes it, so
    // no empty element follows.
    const auto savedLines = [](const OutputOptions& options, const StudyList& list) {
        TempDir dir;
        SaveDefinations(dir.file("plan.lst"), options, list);
        std::vector<std::string> lines;
        std::string text = readFile(dir.file("plan.lst"));
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    };
    // The line up to its count-th "|".
    const auto firstFields = [](const std::string& line, int count) {
        std::size_t bar = std::string::npos;
        for (int k = 0; k < count; ++k)
            bar = line.find('|', bar + 1);
        return line.substr(0, bar);
    };
    OutputOptions festivals;
    festivals.ChkFestivals = true;
    StudyList plain;
    Append(plain, Entry({"1/1/2005", "08:00", "00:30", "קיצור שו\"ע", "1", "1", "2", "", "", "", "",
                         "", "", "", "1234500"}));
    StudyList withYear = plain;
    withYear.setSettings(PlanSettings{true});
    TypedEntry year = plain.entry(0);
    // Keeping festival days free and a Friday review day give this entry content past field 15.
    year.schedule.noStudy.yomTov = true;
    year.schedule.reviewDays = 1u << 5; // Friday
    withYear.replace(0, year);
    const auto older = savedLines(OutputOptions{}, plain);
    const auto newer = savedLines(festivals, withYear);
    ASSERT_EQ(newer.size(), 2u);
    // Fields 10 to 12 are added after the nine older ones: an empty reminder, outside Israel 1 and
    // festivals 1.
    EXPECT_EQ(newer[0], older[0] + "||1|1");
    EXPECT_EQ(firstFields(newer[0], 9), older[0]);
    // Field 16 is "100" for the festival days kept free; field 17 marks Friday with a 6 in the
    // sixth place.
    EXPECT_EQ(newer[1], older[1] + "|100|0000060");
    EXPECT_EQ(firstFields(newer[1], 15), older[1]);
    // With outside Israel off, field 11 is saved as 0.
    EXPECT_EQ(savedLines(festivals, plain)[0], older[0] + "||0|1");
}

// The output options a file of that options line alone loads with.
OutputOptions OptionsRead(const std::string& line) {
    TempDir dir;
    // The options line is ASCII, so it is written with no code-page conversion.
    writeFile(dir.file("p.lst"), line + "\r\n");
    OutputOptions options;
    StudyList list;
    OpenDefinations(dir.file("p.lst"), options, list);
    return options;
}

// Older versions wrote "0" or "1" and nine fields; they read any non-zero code as the personal
// format and ignore a tenth field, so the calendar file's code and reminder stay readable there.
// Both directions for what the plan tracks of an entry (fields 18-21): a plan that tracks
// nothing saves its entries with no field after the seventeenth, and a plan that does is read by
// the previous release's reading of the first seventeen fields as the same study.
TEST(DefinitionsFileTest, TrackedEntriesFollowWhatThePreviousReleaseRead) {
    // Options code 0 is the calendar import format; fields 7 and 8 are both 1.
    const std::string options = "0|1|0|1|0|0|1|1|,\r\n";
    const std::string kitzur = "1/1/2027|7:05|1:00|קיצור שו\"ע|01|1|2||||||||1234500";
    const std::string torah = "3/1/2027|07:00|00:45|תורה|2|1|1|10|1|1|1||||1234567";
    TempDir dir;
    const auto file = dir.file("plan.lst");
    writeFile(file, Utf8ToWindows1255(options + kitzur + "\r\n" + torah + "\r\n"));
    OutputOptions loaded;
    StudyList list;
    OpenDefinations(file, loaded, list);
    const StudyList untracked = list;
    TypedEntry marked = list.entry(0);
    // The identity goes into field 18 and the date learned through into field 19; the follower's
    // link is field 21, with fields 16 to 20 left empty.
    marked.tracking.identity = 0x0123456789abcdefu;
    marked.tracking.learnedThrough = DateToDayNumber(5, 1, 2027);
    list.replace(0, marked);
    TypedEntry follower = list.entry(1);
    follower.tracking.follows = 0x0123456789abcdefu;
    list.replace(1, follower);
    SaveDefinations(file, loaded, list);
    // The fields read stay as they were written; the tracked ones follow an empty 16 and 17.
    EXPECT_EQ(Windows1255ToUtf8(readFile(file)), options + kitzur +
                                                     "|||0123456789abcdef|05/01/2027\r\n" + torah +
                                                     "||||||0123456789abcdef\r\n");

    // The previous release split every entry line into its first seventeen fields.
    StudyList previous;
    // Loading again gives the stored fields, which are then cut to seventeen as the previous
    // release read them.
    OpenDefinations(file, loaded, previous);
    for (int row = 0; row < previous.ListCount(); ++row) {
        const StudyEntry saved = SavedFields(previous, row);
        StudyEntry first17;
        for (int k = 1; k <= 17; ++k)
            first17.setField(k, saved.field(k));
        // The first seventeen fields alone must read as the entry before tracking was added.
        EXPECT_EQ(ReadEntry(first17, row), untracked.entry(row)) << row;
    }
    // Read in full, the same file keeps the tracking too.
    EXPECT_EQ(previous, list);

    // Clearing what was tracked gives the file as it was.
    list = untracked;
    SaveDefinations(file, loaded, list);
    EXPECT_EQ(Windows1255ToUtf8(readFile(file)), options + kitzur + "\r\n" + torah + "\r\n");
}

// Fields past the seventeenth come back as they were read while they are not changed: a date in
// its short form, and those of a row without a book, which are not read at all.
TEST(DefinitionsFileTest, TrackedFieldsNotChangedAreSavedAsRead) {
    // The first row keeps its date learned through in the short form 5/1/2027; the second row has
    // no book, so its trailing fields are not read.
    const std::string text = "0|1|0|1|0|0|1|1|,\r\n"
                             "3/1/2027|07:00|00:45|קיצור שו\"ע|1|1|2||||||||1234567|||"
                             "0123456789abcdef|5/1/2027\r\n"
                             "3/1||||||||||||||:00|x|1|1|2||||||||1234567\r\n";
    TempDir dir;
    const auto file = dir.file("plan.lst");
    writeFile(file, Utf8ToWindows1255(text));
    OutputOptions options;
    StudyList list;
    OpenDefinations(file, options, list);
    SaveDefinations(file, options, list);
    // Only what lies past the twenty-first field of the row without a book goes.
    const std::string kept =
        text.substr(0, text.rfind("3/1|")) + "3/1||||||||||||||:00|x|1|1|2\r\n";
    EXPECT_EQ(Windows1255ToUtf8(readFile(file)), kept);
}

TEST(DefinitionsFileTest, ABrokenLinkIsAnErrorNamingBothRows) {
    const std::string head = "0|1|0|1|0|0|1|1|,\r\n";
    const std::string entry = "3/1/2027|07:00|00:45|קיצור שו\"ע|1|1|2||||||||1234567";
    struct Case {
        std::string lines;
        const char* message;
    };
    // In turn: a link to an identity no row has; entries 2 and 3 each following the other (entry
    // 1, in fields 18 and 21, has identity 1111... and follows 2222...); and an entry following
    // itself.
    const Case cases[] = {
        {entry + "||||||ffffffffffffffff\r\n",
         "line 2: entry 1 starts after entry ffffffffffffffff, which the plan does not have"},
        {entry + "|||1111111111111111|||2222222222222222\r\n" + entry +
             "|||2222222222222222|||3333333333333333\r\n" + entry +
             "|||3333333333333333|||2222222222222222\r\n",
         "line 4: entry 3 starts after entry 2, whose chain of links leads back to entry 3"},
        {entry + "|||1111111111111111|||1111111111111111\r\n",
         "line 2: entry 1 starts after entry 1, whose chain"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir.file("plan.lst");
        writeFile(file, Utf8ToWindows1255(head + c.lines));
        OutputOptions options;
        StudyList list;
        try {
            OpenDefinations(file, options, list);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const PlanError& e) {
            const std::string message = ErrorMessage(e, true);
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
        // A rejected file leaves the list with no entries.
        EXPECT_EQ(list.ListCount(), 0);
    }
}

TEST(DefinitionsFileTest, FormatCodeAndReminderField) {
    struct Case {
        const char* line;
        ScheduleFormat format;
        std::optional<int> reminder;
    };
    // The first field picks the format: 1 personal, 0 calendar import, 2 iCalendar, any other
    // number personal. Field 10 is the reminder in minutes: missing or empty gives none, "0" gives
    // zero.
    const Case cases[] = {
        {"1|1|0|1|0|0|0|0|,", ScheduleFormat::Personal, std::nullopt},
        {"0|1|0|1|0|0|0|0|,", ScheduleFormat::CalendarImport, std::nullopt},
        {"2|1|0|1|0|0|0|0|,", ScheduleFormat::ICalendar, std::nullopt},
        {"7|1|0|1|0|0|0|0|,", ScheduleFormat::Personal, std::nullopt},
        {"2|1|0|1|0|0|0|0|,|", ScheduleFormat::ICalendar, std::nullopt},
        {"2|1|0|1|0|0|0|0||0", ScheduleFormat::ICalendar, 0},
        {"2|1|0|1|0|0|0|0|,|15|1|0", ScheduleFormat::ICalendar, 15},
        {"2|1|0|1|0|0|0|0|,||1|0", ScheduleFormat::ICalendar, std::nullopt},
    };
    for (const Case& c : cases) {
        const OutputOptions options = OptionsRead(c.line);
        EXPECT_EQ(options.OptOutlook, c.format) << c.line;
        EXPECT_EQ(options.reminderMinutes, c.reminder) << c.line;
    }

    TempDir dir;
    OutputOptions calendarFile;
    calendarFile.OptOutlook = ScheduleFormat::ICalendar;
    calendarFile.reminderMinutes = 15;
    SaveDefinations(dir.file("plan.lst"), calendarFile, StudyList{});
    // A reminder adds field 10; fields 11 and 12 are written only when there is more to save, so
    // festivals adds "|0|1".
    EXPECT_EQ(readFile(dir.file("plan.lst")), "2|1|0|1|0|0|0|0|,|15\r\n");
    calendarFile.ChkFestivals = true;
    SaveDefinations(dir.file("plan.lst"), calendarFile, StudyList{});
    EXPECT_EQ(readFile(dir.file("plan.lst")), "2|1|0|1|0|0|0|0|,|15|0|1\r\n");
}

// A value only a later version knows opens as the default, with a note naming the file and the
// line; the stored text stays, so saving the plan again keeps it.
TEST(DefinitionsFileTest, AValueOfALaterVersionLoadsWithANote) {
    TempDir dir;
    writeFile(dir.file("p.lst"),
              Utf8ToWindows1255("1|1|0|1|0|0|0|0|,\r\n"
                                "1/1/2005|08:00|00:30|קיצור שו\"ע|1|1|2||||||||1234500\r\n"
                                "1/1/2005|08:00|00:30|תלמוד בבלי|1|1|1|0|9|1|||||1234567\r\n"));
    OutputOptions options;
    StudyList list;
    const Notes notes = OpenDefinations(dir.file("p.lst"), options, list);
    ASSERT_EQ(list.ListCount(), 2);
    // The unknown value 9 in field 9 loads as kStartAt, but the stored field keeps "9", so saving
    // writes it back.
    EXPECT_EQ(std::get<BavliEntry>(list.entry(1).values).option, BavliEntry::kStartAt);
    EXPECT_EQ(SavedFields(list, 1).field(9), "9");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].file, dir.file("p.lst").string());
    EXPECT_EQ(notes[0].line, 3);
    EXPECT_EQ(notes[0].code, ErrorCode::EntryValueUnknown);
}

// The printed schedule's layout and paper follow the festival fields; a plan that keeps the
// first of each is saved as before.
TEST(DefinitionsFileTest, PrintLayoutAndPaperFields) {
    struct Case {
        const char* line;
        PrintLayout layout;
        PaperSize paper;
    };
    // Field 13 is the layout and field 14 the paper; an empty field or an unknown value such as 7
    // gives Month and A4.
    const Case cases[] = {
        {"1|1|0|1|0|0|0|0|,", PrintLayout::Month, PaperSize::A4},
        {"1|1|0|1|0|0|0|0|,||0|0|1|1", PrintLayout::Agenda, PaperSize::Letter},
        {"1|1|0|1|0|0|0|0|,||0|0|1", PrintLayout::Agenda, PaperSize::A4},
        {"1|1|0|1|0|0|0|0|,||0|0||1", PrintLayout::Month, PaperSize::Letter},
        {"1|1|0|1|0|0|0|0|,||0|0|7|7", PrintLayout::Month, PaperSize::A4},
    };
    for (const Case& c : cases) {
        const OutputOptions options = OptionsRead(c.line);
        EXPECT_EQ(options.printLayout, c.layout) << c.line;
        EXPECT_EQ(options.paper, c.paper) << c.line;
    }

    TempDir dir;
    OutputOptions options;
    options.printLayout = PrintLayout::Agenda;
    SaveDefinations(dir.file("plan.lst"), options, StudyList{});
    // A layout other than the default forces fields 10 to 14: empty reminder, outside Israel 0,
    // festivals 0, layout 1, paper 0.
    EXPECT_EQ(readFile(dir.file("plan.lst")), "1|1|0|1|0|0|0|0|,||0|0|1|0\r\n");
    options.reminderMinutes = 10;
    options.paper = PaperSize::Letter;
    SaveDefinations(dir.file("plan.lst"), options, StudyList{});
    EXPECT_EQ(readFile(dir.file("plan.lst")), "1|1|0|1|0|0|0|0|,|10|0|0|1|1\r\n");
    OutputOptions read;
    StudyList list;
    OpenDefinations(dir.file("plan.lst"), read, list);
    // Reading the second save back gives the same options.
    EXPECT_EQ(read, options);
}

TEST(DefinitionsFileTest, OptionsOnlyFileEmptiesTheList) {
    TempDir dir;
    // The options line alone, with field 8 set to 1 and ";" as the separator.
    writeFile(dir.file("p.lst"), "1|0|0|0|0|0|0|1|;\r\n");
    OutputOptions options;
    StudyList list = EveryBook();
    OpenDefinations(dir.file("p.lst"), options, list);
    // The full list given in is emptied, since the file has no entries.
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_TRUE(options.ChkGrouping);
    EXPECT_FALSE(options.ChkWeekDay);
    EXPECT_EQ(options.TxtSplit, ";");
}

TEST(DefinitionsFileTest, DamagedFileChangesNothingAndSaysWhere) {
    struct Case {
        const char* name;
        std::string bytes; // "": no file, "-": an empty file, "/": a folder
        std::string message;
    };
    const std::string options = "1|1|0|1|0|0|0|0|,\r\n";
    const std::string entry = "1/1/2005|08:00|00:30||1|1|1||||||||1234567\r\n";
    const std::string longSeparator(1024, ';');
    const std::string utf8Bavli = "1/1/2005|08:00|00:30|תלמוד בבלי|1|1|1|0|1|1|||||1234567\r\n";
    const std::string utf8Torah = "1/1/2005|08:00|00:30|תורה|1|1|1|5|1|1|1||||1234567\r\n";
    // Strings holding NUL are built with an explicit length of 19, because building from the
    // literal alone would stop at the NUL.
    const Case cases[] = {
        {"missing file", "", "cannot open the file: No such file or directory"},
        {"a folder", "/", "it is a folder"},
        {"empty file", "-", "needs an options line"},
        {"short options line", "1|1|0|1\r\n" + entry, "line 1: the options line has 4 fields"},
        {"options not numbers", "1|x|0|1|0|0|0|0|,\r\n", "line 1: options field 2"},
        {"NUL in an option", std::string("1|\0|0|1|0|0|0|0|,\r\n", 19),
         "line 1: options field 2 is \"\\0\", not a number"},
        // Raw control bytes would go into every line of the schedule and onto the terminal.
        {"ESC as the separator", "1|1|0|1|0|0|0|0|\x1B\r\n",
         "line 1: options field 9, the separator, is the control character U+001B"},
        {"NUL as the separator", std::string("1|1|0|1|0|0|0|0|\0\r\n", 19),
         "line 1: options field 9, the separator, is the control character U+0000"},
        {"DEL as the separator", "1|1|0|1|0|0|0|0|\x7F\r\n", "control character U+007F"},
        {"long separator", "1|1|0|1|0|0|0|0|" + longSeparator + "\r\n",
         "line 1: the separator is \"" + longSeparator.substr(0, 60) + "…\"; it must be one"},
        {"outside Israel not a number", "1|1|0|1|0|0|0|0|,||x\r\n", "line 1: options field 11"},
        {"reminder too long", "2|1|0|1|0|0|0|0|,|1441\r\n", "line 1: options field 10"},
        {"reminder not a number", "2|1|0|1|0|0|0|0|,|-5\r\n", "line 1: options field 10"},
        {"short entry", options + entry + "1/1/2005|08:00|00:30|x\r\n",
         "line 3: the entry has 4 fields"},
        {"empty line", options + "\r\n" + entry, "line 2: the line is empty"},
        {"empty lines before the last entry", options + entry + "\r\n\r\n" + entry + "\r\n",
         "line 3: the line is empty"},
        {"not Windows-1255", options + entry + "a|\xFF|b\r\n",
         "line 3: not Windows-1255 text: byte 0xFF at column 3"},
        {"unknown book", options + entry + "1/1/2005|08:00|00:30|Talmud|1|1|1||||||||1234567\r\n",
         "line 3: entry 2: the book \"Talmud\" is none of the eight books"},
        {"UTF-8 text the code page cannot read", options + utf8Bavli,
         "line 2: the line is UTF-8 text"},
        {"UTF-8 text the code page misreads", options + utf8Torah,
         "line 2: entry 1: the book \"׳×׳•׳¨׳”\" is none of the eight books; read as UTF-8 it is "
         "\"תורה\""},
        // Every entry is read as generation reads it, so a damaged one is refused on opening.
        {"not a number",
         options +
             Utf8ToWindows1255("1/1/2005|08:00|00:30|תלמוד בבלי|1|XX|1|0|1|1|||||1234567\r\n"),
         "line 2: entry 1 (תלמוד בבלי): field 6 (start folio or page side) is \"XX\", not a "
         "number"},
        {"folio past the tractate",
         options + entry +
             Utf8ToWindows1255("1/1/2005|08:00|00:30|תלמוד בבלי|1|99|1|0|1|1|||||1234567\r\n"),
         "line 3: entry 2 (תלמוד בבלי): field 6 (start folio or page side) is 99, past the "
         "tractate's"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + options,
         "line 1: the file starts with a UTF-8 byte-order mark"},
        {"UTF-16 byte-order mark",
         "\xFF\xFE"
         "1\0|\0",
         "line 1: the file starts with a UTF-16"},
    };
    // Each case must throw a PlanError whose message names the file and holds the case's text.
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir.file("plan.lst");
        // The markers "-" and "/" make an empty file and a folder; an empty string leaves the file
        // missing.
        if (c.bytes == "-")
            writeFile(file, "");
        else if (c.bytes == "/")
            std::filesystem::create_directory(file);
        else if (!c.bytes.empty())
            writeFile(file, c.bytes);
        OutputOptions loadedOptions;
        // ChkDuring is set before loading, and the list is full, so a failed load is seen if it
        // changes either.
        loadedOptions.ChkDuring = true;
        StudyList list = EveryBook();
        try {
            OpenDefinations(file, loadedOptions, list);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const PlanError& e) {
            const std::string message = ErrorMessage(e, true);
            EXPECT_NE(message.find(file.string()), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        }
        EXPECT_TRUE(loadedOptions.ChkDuring) << c.name;
        EXPECT_EQ(list, EveryBook()) << c.name;
    }
}

TEST(DefinitionsFileTest, FailedSaveKeepsThePreviousFile) {
    struct Case {
        const char* name;
        OutputOptions options;
        StudyList list;
        const char* message;
    };
    OutputOptions bar;
    bar.TxtSplit = "|";
    OutputOptions escape;
    escape.TxtSplit = "\x1B";
    OutputOptions omega;
    omega.TxtSplit = "Ω";
    // In turn: "|", which separates the fields; a control character; and a character Windows-1255
    // lacks.
    const Case cases[] = {
        {"separator |", bar, EveryBook(), "the separator \"|\" cannot be saved"},
        {"control character as the separator", escape, EveryBook(),
         "options field 9, the separator, is the control character U+001B"},
        {"outside Windows-1255", omega, EveryBook(), "no character \"Ω\" (U+03A9)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir.file("plan.lst");
        writeFile(file, "previous");
        try {
            SaveDefinations(file, c.options, c.list);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const PlanError& e) {
            EXPECT_NE(ErrorMessage(e, true).find(c.message), std::string::npos)
                << ErrorMessage(e, true);
        }
        // The old file must still hold "previous" after the failed save.
        EXPECT_EQ(readFile(file), "previous") << c.name;
    }
}

TEST(DefinitionsFileTest, SaveIntoMissingFolderNamesTheFile) {
    TempDir dir;
    // The folder does not exist, so the save cannot create the file, and the error must name its
    // full path.
    const auto file = dir.path() / "no such folder" / "plan.lst";
    try {
        SaveDefinations(file, OutputOptions{}, EveryBook());
        ADD_FAILURE() << "no error";
    } catch (const PlanError& e) {
        EXPECT_NE(ErrorMessage(e, true).find(file.string()), std::string::npos)
            << ErrorMessage(e, true);
    }
}

TEST(DefinitionsFileTest, SaveReplacesAnExistingFileAndLeavesNoTemporary) {
    TempDir dir;
    writeFile(dir.file("plan.lst"), "previous");
    SaveDefinations(dir.file("plan.lst"), OutputOptions{}, StudyList{});
    EXPECT_EQ(readFile(dir.file("plan.lst")), "1|1|0|1|0|0|0|0|,\r\n");
    // One entry in the folder means the new plan replaced the old one and no temporary file
    // remains beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator{}),
              1);
}

} // namespace
} // namespace darvona
