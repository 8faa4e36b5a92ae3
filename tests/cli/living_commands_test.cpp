// today, done and replan as a learner runs them.
#include "CliRun.h"
#include "text/Windows1255.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace darvona {
namespace {

using test::readFile;
using test::RunCli;
using test::TempDir;
using test::writeFile;
using Result = test::CliResult;

const std::string kOptions = "0|1|0|1|0|0|1|0|,\r\n";
// Kitzur from siman 1, two seifim a day at 20:00, and Mishnayot Berachot, two a day at 07:00,
// both every day from Sunday 3 January 2027.
const std::string kKitzur = "3/1/2027|20:00|01:00|קיצור שו\"ע|1|1|2||||||||1234567";
const std::string kMishna = "3/1/2027|07:00|00:45|משניות|1|1,1,0|2|1|2||||||1234567";

// Writes the options line and then Kitzur and Mishnayot, in that order, so they are entries 1 and
// 2. The text is converted from UTF-8 to Windows-1255 and every line ends in CRLF.
void WritePlan(const TempDir& dir) {
    writeFile(dir.file("plan.lst"),
              Utf8ToWindows1255(kOptions + kKitzur + "\r\n" + kMishna + "\r\n"));
}

// today prints its lines by start time, not by entry order, so the 07:00 Mishnayot line comes
// before the 20:00 Kitzur line.
TEST(LivingCommands, TodayInTextAndJson) {
    TempDir dir;
    WritePlan(dir);
    const Result text = RunCli(dir, "today plan.lst --date 4.1.2027");
    EXPECT_EQ(text.status, 0) << text.err;
    // 4 January is the second day at two a day. Both entries therefore show units 3-4: Kitzur
    // siman 1, seifim 3-4, and Berachot chapter 1, mishnayot 3-4.
    EXPECT_EQ(text.out, "07:00\tמשנה: ברכות א';ג'-ד'\n20:00\tקיצוש\"ע: א',ג'-ד'\n");

    const Result marked = RunCli(dir, "done plan.lst --entry 1 --through 4/1/2027");
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, "entry 1: learned through 04/01/2027\n");
    const Result json = RunCli(dir, "today plan.lst --date 8/1/2027 --json");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json answer = nlohmann::json::parse(json.out);
    EXPECT_EQ(answer["date"], "2027-01-08");
    // Index 1 is Kitzur because the lines are ordered by start time.
    ASSERT_EQ(answer["lines"].size(), 2u);
    const nlohmann::json& kitzur = answer["lines"][1];
    EXPECT_EQ(kitzur["entry"], 1);
    EXPECT_EQ(kitzur["start"], "20:00");
    EXPECT_EQ(kitzur["duration"], 60);
    EXPECT_EQ(kitzur["kind"], "study");
    // Entry 1 was marked only through 4 January, so 8 January is not learned.
    EXPECT_EQ(kitzur["learned"], false);
    EXPECT_EQ(kitzur["id"].get<std::string>().size(), 16u);
    // Entry 1 is behind on 5, 6 and 7 January, the three study days before 8 January. Only entry 1
    // is expected here, and entry 2 was never marked.
    ASSERT_EQ(answer["behind"].size(), 1u);
    EXPECT_EQ(answer["behind"][0]["entry"], 1);
    EXPECT_EQ(answer["behind"][0]["study_days"], 3);
    EXPECT_EQ(answer["behind"][0]["since"], "2027-01-05");
    // The same id joins a behind item to its line in the day's list.
    EXPECT_EQ(answer["behind"][0]["id"], kitzur["id"]);
}

TEST(LivingCommands, ReplanContinuesFromTheFirstUnitNotLearned) {
    TempDir dir;
    WritePlan(dir);
    ASSERT_EQ(RunCli(dir, "done plan.lst --entry 1 --through 4/1/2027").status, 0);
    const Result replanned = RunCli(dir, "replan plan.lst --entry 1 --from 10/1/2027 --keep-pace");
    ASSERT_EQ(replanned.status, 0) << replanned.err;
    EXPECT_EQ(replanned.out.substr(0, 2), "2\n");
    const std::string plan = Windows1255ToUtf8(readFile(dir.file("plan.lst")));
    // The entry stops after what was learned; its continuation starts at siman 1 seif 5.
    EXPECT_NE(plan.find(kKitzur + "|||"), std::string::npos) << plan;
    EXPECT_NE(plan.find("|04/01/2027|04/01/2027\r\n10/01/2027|20:00|01:00|קיצור שו\"ע|1|5|2|"),
              std::string::npos)
        << plan;
    // Keeping pace gives Kitzur seifim 5-6 on 10 January. Mishnayot is untouched and shows its
    // eighth day.
    EXPECT_EQ(RunCli(dir, "today plan.lst --date 10/1/2027").out,
              "07:00\tמשנה: ברכות ג';ב'-ג'\n20:00\tקיצוש\"ע: א',ה'-ו'\n");
    // Kitzur has no line on 7 January: the old entry ends on 4 January and the continuation starts
    // on 10 January.
    EXPECT_EQ(RunCli(dir, "today plan.lst --date 7/1/2027").out, "07:00\tמשנה: ברכות ב';ד'-ה'\n");
}

// Every refusal is one line naming the plan, and the plan stays byte for byte as it was.
TEST(LivingCommands, ARefusedChangeLeavesThePlanAsItWas) {
    struct Case {
        const char* args;
        const char* message;
        bool markedFirst; // entry 1 learned through 3 January
    };
    const Case cases[] = {
        {"done plan.lst --entry 3", "there is no entry 3: the plan has 2 entries", false},
        {"done plan.lst --entry 1 --through 2/1/2027", "entry 1: 02/01/2027 is before its start",
         false},
        {"done plan.lst --entry 1 --through 31/2/2027", "\"31/2/2027\" is not a date", false},
        {"replan plan.lst --entry 1 --from 1/1/2027 --keep-pace",
         "entry 1: cannot be re-planned from 01/01/2027", true},
        {"replan plan.lst --entry 2 --from 10/1/2027 --until 9/1/2027",
         "the end date 09/01/2027 is before the start date 10/01/2027", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WritePlan(dir);
        // The replan case needs entry 1 already marked as learned before the refused command runs.
        if (c.markedFirst) {
            ASSERT_EQ(RunCli(dir, "done plan.lst --entry 1 --through 3/1/2027").status, 0);
        }
        // This byte snapshot is how the test checks that a refused command wrote nothing.
        const std::string before = readFile(dir.file("plan.lst"));
        const Result result = RunCli(dir, c.args);
        EXPECT_EQ(result.status, 1) << c.args;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("plan.lst"), std::string::npos) << result.err;
        // Exactly one newline means the refusal is a single line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(readFile(dir.file("plan.lst")), before) << c.args;
    }
    // These argument errors run in an empty folder. They expect status 2, unlike the status 1 of
    // the refusals above.
    for (const char* args :
         {"today", "today plan.lst --date", "done plan.lst",
          "done plan.lst --entry 1 --clear "
          "--through 1/1/2027",
          "replan plan.lst --entry 1", "replan plan.lst --entry 1 --keep-pace --until 1/1/2027",
          "replan plan.lst --entry 1 --keep-pace --percent 5",
          "replan plan.lst --entry 1 --until 1/1/2027 --percent 5 --days 5"}) {
        TempDir dir;
        EXPECT_EQ(RunCli(dir, args).status, 2) << args;
    }
}

} // namespace
} // namespace darvona
