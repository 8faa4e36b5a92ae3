/*
 * Runs the tool's generate command with PDF options on a one-entry plan and checks the PDF it
 * writes, through the test helpers, for page count, page size and extracted text. The fixture
 * writes the plan into a fresh temporary folder before each test, and skips the test when the PDF
 * program is not built. The tests check that --from and --to limit the days, that layout and paper
 * come from the plan's options line unless the command line names them, that wrong options give
 * the usage with status 2, and that the agenda keeps every line of the personal schedule in order.
 */
#include "CliRun.h"
#include "PdfTools.h"
#include "text/Windows1255.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace darvona {
namespace {

using test::HasHebrewInOrder;
using test::readFile;
using test::RunCli;
using test::TempDir;
using Result = test::CliResult;

// Kitzur Shulchan Aruch a seif a day from 20 January 2006, with the book's label.
const std::string kEntry = "20/1/2006|08:00|00:30|קיצור שו\"ע|1|1|1||||||||1234567";

// The options argument replaces only the first line; the entry is always kEntry. Lines end in CR
// LF and the whole text is encoded to Windows-1255, the form the definitions reader accepts.
void WritePlan(const TempDir& dir, const std::string& options = "1|1|0|1|0|0|1|0|,") {
    test::writeFile(dir.file("plan.lst"), Utf8ToWindows1255(options + "\r\n" + kEntry + "\r\n"));
}

class CliPdfTest : public ::testing::Test {
  protected:
    void SetUp() override {
#ifndef DARVONA_HAS_PDF
        // Skipping in SetUp returns before WritePlan, and the test body is not run.
        GTEST_SKIP() << "darvona-pdf is not built";
#endif
        WritePlan(m_dir);
    }

    TempDir m_dir;
};

// The asked range, 25 January to 10 March, touches three months, so three month pages. The seifim
// go one a day from 20 January: 20 is א, 21 is ב, and so on, so 25 January is ו and 24 January is
// ה.
TEST_F(CliPdfTest, PrintsTheMonthsOfTheDaysAskedFor) {
    const Result result =
        RunCli(m_dir, "generate plan.lst -o schedule --format pdf --from 25/1/2006 --to 10/3/2006");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const std::filesystem::path pdf = m_dir.file("schedule.pdf");
    EXPECT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(test::PdfPageCount(pdf), 3);
    // 842 by 595 points is A4 lying on its side, the month layout's page.
    EXPECT_EQ(test::PdfPageSize(pdf), "842 x 595 pts (A4)");
    const std::string text = test::PdfText(pdf);
    // Hebrew text is matched by HasHebrewInOrder and the Latin word by a plain find; either check
    // passing is enough.
    for (const char* expected : {"ינואר", "מרץ", "plan", "קיצוש\"ע: א',ו'"})
        EXPECT_TRUE(HasHebrewInOrder(text, expected) || text.find(expected) != std::string::npos)
            << expected;
    EXPECT_FALSE(HasHebrewInOrder(text, "קיצוש\"ע: א',ה'")) << "24 January is not asked for";
}

// With "-o -" the PDF goes to standard output, which RunCli keeps in stdout.txt.
TEST_F(CliPdfTest, PrintsTheAgendaOnLetterPaperToStandardOutput) {
    const Result result = RunCli(m_dir, "generate plan.lst -o - --format pdf --layout agenda "
                                        "--paper letter --to 22/1/2006");
    ASSERT_EQ(result.status, 0) << result.err;
    // "-" is not taken as a file name with ".pdf" added.
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("-.pdf")));
    const std::filesystem::path pdf = m_dir.file("stdout.txt");
    EXPECT_EQ(test::PdfPageSize(pdf), "612 x 792 pts (letter)");
    const std::string text = test::PdfText(pdf);
    for (const char* date : {"20/1/2006", "21/1/2006", "22/1/2006"})
        EXPECT_NE(text.find(date), std::string::npos) << date;
    EXPECT_EQ(text.find("23/1/2006"), std::string::npos);
    // 22 January is the third day from 20 January, so its seif is ג.
    EXPECT_TRUE(HasHebrewInOrder(text, "קיצוש\"ע: א',ג'")) << text;
}

TEST_F(CliPdfTest, APlanOfThePdfFormatPrintsInItsOwnLayoutAndPaper) {
    // The first field 3 makes the plan a PDF plan, written without --format; per the options
    // tests, field 13 set to 1 picks the agenda and field 14 set to 1 picks letter paper.
    WritePlan(m_dir, "3|1|0|1|0|0|0|0|,||0|0|1|1");
    const Result result = RunCli(m_dir, "generate plan.lst -o schedule --to 31/1/2006");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::filesystem::path pdf = m_dir.file("schedule.pdf");
    EXPECT_EQ(test::PdfPageSize(pdf), "612 x 792 pts (letter)");
    EXPECT_NE(test::PdfText(pdf).find("31/1/2006"), std::string::npos) << "an agenda of dates";

    // The command line's choices win.
    const Result month = RunCli(m_dir, "generate plan.lst -o month --layout month --paper a4");
    ASSERT_EQ(month.status, 0) << month.err;
    EXPECT_EQ(test::PdfPageSize(m_dir.file("month.pdf")), "842 x 595 pts (A4)");
    // Another format named on the command line is written by darvona-cli itself.
    EXPECT_EQ(RunCli(m_dir, "generate plan.lst -o text --format personal").status, 0);
    EXPECT_EQ(readFile(m_dir.file("text.txt")).rfind("ו,20/1/2006,", 0), 0u);
}

