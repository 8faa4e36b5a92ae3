#include "CliRun.h"
#include "text/Windows1255.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace darvona {
namespace {

using test::readFile;
using test::RunScript;
using test::TempDir;
using test::writeFile;

// Kitzur from siman 221 (eight seifim), four a day: two lines.
void WritePlan(const TempDir& dir) {
    writeFile(dir.file("plan.lst"),
              Utf8ToWindows1255("1|1|0|1|0|0|0|0|,\r\n"
                                "1/1/2006|08:00|00:30|קיצור שו\"ע|221|1|4||||||||1234567\r\n"));
}

// The names of the process's own streams are written as those streams: never a file beside
// them with an extension, and into a pipe too.
TEST(CliOutputStreams, StreamNamesAreWrittenAsTheirStreams) {
    struct Case {
        const char* script;
        const char* received; // the file the stream was sent to
    };
    const Case cases[] = {
        {"$CLI generate plan.lst -o /dev/stdout", "stdout.txt"},
        {"$CLI generate plan.lst -o /dev/stderr", "stderr.txt"},
        {"$CLI generate plan.lst -o /dev/fd/3 3> fd3.txt", "fd3.txt"},
        {"$CLI generate plan.lst -o /proc/self/fd/3 3> fd3.txt", "fd3.txt"},
        {"$CLI generate plan.lst -o /dev/stdout | cat > piped.txt", "piped.txt"},
    };
    TempDir dir;
    WritePlan(dir);
    const std::string schedule = RunScript(dir, "$CLI generate plan.lst -o -").out;
    ASSERT_EQ(schedule.rfind("א,1/1/2006,", 0), 0u) << schedule;
    for (const Case& c : cases) {
        std::filesystem::remove(dir.file(c.received));
        const test::CliResult result = RunScript(dir, c.script);
        EXPECT_EQ(result.status, 0) << c.script << ": " << result.err;
        EXPECT_EQ(readFile(dir.file(c.received)), schedule) << c.script;
        for (const char* device : {"/dev/stdout.txt", "/dev/stderr.txt", "/dev/fd/3.txt"}) {
            EXPECT_FALSE(std::filesystem::exists(device)) << c.script;
            std::filesystem::remove(device); // left by a faulty build run by the superuser
        }
    }
}

TEST(CliOutputStreams, AStreamThatCannotTakeTheScheduleIsAnError) {
    TempDir dir;
    WritePlan(dir);
    const std::string plan = readFile(dir.file("plan.lst"));
    const test::CliResult closed = RunScript(dir, "$CLI generate plan.lst -o /dev/fd/9");
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "darvona-cli: /dev/fd/9: cannot write the file: Bad file descriptor\n");
    // A descriptor open on the plan itself is the plan.
    const test::CliResult plan3 = RunScript(dir, "$CLI generate plan.lst -o /dev/fd/3 3>>plan.lst");
    EXPECT_EQ(plan3.status, 1);
    EXPECT_EQ(plan3.err.rfind("darvona-cli: /dev/fd/3: this is the definitions file being read", 0),
              0u)
        << plan3.err;
    EXPECT_EQ(readFile(dir.file("plan.lst")), plan);
}

// An answer that never reached standard output is a failure, with the reason of the write that
// failed: a full device, a closed stream, a reader that went away.
TEST(CliOutputStreams, ALostAnswerIsAFailureWithItsReason) {
    struct Case {
        const char* script;
        const char* reason;
    };
    const char* full = "No space left on device";
    const Case cases[] = {
        {"$CLI --version > /dev/full", full},
        {"$CLI --help > /dev/full", full},
        {"$CLI plan plan.lst --entry 1 --until 1/1/2006 > /dev/full", full},
        {"$CLI generate plan.lst -o - > /dev/full", full},
        {"$CLI generate plan.lst -o - >&-", "Bad file descriptor"},
        {"$CLI --version >&-", "Bad file descriptor"},
        // Far more than a pipe holds, to a reader that reads nothing, with SIGPIPE ignored; the
        // status is the tool's, not the pipeline's.
        {"trap '' PIPE; { $CLI generate " DARVONA_SOURCE_DIR "/bench/plans/whole-library.lst -o -; "
         "echo $? > status.txt; } | true; exit $(cat status.txt)",
         "Broken pipe"},
    };
    TempDir dir;
    WritePlan(dir);
    for (const Case& c : cases) {
        const test::CliResult result = RunScript(dir, c.script);
        EXPECT_EQ(result.status, 1) << c.script;
        EXPECT_EQ(result.err, "darvona-cli: standard output: cannot write the file: " +
                                  std::string(c.reason) + "\n")
            << c.script;
    }
}

} // namespace
} // namespace darvona
