/*
 * Checks the schedule writer's output byte for byte. Each line is given as pipe-separated day-line
 * text, parsed into a LineStore, written by WriteSchedule to a string stream, and compared with
 * the expected text. Add parses one line, Store gathers several in order, and Write runs
 * WriteSchedule with the given options and plan settings. Options are switched per case so that
 * columns, separators, grouping, festival names, progress reports and format dispatch are each
 * checked. The formats covered are the personal UTF-8 format, the Windows-1255 calendar-import CSV
 * and a format registered at run time.
 */
#include "format/ScheduleWriter.h"

#include "CsvReader.h"
#include "DayLines.h"
#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "text/Windows1255.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <utility>

namespace darvona {
namespace {

using test::CsvRows;

// Lines written as DayLineText reads them: day number, start and duration minutes, Gregorian
// date, weekday letter, Hebrew date, portion text. The writer makes the dates from the day
// alone, so the date fields here only tell the reader which day it is. Days below 1000 stand
// for days around 1 January 2005: day 9 is that Sabbath, day 10 the Sunday after it.
constexpr const char* kSat = "731947|0480|0030|1/1/2005|ז|כ' טבת ה'תשס\"ה|בראשית א':א'-ה'";

// Only the day number, start, duration and text fields are used; the date and weekday fields are
// dropped because the writer derives them from the day. Day numbers under 1000 are shifted by
// 731938, so day 9 becomes 731947, the number kSat carries for 1/1/2005, and day 10 becomes 731948
// for 2/1/2005.
void Add(LineStore& store, std::string_view text) {
    const test::DayLineFields fields = test::SplitDayLine(text);
    ScheduleLine line;
    line.day = std::stoi(std::string(fields.dayNumber));
    if (line.day < 1000)
        line.day += 731938;
    line.startMinutes = static_cast<std::int16_t>(std::stoi(std::string(fields.startMinutes)));
    line.durationMinutes = static_cast<std::int16_t>(std::stoi(std::string(fields.duration)));
    line.text = fields.text;
    store.add(line);
}

// Lines are added in the order listed, which is the order the grouping cases depend on.
LineStore Store(std::initializer_list<const char*> lines) {
    LineStore store;
    for (const char* line : lines)
        Add(store, line);
    return store;
}

// The two braced arguments are default-constructed, so only the options and plan settings vary
// between cases.
std::string Write(LineStore store, const OutputOptions& options, const PlanSettings& plan = {}) {
    std::ostringstream out;
    WriteSchedule(out, store, options, {}, {}, plan);
    return out.str();
}

// Defaults give the weekday and Gregorian date columns with a comma separator, as the "defaults"
// case shows.
OutputOptions Personal() {
    return OutputOptions{};
}

OutputOptions Calendar() {
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::CalendarImport;
    return options;
}

TEST(ScheduleWriterTest, PersonalColumnsAndSeparator) {
    struct Case {
        const char* name;
        OutputOptions options;
        const char* expected;
    };
    // "none" leaves only the text. "all" shows the full column order with nothing between columns:
    // weekday, Hebrew date, Gregorian date, start 480 as 08:00, duration 30 as 00:30, then text.
    // "times" uses a tab separator.
    OutputOptions none = Personal();
    none.ChkWeekDay = none.ChkLDate = false;
    OutputOptions all = Personal();
    all.ChkHDate = all.ChkTime = all.ChkDuring = true;
    all.TxtSplit = "";
    OutputOptions times = none;
    times.ChkTime = times.ChkDuring = true;
    times.TxtSplit = "\t";
    const Case cases[] = {
        {"defaults", Personal(), "ז,1/1/2005,בראשית א':א'-ה',\r\n"},
        {"no columns", none, "בראשית א':א'-ה',\r\n"},
        {"empty separator", all, "זכ' טבת ה'תשס\"ה1/1/200508:0000:30בראשית א':א'-ה'\r\n"},
        {"times", times, "08:00\t00:30\tבראשית א':א'-ה'\t\r\n"},
    };
    // Every case writes the same single Sabbath line, and each row ends with the separator and
    // then CR LF.
    for (const Case& c : cases)
        EXPECT_EQ(Write(Store({kSat}), c.options), c.expected) << c.name;
}

// Pesach 5782 began on Saturday 16 April 2022; the 17th is its second festival day only outside
// the Land of Israel, and the column follows that setting.
TEST(ScheduleWriterTest, FestivalColumnFollowsTheHebrewDateOrTakesItsPlace) {
    // Builds a line with the real day number of a day in April 2022, so the writer can find the
    // festival; the weekday field is left empty because Add ignores it.
    const auto line = [](int day, const char* hebrew) {
        return std::to_string(DateToDayNumber(day, 4, 2022)) + "|0480|0030|" + std::to_string(day) +
               "/4/2022||" + hebrew + "|משנה";
    };
    const std::string first = line(16, "ט\"ו ניסן"), second = line(17, "ט\"ז ניסן"),
                      ordinary = line(25, "כ\"ד ניסן");
    // The write lambda captures this flag by reference, so setting it to true later changes the
    // PlanSettings of the second write.
    bool outside = false;
    const auto write = [&](const OutputOptions& options) {
        LineStore store;
        // The first day appears twice, to show that every line on a festival day gets the festival
        // name.
        for (const std::string& day : {first, first, second, ordinary})
            Add(store, day);
        return Write(std::move(store), options, PlanSettings{outside});
    };
    OutputOptions options = Personal();
    options.ChkWeekDay = false;
    options.ChkFestivals = true;
    // With the default setting, 17 April shows as the first day of Chol HaMoed, and 25 April keeps
    // an empty festival column with its separator.
    EXPECT_EQ(write(options), "א' פסח,16/4/2022,משנה,\r\n"
                              "א' פסח,16/4/2022,משנה,\r\n"
                              "א' חוהמ\"פ,17/4/2022,משנה,\r\n"
                              ",25/4/2022,משנה,\r\n");
    // The Hebrew date column gains the year, ה'תשפ"ב, which the input text lacked, because the
    // writer computes it from the day number.
    options.ChkHDate = outside = true;
    options.ChkLDate = false;
    EXPECT_EQ(write(options), "ט\"ו ניסן ה'תשפ\"ב,א' פסח,משנה,\r\n"
                              "ט\"ו ניסן ה'תשפ\"ב,א' פסח,משנה,\r\n"
                              "ט\"ז ניסן ה'תשפ\"ב,ב' פסח(יו\"ט שני),משנה,\r\n"
                              "כ\"ד ניסן ה'תשפ\"ב,,משנה,\r\n");
}

// Only the day and start time decide grouping: the "08:00, 08:00 and 09:00" case joins lines whose
// durations differ (30 and 20). A one-minute difference, 480 against 481, keeps two rows. The
// third case checks that a group closing the store is still written.
TEST(ScheduleWriterTest, GroupingJoinsOneDayAndStartTime) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> lines;
        const char* expected;
    };
    OutputOptions options = Personal();
    options.ChkLDate = false;
    options.ChkGrouping = true;
    const Case cases[] = {
        {"two entries on two days",
         {"000010|0480|0030||א||תורה", "000010|0480|0030||א||משנה", "000011|0480|0030||ב||תורה",
          "000011|0480|0030||ב||משנה"},
         "א,משנה. תורה,\r\nב,משנה. תורה,\r\n"},
        {"08:00, 08:00 and 09:00",
         {"000010|0480|0030||א||a", "000010|0480|0020||א||b", "000010|0540|0030||א||c"},
         "א,b. a,\r\nא,c,\r\n"},
        {"the last lines share day and time",
         {"000009|0480|0030||ז||a", "000010|0480|0030||א||b", "000010|0480|0030||א||c"},
         "ז,a,\r\nא,b. c,\r\n"},
        {"same day, other time",
         {"000010|0480|0030||א||a", "000010|0481|0030||א||b"},
         "א,a,\r\nא,b,\r\n"},
    };
    for (const Case& c : cases) {
        LineStore store;
        for (const char* line : c.lines)
            Add(store, line);
        // Each case starts from a fresh store, so no line carries over between cases.
        EXPECT_EQ(Write(std::move(store), options), c.expected) << c.name;
    }
}

