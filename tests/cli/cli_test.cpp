/*
 * Runs the built command-line tool through the shell, each case in a fresh temporary folder, and
 * checks its exit status, what it prints on standard output and error, and the files it leaves.
 * WritePlan writes the plan file that the generate, plan and join commands read: an options line,
 * then entry lines, converted to Windows-1255 with CRLF line ends. Status 0 means success. Status
 * 1 means a refused input or a failed write, with one line on standard error. Status 2 means a
 * usage error, which prints the usage text. The tests also fix how an output name gets its
 * extension and which outputs the tool refuses to replace.
 */
#include "CliRun.h"
#include "text/Windows1255.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace darvona {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
using Result = test::CliResult;
using test::RunCli;

// Kitzur from siman 221 (eight seifim), four a day, starting Sunday 1 January 2006.
const std::string kEntry = "1/1/2006|08:00|00:30|קיצור שו\"ע|221|1|4||||||||1234567";

// Converts the UTF-8 literals to Windows-1255 before writing, so the Hebrew book names reach the
// tool in the plan file's encoding. The default entry lets most tests pass only the options line.
void WritePlan(const TempDir& dir, const std::string& options, const std::string& entry = kEntry) {
    writeFile(dir.file("plan.lst"), Utf8ToWindows1255(options + "\r\n" + entry + "\r\n"));
}

TEST(CliTest, WritesThePersonalScheduleWithItsExtension) {
    TempDir dir;
    // The first options field picks the output: 1 here gives the personal text file with .txt,
    // while in the tests below 0 gives CSV and 2 gives an ICS file.
    WritePlan(dir, "1|1|0|1|0|0|0|0|,");
    // This content is longer than the new schedule, so any of it left past the new end would show
    // that the file was not truncated.
    writeFile(dir.file("schedule.txt"), "old content that is longer than the new schedule file");
    const Result result = RunCli(dir, "generate plan.lst -o schedule");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const std::string text = readFile(dir.file("schedule.txt"));
    // rfind with position 0 can only match at the start, so this checks that the text begins with
    // the first day's line.
    EXPECT_EQ(text.rfind("א,1/1/2006,", 0), 0u) << text;
    EXPECT_EQ(text.find("old content"), std::string::npos);
    const auto lines = std::count(text.begin(), text.end(), '\n');
    // Two lines, because four seifim a day finishes the eight seifim in two days.
    EXPECT_EQ(lines, 2);
}

TEST(CliTest, WritesTheCalendarImportToStandardOutput) {
    TempDir dir;
    WritePlan(dir, "0|1|0|1|0|0|1|0|,");
    // -o - sends the schedule to standard output, and no file named after it is made.
    const Result result = RunCli(dir, "generate -o - plan.lst");
    EXPECT_EQ(result.status, 0) << result.err;
    // The captured output is in Windows-1255, so it is converted before being compared with UTF-8
    // literals.
    const std::string text = Windows1255ToUtf8(result.out);
    // A CSV header, then the first subject, quoted with its inner quote doubled.
    EXPECT_EQ(text.rfind("נושא,תאריך התחלה,שעת התחלה\r\n\"קיצוש\"\"ע: ", 0), 0u) << text;
    EXPECT_NE(text.find(",1/1/2006,08:00\r\n"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir.file("-.csv")));
}

TEST(CliTest, KeepsANameThatHasADot) {
    TempDir dir;
    WritePlan(dir, "0|1|0|1|0|0|0|0|,");
    EXPECT_EQ(RunCli(dir, "generate plan.lst -o out.text").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("out.text")));
    // Without a dot, the format's extension is added: .csv for format 0.
    EXPECT_EQ(RunCli(dir, "generate plan.lst -o out").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("out.csv")));

    // A dot in a folder name counts too: the name is used as it stands.
    std::filesystem::create_directory(dir.file("v1.2"));
    EXPECT_EQ(RunCli(dir, "generate plan.lst -o v1.2/out").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("v1.2") / "out"));
}

