/*
 * Checks how PDF output joins the schedule writers. LineDays and AddScheduleLines move a
 * LineStore's lines into a PrintSchedule's days, and RegisterPrintedFormat enters the PDF format
 * in the format table. WriteScheduleFile turns a store into a PDF whose extracted text is then
 * searched. TwoEntries is the shared input, two entries' lines over two days added out of date
 * order, so the results also show the days and lines sorted.
 */
#include "PdfTools.h"
#include "TempDir.h"
#include "calendar/GregorianCalendar.h"
#include "format/DefinitionsFile.h"
#include "format/ScheduleFile.h"
#include "print/PdfFormat.h"
#include "print/PrintDays.h"
#include "print/PrintedFormat.h"
#include "print/ScheduleLines.h"

#include <gtest/gtest.h>

namespace darvona::print {
namespace {

using test::HasHebrewInOrder;

std::int32_t Day(int day, int month, int year) {
    return DateToDayNumber(day, month, year);
}

// Two entries' lines over two days of March 2027, given out of order.
LineStore TwoEntries() {
    LineStore store;
    // Each entry's lines follow its setEntry call; its two numbers reappear in each of its lines.
    store.setEntry(1, 0);
    // The 2 March line is added before the 1 March one, so LineDays must find the range from all
    // lines, not from the first and last.
    store.add({Day(2, 3, 2027), 480, 30, LineKind::Study, 0, 1, "בבלי: ", "ברכות ג'"});
    store.add({Day(1, 3, 2027), 480, 30, LineKind::Study, 0, 1, "בבלי: ", "ברכות ב'"});
    store.setEntry(2, 1);
    // A heading has time 0 and no duration, so it sorts before the 480-minute study line on 1
    // March.
    store.add({Day(1, 3, 2027), 0, 0, LineKind::Heading, 1, 2, "משנ\"ב: ", "הלכות ציצית"});
    store.add({Day(2, 3, 2027), 420, 15, LineKind::Review, 1, 2, "משנ\"ב: ", "א';א'-א';ד'"});
    return store;
}

TEST(PdfFormatTest, TheStoresLinesKeepTheirKindAndShownText) {
    // Runs with and without labels: with them the entry's label comes first, and a review line's
    // review word follows the label.
    for (const bool labels : {false, true}) {
        LineStore store = TwoEntries();
        // LineDays gives the first and last day of any line, and no value for an empty store.
        const std::optional<DayRange> days = LineDays(store, labels);
        ASSERT_TRUE(days);
        EXPECT_EQ(*days, (DayRange{Day(1, 3, 2027), Day(2, 3, 2027)}));
        PrintSchedule schedule = MakePrintDays("plan", days, PrintLayout::Agenda, false);
        AddScheduleLines(schedule, store, labels);
        const std::vector<PrintLine>& first = schedule.days[0].lines;
        const std::vector<PrintLine>& second = schedule.days[1].lines;
        ASSERT_EQ(first.size(), 2u);
        ASSERT_EQ(second.size(), 2u);
        // A day's lines in schedule order: by time, then by text.
        EXPECT_EQ(first[0].kind, LineKind::Heading);
        EXPECT_EQ(first[0].text, labels ? "משנ\"ב: הלכות ציצית" : "הלכות ציצית");
        EXPECT_EQ(first[1].text, labels ? "בבלי: ברכות ב'" : "ברכות ב'");
        EXPECT_EQ(second[0].kind, LineKind::Review);
        EXPECT_EQ(second[0].startMinutes, 420);
        EXPECT_EQ(second[0].durationMinutes, 15);
        EXPECT_EQ(second[0].text, labels ? "משנ\"ב: חזרה: א';א'-א';ד'" : "חזרה: א';א'-א';ד'");
    }
    LineStore empty;
    EXPECT_FALSE(LineDays(empty, false));
}

TEST(PdfFormatTest, ThePdfIsOneMoreFormatOfTheTable) {
    // A second registration returns the format already entered rather than a new one, and its
    // number 3 is also its code in stored plans.
    const ScheduleFormat pdf = RegisterPrintedFormat();
    EXPECT_EQ(RegisterPdfFormat({}), pdf) << "entered once";
    EXPECT_EQ(PdfFormat(), pdf);
    EXPECT_EQ(static_cast<int>(pdf), 3);
    EXPECT_EQ(FormatNamed("pdf"), pdf);
    EXPECT_EQ(FormatFromStoredCode(3), pdf);
    EXPECT_EQ(FormatInfo(pdf).extension, ".pdf");

    // A plan of the PDF format keeps it, with its layout and paper.
    test::TempDir dir;
    OutputOptions options;
    options.OptOutlook = pdf;
    options.paper = PaperSize::Letter;
    SaveDefinations(dir.file("plan.lst"), options, StudyList{});
    // The stored line begins with the format's code, 3.
    EXPECT_EQ(test::readFile(dir.file("plan.lst")), "3|1|0|1|0|0|0|0|,||0|0|0|1\r\n");
    OutputOptions read;
    StudyList list;
    OpenDefinations(dir.file("plan.lst"), read, list);
    // Reading the file back must give every option again, the paper included.
    EXPECT_EQ(read, options);
}

TEST(PdfFormatTest, TheTablesWriterPrintsTheMonthsOfTheDaysAskedFor) {
    OutputOptions options;
    options.OptOutlook = RegisterPrintedFormat();
    options.ChkSeferName = true;
    const RunContext run;
    const CalendarFileInfo named{"תוכנית השבוע", std::nullopt};
    test::TempDir dir;

    LineStore store = TwoEntries();
    // No range is given, so the days come from the lines, both in March 2027: one page.
    WriteScheduleFile(dir.file("lines.pdf"), {}, store, ScheduleRequest{options, {}, run, named});
    const std::filesystem::path lines = dir.file("lines.pdf");
    EXPECT_EQ(test::PdfPageCount(lines), 1);
    const std::string text = test::PdfText(lines);
    for (const char* expected : {"מרץ", "תוכנית השבוע", "בבלי: ברכות ב'", "משנ\"ב: הלכות ציצית",
                                 "משנ\"ב: חזרה: א';א'-א';ד'"})
        EXPECT_TRUE(HasHebrewInOrder(text, expected)) << expected << "\n" << text;

    options.printLayout = PrintLayout::Month;
    // 15 February to 10 April touches three months, so the month layout prints three pages.
    const DayRange quarter{Day(15, 2, 2027), Day(10, 4, 2027)};
    WriteScheduleFile(dir.file("quarter.pdf"), {}, store,
                      ScheduleRequest{options, {}, run, named, quarter});
    EXPECT_EQ(test::PdfPageCount(dir.file("quarter.pdf")), 3);
}

} // namespace
} // namespace darvona::print