TEST(ScheduleWriterTest, EmptyStoreGivesEmptyFileOrHeaderOnly) {
    EXPECT_EQ(Write(LineStore{}, Personal()), "");
    // The calendar format writes its header row even with no lines; the bytes are in Windows-1255,
    // so they are converted back before comparing.
    EXPECT_EQ(Windows1255ToUtf8(Write(LineStore{}, Calendar())), "נושא,תאריך התחלה,שעת התחלה\r\n");
}

// Grouping still applies in this format, while the personal column option is ignored.
TEST(ScheduleWriterTest, CalendarImportReadsBackIntact) {
    OutputOptions options = Calendar();
    options.ChkGrouping = true;
    options.ChkHDate = true; // personal columns have no effect here
    LineStore store = Store({
        "731947|0480|0030|1/1/2005|ז||משנ\"ב: א';ו' - ב';א'",
        "731947|0480|0030|1/1/2005|ז||ברכות, פרק א'",
        "731948|0000|0030|2/1/2005|א||קיצוש\"ע: ג';א'",
        "731948|1380|0015|2/1/2005|א||plain",
    });
    const std::string bytes = Write(std::move(store), options);
    // The first CR must sit directly before the first LF.
    EXPECT_EQ(bytes.find("\r\n"), bytes.find('\n') - 1) << "lines end with CR LF";
    // Reading the bytes back as CSV checks that texts containing commas and double quotes come
    // through whole. It also checks that the start time 0 shows as 00:00 and 1380 as 23:00.
    const CsvRows rows = test::ReadWindows1255Csv(bytes);
    const CsvRows expected = {
        {"נושא", "תאריך התחלה", "שעת התחלה"},
        {"ברכות, פרק א'. משנ\"ב: א';ו' - ב';א'", "1/1/2005", "08:00"},
        {"קיצוש\"ע: ג';א'", "2/1/2005", "00:00"},
        {"plain", "2/1/2005", "23:00"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(ScheduleWriterTest, CalendarImportRefusesTextOutsideTheCodePage) {
    std::ostringstream out;
    LineStore store = Store({"731947|0480|0030|1/1/2005|ז||Ω"});
    // Ω has no Windows-1255 code, so this format throws PlanError.
    EXPECT_THROW(WriteSchedule(out, store, Calendar()), PlanError);
}

TEST(ScheduleWriterTest, PersonalFormatIsUtf8) {
    OutputOptions options = Personal();
    options.ChkWeekDay = options.ChkLDate = false;
    // The same character passes unchanged in the personal format, which writes UTF-8.
    EXPECT_EQ(Write(Store({"731947|0480|0030|1/1/2005|ז||Ω א"}), options), "Ω א,\r\n");
}

TEST(ScheduleWriterTest, ProgressAfterEachLineRoundsTiesToEven) {
    LineStore store;
    for (int day = 10; day < 18; ++day)
        Add(store, "0000" + std::to_string(day) + "|0480|0030||א||x");
    std::vector<int> seen;
    RunContext run;
    run.progress = [&](int n) { seen.push_back(n); };
    std::ostringstream out;
    // Each report is 60 × i ÷ 8, where i is the number of lines already written, so the last
    // report is 52 and not 60.
    WriteSchedule(out, store, Personal(), run);
    // 60 × i ÷ 8: 7.5, 22.5, 37.5 and 52.5 go to the even neighbour.
    EXPECT_EQ(seen, (std::vector<int>{0, 8, 15, 22, 30, 38, 45, 52}));

    OutputOptions grouped = Personal();
    grouped.ChkGrouping = true;
    LineStore pairs = Store({"000010|0480|0030||א||a", "000010|0480|0030||א||b",
                             "000011|0480|0030||ב||c", "000011|0480|0030||ב||d"});
    seen.clear();
    // With grouping, there is one report per row, counted at the row's last line: 60 × 1 ÷ 4 = 15
    // and 60 × 3 ÷ 4 = 45. The stream is reused and its contents are not checked.
    WriteSchedule(out, pairs, grouped, run);
    EXPECT_EQ(seen, (std::vector<int>{15, 45}));
}

// With book names the label leads every portion of a group, and a review says so after it.
TEST(ScheduleWriterTest, LabelsAndReviewWordsComeFromTheLines) {
    LineStore store;
    // Lines are built directly because the text form has no label or kind field.
    ScheduleLine line;
    line.day = 731948;
    line.startMinutes = 480;
    line.label = "תורה: ";
    line.text = "בראשית א';א'";
    store.add(line);
    // The second line keeps the first line's day and start time, so grouping joins the two.
    line.label = "משנה: ";
    line.kind = LineKind::Review;
    line.text = "ברכות א';א'";
    store.add(line);
    OutputOptions options = Personal();
    // ChkSeferName is what brings the labels into the output.
    options.ChkGrouping = options.ChkSeferName = true;
    EXPECT_EQ(Write(std::move(store), options),
              "א,2/1/2005,משנה: חזרה: ברכות א';א'. תורה: בראשית א';א',\r\n");
}

// Every format is one entry of the table: its stored code, its name, its extension and its
// writer; a format registered from above is written by its own writer.
TEST(ScheduleFormatsTest, TheTableListsEveryFormat) {
    // At least the three built-in formats must be listed: personal, calendar import and iCalendar.
    ASSERT_GE(ScheduleFormats().size(), 3u);
    for (const ScheduleFormatInfo& info : ScheduleFormats()) {
        // Each entry must be found again by its stored code and by its name, and FormatInfo must
        // return that very entry, not a copy.
        EXPECT_EQ(FormatFromStoredCode(info.storedCode), info.format) << info.name;
        EXPECT_EQ(FormatNamed(info.name), info.format) << info.name;
        EXPECT_EQ(&FormatInfo(info.format), &info) << info.name;
    }
    // Stored code 7 reads as the personal format.
    EXPECT_EQ(FormatFromStoredCode(7), ScheduleFormat::Personal); // as the first versions read
    // An unknown name yields an empty result.
    EXPECT_FALSE(FormatNamed("pdf"));
    // Filters are joined by ";;". The calendar format offers csv, then txt, then all files.
    EXPECT_EQ(ScheduleFilters(ScheduleFormat::CalendarImport, true),
              "קבצי טקסט (*.csv);;קבצי טקסט (*.txt);;כל הקבצים (*.*)");
    EXPECT_EQ(ScheduleFilters(ScheduleFormat::ICalendar, true),
              "Calendar files (*.ics);;All files (*.*)");

    // The copy keeps the personal entry's other fields and changes only the code, name, extension
    // and writer.
    ScheduleFormatInfo pages = FormatInfo(ScheduleFormat::Personal);
    pages.storedCode = 90;
    pages.name = "pages";
    pages.extension = ".pages";
    // This writer prints only the line count, so the output "1 lines" shows that writing
    // dispatches through the table entry.
    pages.write = [](std::ostream& out, LineStore& lines, const ScheduleRequest&) {
        out << lines.size() << " lines";
    };
    // Registering gives a new format value, which both lookups then return.
    const ScheduleFormat registered = RegisterScheduleFormat(pages);
    EXPECT_EQ(FormatNamed("pages"), registered);
    EXPECT_EQ(FormatFromStoredCode(90), registered);
    OutputOptions options;
    options.OptOutlook = registered;
    EXPECT_EQ(Write(Store({kSat}), options), "1 lines");
    // The extension also comes from the registered entry.
    EXPECT_EQ(ScheduleExtension(options), ".pages");
}

TEST(ScheduleWriterTest, ExtensionFollowsFormat) {
    EXPECT_EQ(ScheduleExtension(Personal()), ".txt");
    EXPECT_EQ(ScheduleExtension(Calendar()), ".csv");
    OutputOptions calendarFile;
    calendarFile.OptOutlook = ScheduleFormat::ICalendar;
    EXPECT_EQ(ScheduleExtension(calendarFile), ".ics");
}

} // namespace
} // namespace darvona