TEST(CliTest, FormatOptionOverridesThePlanAndCalendarFilesGetIcs) {
    TempDir dir;
    WritePlan(dir, "1|1|0|1|0|0|0|0|,");
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const Result first = RunCli(dir, "generate plan.lst -o first --format ics");
    // The two runs put -o and --format in opposite orders, so equal files also show that the order
    // of options does not matter.
    const Result second = RunCli(dir, "generate plan.lst --format ics -o second");
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string text = readFile(dir.file("first.ics"));
    EXPECT_EQ(text, readFile(dir.file("second.ics"))) << "SOURCE_DATE_EPOCH makes runs identical";
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nX-WR-CALNAME:plan\r\n"), std::string::npos) << text;
    // DTSTAMP carries the 1700000000 seconds as a UTC time marked Z, while DTSTART is the entry's
    // 08:00 with no zone.
    EXPECT_NE(text.find("\r\nDTSTAMP:20231114T221320Z\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nDTSTART:20060101T080000\r\n"), std::string::npos) << text;

    // The plan's own calendar-file format, and a format option that picks another one.
    WritePlan(dir, "2|1|0|1|0|0|0|0|,");
    EXPECT_EQ(RunCli(dir, "generate plan.lst -o own").status, 0);
    EXPECT_EQ(readFile(dir.file("own.ics")).rfind("BEGIN:VCALENDAR", 0), 0u);
    // --format overrides the plan's 2: personal gives .txt and csv gives .csv.
    EXPECT_EQ(RunCli(dir, "generate plan.lst -o other --format personal").status, 0);
    EXPECT_EQ(readFile(dir.file("other.txt")).rfind("א,1/1/2006,", 0), 0u);
    EXPECT_EQ(RunCli(dir, "generate plan.lst -o other --format csv").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("other.csv")));
}

