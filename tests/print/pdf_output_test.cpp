/*
 * Checks WritePdf, which lays a PrintSchedule out as a month calendar or as an agenda on A4 or
 * Letter paper and writes it to a stream. The fixture writes each schedule to a numbered file in a
 * temporary directory, and the tests read it back through the PDF helpers: page count and size,
 * extracted text, font rows and a qpdf check. Schedule builds the days of a range with
 * MakePrintDays. AddPrintLine places lines on a day, and Portion gives line texts that a search
 * can tell apart.
 */
#include "PdfTools.h"
#include "TempDir.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewNumerals.h"
#include "errors/PlanError.h"
#include "print/PdfSchedule.h"
#include "print/PrintDays.h"
#include "print/PrintTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace darvona::print {
namespace {

using test::HasHebrewInOrder;
using test::PdfPageCount;
using test::PdfPageSize;
using test::PdfText;

std::int32_t Day(int day, int month, int year) {
    return DateToDayNumber(day, month, year);
}

// Every schedule has the same title, which the last test looks for on its empty page.
PrintSchedule Schedule(PrintLayout layout, std::optional<DayRange> range) {
    return MakePrintDays("תוכנית הלימוד", range, layout, false);
}

// pdffonts' "emb" column: the fifth from the end of a font's row.
std::string EmbeddedColumn(const std::string& row) {
    std::istringstream words(row);
    // Splits the row on whitespace; counting from the end is not thrown off by columns before it
    // that hold spaces.
    std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
    // A row with fewer than five columns gives an empty string, which fails the "yes" check.
    return columns.size() < 5 ? std::string() : columns[columns.size() - 5];
}

// A text no other line's text begins with: "פרק י' בלבד", "פרק י"א בלבד".
std::string Portion(int n) {
    return "פרק " + Gimatriya(n, true) + " בלבד";
}

class PdfOutputTest : public ::testing::Test {
  protected:
    std::filesystem::path write(const PrintSchedule& schedule, PrintLayout layout,
                                PaperSize paper = PaperSize::A4) {
        // A counter gives each write its own file, so the PDFs of one test never overwrite each
        // other.
        const std::filesystem::path path =
            m_dir.file("schedule" + std::to_string(++m_files) + ".pdf");
        // Binary mode keeps the PDF's bytes as WritePdf writes them.
        std::ofstream out(path, std::ios::binary);
        WritePdf(out, schedule, layout, paper);
        return path;
    }