TEST_F(CliPdfTest, RefusesToPrintOverThePlan) {
    const std::string plan = readFile(m_dir.file("plan.lst"));
    // "./plan.lst" names the plan by another spelling of its path and must still be refused, with
    // the plan left unchanged.
    const Result result = RunCli(m_dir, "generate plan.lst -o ./plan.lst --format pdf");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("darvona-cli: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("plan.lst"), std::string::npos) << result.err;
    EXPECT_EQ(readFile(m_dir.file("plan.lst")), plan);
}

TEST_F(CliPdfTest, LayoutAndPaperApplyToThePdfOnly) {
    // The plan's format in this fixture is the personal one, so --layout has nothing to apply to;
    // the run fails and writes no file.
    const Result result = RunCli(m_dir, "generate plan.lst -o text --layout agenda");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("PDF"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("text.txt")));
}

TEST_F(CliPdfTest, WrongPrintOptionsShowTheUsage) {
    // In turn: an unknown layout, an unknown paper, a date February does not have, a start after
    // the end, --to given twice, and --from with no value.
    for (const char* options :
         {"--layout week", "--paper a3", "--from 31/2/2006", "--from 2/2/2006 --to 1/2/2006",
          "--to 1/2/2006 --to 2/2/2006", "--from"}) {
        const Result result =
            RunCli(m_dir, std::string("generate plan.lst -o out --format pdf ") + options);
        EXPECT_EQ(result.status, 2) << options;
        EXPECT_EQ(result.err.rfind("usage: darvona-cli", 0), 0u) << options;
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("out.pdf")));
}

// --from and --to keep the lines of those days in every format.
TEST_F(CliPdfTest, TheDaysAskedForLimitEveryFormat) {
    const Result result = RunCli(
        m_dir, "generate plan.lst -o days --format personal --from 21/1/2006 --to 22/1/2006");
    ASSERT_EQ(result.status, 0) << result.err;
    // 21 January is a Saturday (ז) with seif ב, 22 January a Sunday (א) with seif ג; days outside
    // the range give no line.
    EXPECT_EQ(readFile(m_dir.file("days.txt")),
              "ז,21/1/2006,קיצוש\"ע: א',ב',\r\nא,22/1/2006,קיצוש\"ע: א',ג',\r\n");
}

// Three books over two months, with headings, review days and days off: the agenda holds every
// line the personal schedule of the same plan holds, in the same order.
TEST_F(CliPdfTest, TheAgendaHoldsEveryLineOfThePlanInOrder) {
    const std::string entries[] = {kEntry,
                                   "20/1/2006|21:00|00:30|משנה ברורה|1|1|1|1|1|1|2|3|1|1|1234560",
                                   "20/1/2006|07:00|01:00|תלמוד בבלי|2|1|2|2|2|0|||||1234500"};
    std::string plan = "1|1|0|1|0|0|1|0|,\r\n";
    for (const std::string& entry : entries)
        plan += entry + "\r\n";
    test::writeFile(m_dir.file("plan.lst"), Utf8ToWindows1255(plan));
    const std::string range = " --to 20/3/2006";
    // The personal schedule of the same range is written first, as the list of lines the agenda
    // must hold.
    ASSERT_EQ(RunCli(m_dir, "generate plan.lst -o lines --format personal" + range).status, 0);
    const Result printed =
        RunCli(m_dir, "generate plan.lst -o agenda --format pdf --layout agenda" + range);
    ASSERT_EQ(printed.status, 0) << printed.err;
    // More than two pages shows that the agenda runs over many pages.
    EXPECT_GT(test::PdfPageCount(m_dir.file("agenda.pdf")), 2);

    // Each personal line is "weekday,date,text,"; its text's words are looked for after the
    // previous line's, so a line left out or out of place is found missing.
    const std::vector<std::string> agenda =
        test::HebrewWords(test::PdfText(m_dir.file("agenda.pdf")));
    auto from = agenda.begin();
    std::istringstream lines(readFile(m_dir.file("lines.txt")));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // The text starts after the second comma; for "ז,21/1/2006,קיצוש..." that is just past the
        // comma ending the date.
        const std::size_t text = line.find(',', line.find(',') + 1) + 1;
        const std::vector<std::string> words =
            test::HebrewWords(std::string_view(line).substr(text));
        // The line's words must appear together, at or after the end of the previous match, so an
        // agenda that drops or reorders a line fails here.
        from = std::search(from, agenda.end(), words.begin(), words.end());
        ASSERT_NE(from, agenda.end()) << "line " << count + 1 << ": " << line;
        from += static_cast<std::ptrdiff_t>(words.size());
    }
    // Over a hundred lines keeps the order check from passing on an almost empty file.
    EXPECT_GT(count, 100);
}

} // namespace
} // namespace darvona