TEST(CliTest, UsageHelpAndVersion) {
    TempDir dir;
    // Each of these is refused with status 2 and the usage text at the start of standard error.
    // They are: no command or an unknown one, a missing or extra plan file, a missing -o, an
    // option without its value, an unknown format, --format given twice, and --version with other
    // words.
    for (const char* args :
         {"", "plan.lst", "generate plan.lst", "generate -o x", "generate a.lst b.lst -o x",
          "generate plan.lst -o", "frobnicate", "--version generate",
          "generate plan.lst -o x --format", "generate plan.lst -o x --format xml",
          "generate plan.lst -o x --format ics --format csv"}) {
        const Result result = RunCli(dir, args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_EQ(result.err.rfind("usage: darvona-cli generate PLAN.lst -o OUTPUT", 0), 0u)
            << args;
    }
    // --help and --version on their own succeed and write to standard output instead.
    const Result help = RunCli(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: ", 0), 0u);
    const Result version = RunCli(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Darvona " DARVONA_VERSION "\n");
}

TEST(CliTest, ErrorsAreOneLineNamingTheFileAndPlace) {
    struct Case {
        const char* name;
        std::string entry;
        const char* message;
        // Every case but the last uses a valid options line; the last one breaks only the
        // separator.
        std::string options = "1|1|0|1|0|0|0|0|,";
    };
    const Case cases[] = {
        {"short entry line", "1/1/2006|08:00", "plan.lst: line 2: the entry has 2 fields"},
        {"bad entry", "1/1/2006|08:00|00:30|קיצור שו\"ע|222|1|4||||||||1234567",
         "plan.lst: line 2: entry 1 (קיצור שו\"ע): field 5 (start siman) is 222"},
        {"unknown book", "1/1/2006|08:00|00:30|Kitzur|221|1|4||||||||1234567",
         "plan.lst: line 2: entry 1: the book \"Kitzur\" is none of the eight books"},
        {"separator of two characters", kEntry, "plan.lst: line 1: the separator is \",,\"",
         "1|1|0|1|0|0|0|0|,,"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WritePlan(dir, c.options, c.entry);
        const Result result = RunCli(dir, "generate plan.lst -o out");
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err.rfind("darvona-cli: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // A plan that fails to read leaves no output file.
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt"))) << c.name;
    }
    TempDir dir;
    const Result missing = RunCli(dir, "generate nothing.lst -o out");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nothing.lst"), std::string::npos) << missing.err;
    WritePlan(dir, "1|1|0|1|0|0|0|0|,");
    // The folder does not exist. The message already names out.txt, so the extension is chosen
    // before the file creation fails.
    const Result unwritable = RunCli(dir, "generate plan.lst -o 'no folder/out'");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("darvona-cli: no folder/out.txt: cannot create"),
              std::string::npos)
        << unwritable.err;
}

// Counts the direct entries of a folder, without descending into it, to show that nothing extra
// was left behind or created.
std::size_t EntryCount(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator{}));
}

TEST(CliTest, RefusesAnOutputItMustNotReplace) {
    struct Case {
        const char* output;
        const char* message;
    };
    // The plan by another spelling or through a link is still the plan.
    const Case cases[] = {
        {"plan.lst", "darvona-cli: plan.lst: this is the definitions file being read (plan.lst)"},
        {"./plan.lst", "darvona-cli: ./plan.lst: this is the definitions file being read"},
        {"link.lst", "darvona-cli: link.lst: this is the definitions file being read"},
        {"folder", "darvona-cli: folder: this names a folder, not a file"},
        {"new/", "darvona-cli: new/: this names a folder, not a file"},
        {"locked.txt", "darvona-cli: locked.txt: the file is read-only, so it was not replaced"},
    };
    // Each case gets a fresh folder holding the plan, a link to it, an empty folder and an
    // owner-read-only file, so every refusal meets the same targets.
    for (const Case& c : cases) {
        TempDir dir;
        WritePlan(dir, "1|1|0|1|0|0|0|0|,");
        const std::string plan = readFile(dir.file("plan.lst"));
        // The link's target is relative, so it resolves to the plan beside it.
        std::filesystem::create_symlink("plan.lst", dir.file("link.lst"));
        std::filesystem::create_directory(dir.file("folder"));
        writeFile(dir.file("locked.txt"), "keep");
        std::filesystem::permissions(dir.file("locked.txt"), std::filesystem::perms::owner_read);
        const Result result = RunCli(dir, std::string("generate plan.lst -o ") + c.output);
        EXPECT_EQ(result.status, 1) << c.output;
        // The message must open standard error, and the plan, the locked file and the empty folder
        // must all be as they were.
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        EXPECT_EQ(readFile(dir.file("plan.lst")), plan) << c.output;
        EXPECT_EQ(readFile(dir.file("locked.txt")), "keep");
        EXPECT_EQ(EntryCount(dir.file("folder")), 0u);
        // plan, link, folder, locked file and the two captured streams
        EXPECT_EQ(EntryCount(dir.path()), 6u) << c.output;
    }
}

TEST(CliTest, WritesADeviceAsNamed) {
    TempDir dir;
    WritePlan(dir, "1|1|0|1|0|0|0|0|,");
    // A name with no dot usually gains the format's extension, but the tool writes /dev/null as it
    // stands.
    const Result result = RunCli(dir, "generate plan.lst -o /dev/null");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(std::filesystem::exists("/dev/null.txt"));
}

TEST(CliTest, FailedWriteKeepsThePreviousScheduleAndSaysWhy) {
    TempDir dir;
    // Kitzur from its first seif, one a day: far more than the 4 KiB the file may grow to.
    WritePlan(dir, "1|1|0|1|0|0|0|0|,", "1/1/2006|08:00|00:30|קיצור שו\"ע|1|1|1||||||||1234567");
    writeFile(dir.file("schedule.txt"), "previous");
    const Result result =
        RunCli(dir, "generate plan.lst -o schedule", "trap '' XFSZ && ulimit -f 4");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "darvona-cli: schedule.txt: cannot write the file: File too large\n");
    EXPECT_EQ(readFile(dir.file("schedule.txt")), "previous");
    // Only the four named entries remain, so the failed write left no other file beside the
    // schedule.
    EXPECT_EQ(EntryCount(dir.path()), 4u); // the plan, the schedule, the two captured streams
}

TEST(CliTest, APlanThatProducesNothingSaysSo) {
    TempDir dir;
    // Torah by aliyot has no calculator: the entry is kept but adds nothing.
    WritePlan(dir, "1|1|0|1|0|0|0|0|,", "1/1/2006|08:00|00:30|תורה|1|1|1|5|1|1|3||||1234567");
    const Result result = RunCli(dir, "generate plan.lst -o out");
    // Producing nothing is not an error: the status is 0, a note goes to standard error, and the
    // output file reads as empty.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "darvona-cli: plan.lst: note: the plan produced no schedule lines\n");
    EXPECT_EQ(readFile(dir.file("out.txt")), "");
}

// The user hears of what was read or written other than asked, on standard error, and the
// schedule is still written: a value of a later version read as the default, an entry cut short
// at the last day a schedule holds.
TEST(CliTest, NotesGoToStandardErrorBesideTheSchedule) {
    struct Case {
        std::string entry;
        const char* args;
        const char* note;
    };
    // The first two cases share an entry, so the same note comes from both the generate and the
    // plan commands. The third case starts in the last month a schedule holds.
    const Case cases[] = {
        {"1/1/2006|08:00|00:30|תלמוד בבלי|1|1|1|0|9|1|||||1234567", "generate plan.lst -o out",
         "darvona-cli: plan.lst: line 2: note: entry 1 (תלמוד בבלי): field 9 (option) is 9, which "
         "this version does not know; it is read as 1\n"},
        {"1/1/2006|08:00|00:30|תלמוד בבלי|1|1|1|0|9|1|||||1234567",
         "plan plan.lst --entry 1 --until 1/1/2007",
         "darvona-cli: plan.lst: line 2: note: entry 1 (תלמוד בבלי): field 9 (option) is 9, which "
         "this version does not know; it is read as 1\n"},
        {"1/12/9999|08:00|00:30|תלמוד בבלי|1|1|1|0|1|1|||||1234567", "generate plan.lst -o out",
         "darvona-cli: plan.lst: note: entry 1 (תלמוד בבלי) is cut short: a schedule ends on "
         "31/12/9999, and the entry's later study days are left out\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WritePlan(dir, "1|1|0|1|0|0|0|0|,", c.entry);
        const Result result = RunCli(dir, c.args);
        EXPECT_EQ(result.status, 0) << c.args;
        EXPECT_EQ(result.err, c.note) << c.args;
    }
    TempDir dir;
    WritePlan(dir, "1|1|0|1|0|0|0|0|,", cases[2].entry);
    RunCli(dir, "generate plan.lst -o out");
    const std::string text = readFile(dir.file("out.txt"));
    // 31 lines, one for each study day from 1 to 31 December 9999, the days kept before the cut.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 31);
}

TEST(CliTest, AMalformedSourceDateEpochIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    WritePlan(dir, "2|1|0|1|0|0|0|0|,");
    writeFile(dir.file("out.ics"), "previous");
    // 1e9 would parse as a floating-point number, but only whole seconds are accepted. The refusal
    // comes before out.ics, the file format 2 writes, is touched.
    const Result result = RunCli(dir, "generate plan.lst -o out", "export SOURCE_DATE_EPOCH=1e9");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "darvona-cli: SOURCE_DATE_EPOCH is \"1e9\"; it must be a whole number "
                          "of seconds since 1970, from 0 to 253402300799 (the end of 9999)\n");
    EXPECT_EQ(readFile(dir.file("out.ics")), "previous");
}

TEST(CliTest, PlanPrintsTheAmountThatFinishesTheEntry) {
    struct Case {
        const char* args;
        const char* amount;
    };
    // Eight seifim from Sunday 1 January 2006, every day.
    // The amount, then the entry's last study day at that amount.
    const Case cases[] = {
        {"--until 1/1/2006", "8\n01/01/2006\n"},
        {"--until 02/01/2006", "4\n02/01/2006\n"},
        // Three days: two a day leaves one day's worth over, a third of the period.
        {"--until 3/1/2006", "3\n03/01/2006\n"},
        {"--until 3/1/2006 --percent 40", "2\n04/01/2006\n"},
        {"--until 3/1/2006 --days 1", "2\n04/01/2006\n"},
        {"--days 0 --until 3/1/2006", "3\n03/01/2006\n"},
    };
    TempDir dir;
    WritePlan(dir, "1|1|0|1|0|0|0|0|,");
    // Eight seifim over one day give 8 a day and over two days give 4. Over three days they give
    // 3, since 3 × 3 = 9 covers 8.
    for (const Case& c : cases) {
        // With three days, 2 a day needs a fourth day. --percent 40 and --days 1 each accept that
        // day over, so 2 is printed with 4 January as the last day, while --days 0 keeps 3.
        const Result result = RunCli(dir, std::string("plan plan.lst --entry 1 ") + c.args);
        EXPECT_EQ(result.status, 0) << c.args << result.err;
        EXPECT_EQ(result.out, c.amount) << c.args;
        EXPECT_EQ(result.err, "") << c.args;
    }
    // Fewer seifim than days: one a day, and a note that the entry ends early.
    const Result early = RunCli(dir, "plan plan.lst --entry 1 --until 20/1/2006");
    EXPECT_EQ(early.status, 0);
    // Eight units over twenty days is less than one a day, so one a day is used and the entry's
    // last study day is 8 January.
    EXPECT_EQ(early.out, "1\n08/01/2006\n");
    EXPECT_EQ(early.err,
              "darvona-cli: plan.lst: entry 1 has 8 units for 20 study days; at one a day it "
              "finishes before 20/1/2006\n");
}

// An entry that follows another is planned from the day after that one's last study day (the
// first ends on 2 January at four a day), not from its own start date, here months later.
TEST(CliTest, PlanStartsAFollowerWhereTheEntryBeforeEnds) {
    TempDir dir;
    // Both entries end with the same value: the first in field 18 and the second in field 21,
    // which makes the second follow the first.
    WritePlan(dir, "1|1|0|1|0|0|0|0|,",
              kEntry + "|||00000000000000aa\r\n" +
                  "1/6/2006|09:00|00:30|קיצור שו\"ע|221|1|1||||||||1234567||||||00000000000000aa");
    // The follower starts on 3 January, the day after the first entry ends, so two days to 4
    // January give 4 a day for its eight seifim.
    const Result result = RunCli(dir, "plan plan.lst --entry 2 --until 4/1/2006");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "4\n04/01/2006\n");
    const Result early = RunCli(dir, "plan plan.lst --entry 2 --until 2/1/2006");
    EXPECT_EQ(early.status, 1);
    EXPECT_EQ(early.err, "darvona-cli: plan.lst: entry 2: the end date 2/1/2006 is before the "
                         "start date 03/01/2006\n");
}