  private:
    // The directory and its files last as long as the fixture.
    test::TempDir m_dir;
    int m_files = 0;
};

TEST_F(PdfOutputTest, TheMonthCalendarHasAPagePerMonthOnEitherPaper) {
    struct Case {
        DayRange range;
        PaperSize paper;
        int pages;
        const char* size;
    };
    // Month pages are landscape, width first: 842 by 595 on A4 and 792 by 612 on Letter. 31
    // December to 1 January touches two months, so two pages.
    const Case cases[] = {
        {DayRange{Day(15, 1, 2027), Day(10, 3, 2027)}, PaperSize::A4, 3, "842 x 595 pts (A4)"},
        {DayRange{Day(15, 1, 2027), Day(10, 3, 2027)}, PaperSize::Letter, 3,
         "792 x 612 pts (letter)"},
        {DayRange{Day(31, 12, 2027), Day(1, 1, 2028)}, PaperSize::A4, 2, "842 x 595 pts (A4)"},
        {DayRange{Day(5, 5, 2027), Day(5, 5, 2027)}, PaperSize::A4, 1, "842 x 595 pts (A4)"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path pdf =
            write(Schedule(PrintLayout::Month, c.range), PrintLayout::Month, c.paper);
        EXPECT_EQ(PdfPageCount(pdf), c.pages) << c.size;
        EXPECT_EQ(PdfPageSize(pdf), c.size);
    }
}

TEST_F(PdfOutputTest, AMonthPageNamesItsMonthsAndShowsEachDay) {
    PrintSchedule schedule =
        Schedule(PrintLayout::Month, DayRange{Day(1, 10, 2027), Day(31, 10, 2027)});
    // 480 and 540 minutes must show as 08:00 and 09:00.
    AddPrintLine(schedule, Day(11, 10, 2027), {480, 30, LineKind::Study, "בבלי: ברכות ב'"});
    AddPrintLine(schedule, Day(11, 10, 2027), {540, 30, LineKind::Review, "משנה: חזרה: פאה"});
    AddPrintLine(schedule, Day(12, 10, 2027), {0, 0, LineKind::Heading, "הלכות סוכה"});
    const std::string text = PdfText(write(schedule, PrintLayout::Month));
    // October 2027 runs from 29 Elul 5787 to 30 Tishrei 5788.
    for (const char* expected :
         {"אוקטובר", "אלול ה'תשפ\"ז", "תשרי ה'תשפ\"ח", "תוכנית הלימוד", "יום כיפור",
          "בבלי: ברכות ב'", "משנה: חזרה: פאה", "הלכות סוכה", "עמוד"})
        EXPECT_TRUE(HasHebrewInOrder(text, expected)) << expected << "\n" << text;
    // Digits are searched as plain substrings, outside the Hebrew order check.
    for (const char* expected : {"2027", "08:00", "09:00", "31"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(PdfOutputTest, AnOverflowingCellSaysHowManyLinesItLeavesOut) {
    // Thirty lines on one day are more than one month cell shows.
    constexpr int kLines = 30;
    const std::int32_t busy = Day(14, 7, 2027);
    PrintSchedule schedule = Schedule(PrintLayout::Month, DayRange{busy, busy});
    for (int n = 1; n <= kLines; ++n)
        AddPrintLine(schedule, busy, {480, 30, LineKind::Study, Portion(n)});

    const std::string month = PdfText(write(schedule, PrintLayout::Month));
    std::smatch more;
    // The cell ends with a count of the lines it leaves out; the test reads that number instead of
    // fixing it.
    ASSERT_TRUE(std::regex_search(month, more, std::regex("ועוד (\\d+)"))) << month;
    const int left = std::stoi(more[1]);
    int shown = 0;
    for (int n = 1; n <= kLines; ++n)
        shown += HasHebrewInOrder(month, Portion(n));
    EXPECT_GT(shown, 0);
    EXPECT_GT(left, 0);
    // Each line is either shown or counted as left out, so shown + left must equal all 30.
    EXPECT_EQ(shown + left, kLines);
    // The lines shown are the first ones.
    EXPECT_TRUE(HasHebrewInOrder(month, Portion(shown)));
    EXPECT_FALSE(HasHebrewInOrder(month, Portion(shown + 1)));

    // The agenda has them all.
    schedule = Schedule(PrintLayout::Agenda, DayRange{busy, busy});
    // The agenda has no per-day limit, so the same 30 lines must all appear.
    for (int n = 1; n <= kLines; ++n)
        AddPrintLine(schedule, busy, {480, 30, LineKind::Study, Portion(n)});
    const std::string agenda = PdfText(write(schedule, PrintLayout::Agenda));
    for (int n = 1; n <= kLines; ++n)
        EXPECT_TRUE(HasHebrewInOrder(agenda, Portion(n))) << Portion(n);
}

TEST_F(PdfOutputTest, TheAgendaHoldsEveryLineWithItsDatesOverItsPages) {
    // Three lines a day for fifty days, over two months and several pages.
    const DayRange range{Day(20, 2, 2027), Day(10, 4, 2027)};
    PrintSchedule schedule = Schedule(PrintLayout::Agenda, range);
    int portion = 0;
    for (std::int32_t day = range.first; day <= range.last; ++day) {
        // Three kinds at three times: a heading at 0, study at 480 = 08:00 for 30 minutes, review
        // at 1260 = 21:00 for 45; those times are checked as text below.
        AddPrintLine(schedule, day, {0, 0, LineKind::Heading, Portion(++portion)});
        AddPrintLine(schedule, day, {480, 30, LineKind::Study, Portion(++portion)});
        AddPrintLine(schedule, day, {1260, 45, LineKind::Review, Portion(++portion)});
    }
    const std::filesystem::path pdf = write(schedule, PrintLayout::Agenda, PaperSize::Letter);
    // Agenda pages are portrait, 612 by 792 on Letter, the reverse of the month pages.
    EXPECT_EQ(PdfPageSize(pdf), "612 x 792 pts (letter)");
    const int pages = PdfPageCount(pdf);
    EXPECT_GT(pages, 2);

    const std::string text = PdfText(pdf);
    for (int n = 1; n <= portion; ++n)
        EXPECT_TRUE(HasHebrewInOrder(text, Portion(n))) << Portion(n);
    for (std::int32_t day = range.first; day <= range.last; ++day) {
        const MyDate date = DayNumberToDate(day);
        // Each Gregorian date is written day/month/year without leading zeros.
        const std::string written = std::to_string(date.Day) + "/" + std::to_string(date.Month) +
                                    "/" + std::to_string(date.Year);
        EXPECT_NE(text.find(written), std::string::npos) << written;
    }
    for (const char* time : {"08:00", "00:30", "21:00", "00:45"})
        EXPECT_NE(text.find(time), std::string::npos) << time;
    // 20 February 2027, the range's first day, also carries its Hebrew date.
    EXPECT_TRUE(HasHebrewInOrder(text, "כ\"ב אדר א' ה'תשפ\"ז")) << "20 February 2027";
    // Every page names the month of its first row, and April's first day has a row of its own.
    for (int page = 1; page <= pages; ++page) {
        // A page number limits the text to that page, so each page is checked on its own.
        const std::string onPage = PdfText(pdf, page);
        EXPECT_TRUE(HasHebrewInOrder(onPage, "פברואר") || HasHebrewInOrder(onPage, "מרץ") ||
                    HasHebrewInOrder(onPage, "אפריל"))
            << "page " << page;
    }
    EXPECT_TRUE(HasHebrewInOrder(text, "אפריל"));
}

TEST_F(PdfOutputTest, EveryFontIsEmbeddedAndTheFileIsSound) {
    const DayRange range{Day(1, 1, 2027), Day(10, 1, 2027)};
    for (const PrintLayout layout : {PrintLayout::Month, PrintLayout::Agenda}) {
        PrintSchedule schedule = Schedule(layout, range);
        AddPrintLine(schedule, range.first, {0, 0, LineKind::Heading, "הלכות ציצית"});
        // Hebrew and Latin text together, so fonts for both scripts are put in the file.
        AddPrintLine(schedule, range.first, {480, 30, LineKind::Study, "Latin text 123"});
        const std::filesystem::path pdf = write(schedule, layout);
        const std::vector<std::string> fonts = test::PdfFontRows(pdf);
        ASSERT_FALSE(fonts.empty());
        for (const std::string& row : fonts) {
            // rfind at position 0 tests that the row starts with DejaVuSans.
            EXPECT_EQ(row.rfind("DejaVuSans", 0), 0u) << row;
            EXPECT_EQ(EmbeddedColumn(row), "yes") << row;
        }
        // qpdf --check returns 0 when it finds no structural errors.
        const test::CommandOutput check = test::RunCommand("qpdf --check '" + pdf.string() + "'");
        EXPECT_EQ(check.status, 0) << check.out;
    }
}

TEST_F(PdfOutputTest, NothingToPrintGivesOnePageThatSaysSo) {
    const DayRange days{Day(1, 1, 2027), Day(10, 1, 2027)};
    // No range at all, and a range with no lines, must each give one page with the no-lines text
    // and the title.
    const PrintSchedule noRange = Schedule(PrintLayout::Month, std::nullopt);
    const PrintSchedule noLines = Schedule(PrintLayout::Agenda, days);
    for (const auto& [schedule, layout] :
         {std::pair{&noRange, PrintLayout::Month}, std::pair{&noRange, PrintLayout::Agenda},
          std::pair{&noLines, PrintLayout::Agenda}}) {
        const std::filesystem::path pdf = write(*schedule, layout);
        EXPECT_EQ(PdfPageCount(pdf), 1);
        const std::string text = PdfText(pdf);
        EXPECT_TRUE(HasHebrewInOrder(text, texts::kNoLines)) << text;
        EXPECT_TRUE(HasHebrewInOrder(text, "תוכנית הלימוד")) << text;
    }
}

TEST(PdfSchedule, AStreamThatFailsIsAnError) {
    // A stream with no buffer fails on its first write; WritePdf must report that as PlanError
    // rather than return quietly.
    std::ostream broken(nullptr);
    const PrintSchedule schedule = MakePrintDays("plan", std::nullopt, PrintLayout::Month, false);
    EXPECT_THROW(WritePdf(broken, schedule, PrintLayout::Month, PaperSize::A4), PlanError);
}

} // namespace
} // namespace darvona::print