// Sefer HaChinuch's בא, 20 mitzvot from Friday 15 April 2022 (the eve of Pesach), keeping the
// festival days free: outside the Land of Israel the 16th and 17th are festival days.
TEST(CliTest, PlanCountsTheDaysKeptFreeAndTellsTheLastDay) {
    const std::string bo = "15/4/2022|08:00|00:30|ספר החינוך|4|1|1|0|2||||||1234567|100";
    TempDir dir;
    WritePlan(dir, "1|1|0|1|0|0|0|0|,||1|0", bo);
    // --days 0 allows no day over, so the twenty mitzvot must fit the five study days listed
    // below: 20 / 5 = 4.
    const Result result = RunCli(dir, "plan plan.lst --entry 1 --until 21/4/2022 --days 0");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "4\n21/04/2022\n"); // 15, 18, 19, 20 and 21 April
}

TEST(CliTest, PlanRefusalsAreOneLineErrors) {
    struct Case {
        std::string entry;
        const char* args;
        const char* message;
    };
    const std::string torah = "1/1/2006|08:00|00:30|תורה|1|1|1|1|1|1|1||||1234567";
    const std::string aliyot = "1/1/2006|08:00|00:30|תורה|1|1|1|5|1|1|3||||1234567";
    // The cases cover an entry number past the plan's single entry, an end date before the start,
    // an impossible date, and a Torah entry that would need more than 99 units in one day. They
    // also cover entries that schedule nothing or that follow the weekly portion, and so have no
    // amount.
    const Case cases[] = {
        {kEntry, "--entry 2 --until 1/1/2006", "plan.lst: entry 2: the plan has 1 entries"},
        {kEntry, "--entry 1 --until 31/12/2005",
         "plan.lst: entry 1: the end date 31/12/2005 is before the start date 01/01/2006"},
        {kEntry, "--entry 1 --until 31/2/2006",
         "entry 1: the end date \"31/2/2006\" is not a date"},
        {torah, "--entry 1 --until 1/1/2006", "takes more than 99 units a day"},
        {aliyot, "--entry 1 --until 1/1/2007", "schedules nothing, so it has nothing to plan"},
        {"1/1/2006|08:00|00:30|תורה|1|1|1|5|4|1|1||||1234567", "--entry 1 --until 1/1/2007",
         "follows the week's Torah portion, so it has no amount to plan"},
        {"1/1/2006|08:00|00:30|קיצור שו\"ע|222|1|4||||||||1234567", "--entry 1 --until 1/1/2007",
         "entry 1 (קיצור שו\"ע): field 5 (start siman) is 222"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WritePlan(dir, "1|1|0|1|0|0|0|0|,", c.entry);
        const Result result = RunCli(dir, std::string("plan plan.lst ") + c.args);
        EXPECT_EQ(result.status, 1) << c.args;
        EXPECT_EQ(result.out, "") << c.args;
        EXPECT_EQ(result.err.rfind("darvona-cli: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // Usage errors, with status 2 and the plan usage: a missing --entry, --until or plan file, an
    // entry of 0 or one that is not a number, --percent with --days, --percent 100, and --entry
    // given twice.
    for (const char* args :
         {"plan plan.lst", "plan plan.lst --entry 1", "plan --entry 1 --until 1/1/2006",
          "plan plan.lst --entry 0 --until 1/1/2006", "plan plan.lst --entry x --until 1/1/2006",
          "plan plan.lst --entry 1 --until 1/1/2006 --percent 5 --days 5",
          "plan plan.lst --entry 1 --until 1/1/2006 --percent 100",
          "plan plan.lst --entry 1 --entry 2 --until 1/1/2006"}) {
        TempDir dir;
        const Result result = RunCli(dir, args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_NE(result.err.find("darvona-cli plan PLAN.lst --entry N"), std::string::npos)
            << args;
    }
}

// Joining makes the plan when there is none, adds one entry for each book left, each following
// the one before by its identity, and the plan then generates what the cycle studies.
TEST(CliJoinTest, AddsTheCyclesEntriesAndThePlanGenerates) {
    TempDir dir;
    // No plan.lst exists yet, so joining creates it and says so in a note on standard error.
    const auto joined = RunCli(dir, "join plan.lst nach-yomi --from 10/2/2025 --time 21:00");
    ASSERT_EQ(joined.status, 0) << joined.err;
    EXPECT_EQ(joined.out, "entry 1: 10/02/2025 נביאים: זכריה י\"ג\n"
                          "entry 2: 15/02/2025 כתובים: תהילים א'\n");
    EXPECT_EQ(joined.err, "darvona-cli: plan.lst: note: a new plan\n");
    // The two entries are linked as in a followed plan: the first holds an identity in field 18
    // and the second names it in field 21.
    EXPECT_EQ(Windows1255ToUtf8(readFile(dir.file("plan.lst"))),
              "1|1|0|1|0|0|0|0|,\r\n"
              "10/02/2025|21:00|00:30|נביאים|20|13|1|1|1||2||||1234567|||e9fad2a2a848a580\r\n"
              "15/02/2025|21:00|00:30|כתובים|1|1|1|1|1||2||||1234567||||||e9fad2a2a848a580\r\n");
    const auto schedule = RunCli(dir, "generate plan.lst -o -");
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    // generate reads the joined plan like any other, and its first line falls on the join date.
    EXPECT_EQ(schedule.out.rfind("ב,10/2/2025,זכריה י\"ג,\r\n", 0), 0u) << schedule.out;

    // A plan that exists keeps its options and entries; the new ones follow them.
    WritePlan(dir, "0|1|0|1|0|0|1|0|;", kEntry);
    const auto daf =
        RunCli(dir, "join plan.lst daf-yomi --duration 01:00 --from 7/6/2027 --time 06:15");
    ASSERT_EQ(daf.status, 0) << daf.err;
    EXPECT_EQ(daf.out, "entry 2: 07/06/2027 תלמוד בבלי: נדה ע\"ג\n");
    EXPECT_EQ(daf.err, "");
    // The joined entry is appended last; the options line and the earlier entry are kept byte for
    // byte.
    EXPECT_EQ(Windows1255ToUtf8(readFile(dir.file("plan.lst"))),
              "0|1|0|1|0|0|1|0|;\r\n" + kEntry +
                  "\r\n07/06/2027|06:15|01:00|תלמוד בבלי|37|72|1|0|3|1|||||1234567\r\n");
    // Without --from the cycle is joined today.
    EXPECT_EQ(RunCli(dir, "join plan.lst perek-yomi").status, 0);
}

// --continue adds the next cycle's books: Nach Yomi's next cycle follows on the day after, so
// its Nevi'im follow the Ketuvim; 929's next cycle starts on a Sunday, and keeps that date.
TEST(CliJoinTest, ContinueAddsTheNextCycle) {
    TempDir dir;
    // --continue appends the following cycle's books after the current ones, giving four entries
    // from two books.
    const auto nach = RunCli(dir, "join plan.lst nach-yomi --from 10/2/2025 --continue");
    ASSERT_EQ(nach.status, 0) << nach.err;
    EXPECT_EQ(nach.out, "entry 1: 10/02/2025 נביאים: זכריה י\"ג\n"
                        "entry 2: 15/02/2025 כתובים: תהילים א'\n"
                        "entry 3: 12/02/2026 נביאים: יהושע א'\n"
                        "entry 4: 27/02/2027 כתובים: תהילים א'\n");
    const std::string plan = Windows1255ToUtf8(readFile(dir.file("plan.lst")));
    // The next cycle's Nevi'im follow the Ketuvim before them (field 21).
    EXPECT_NE(plan.find("\r\n15/02/2025|07:00|00:30|כתובים|1|1|1|1|1||2||||1234567|||"
                        "a2ca76be0a315847|||e9fad2a2a848a580\r\n12/02/2026|07:00|00:30|נביאים|"
                        "1|1|1|1|1||2||||1234567|||b9cc4f2e4dc577c4|||a2ca76be0a315847\r\n"),
              std::string::npos)
        << plan;

    TempDir other;
    const auto tanach = RunCli(other, "join plan.lst 929 --continue --from 1/2/2022");
    ASSERT_EQ(tanach.status, 0) << tanach.err;
    EXPECT_EQ(tanach.out, "entry 1: 01/02/2022 כתובים: דברי הימים ב  ל\"ה\n"
                          "entry 2: 06/02/2022 תורה: בראשית א'\n"
                          "entry 3: 25/10/2022 נביאים: יהושע א'\n"
                          "entry 4: 09/04/2024 כתובים: תהילים א'\n");
    const std::string tanachPlan = Windows1255ToUtf8(readFile(other.file("plan.lst")));
    // Its identity stored, since the next book follows it, and no link of its own.
    EXPECT_NE(tanachPlan.find("\r\n06/02/2022|07:00|00:30|תורה|1|1|1|1|1|1|2||||1234500|||"
                              "d73d383b24666ba8\r\n"),
              std::string::npos)
        << tanachPlan;
}

TEST(CliJoinTest, RefusalsLeaveThePlanAsItWas) {
    struct Case {
        const char* args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"join plan.lst daf-yom", 1,
         "darvona-cli: there is no cycle \"daf-yom\"; the cycles are daf-yomi, amud-yomi, "
         "daf-weekly, mishna-yomit, perek-yomi, nach-yomi, 929\n"},
        {"join plan.lst 929 --from 31/2/2025", 1,
         "darvona-cli: the date \"31/2/2025\" is not a date (day/month/year)\n"},
        {"join plan.lst 929 --time 7", 1, "darvona-cli: the time \"7\" is not a time (HH:MM)\n"},
        {"join plan.lst 929 --duration 1:75", 1,
         "darvona-cli: the duration \"1:75\" is not a time (HH:MM)\n"},
        {"join plan.lst", 2, "usage: "},
        {"join plan.lst 929 extra", 2, "usage: "},
        {"join plan.lst 929 --time 07:00 --time 08:00", 2, "usage: "},
        {"join plan.lst 929 --from", 2, "usage: "},
        {"join plan.lst 929 --continue --continue", 2, "usage: "},
    };
    // Each case first writes the same valid plan, so a refusal must leave its bytes unchanged. Bad
    // values give status 1 and malformed commands give 2, with nothing on standard output.
    for (const Case& c : cases) {
        TempDir dir;
        WritePlan(dir, "1|1|0|1|0|0|0|0|,");
        const std::string plan = readFile(dir.file("plan.lst"));
        const auto result = RunCli(dir, c.args);
        EXPECT_EQ(result.status, c.status) << c.args;
        EXPECT_EQ(result.out, "") << c.args;
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        EXPECT_EQ(readFile(dir.file("plan.lst")), plan) << c.args;
    }
}

} // namespace
} // namespace darvona
