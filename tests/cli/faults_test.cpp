#include "CliRun.h"
#include "text/Windows1255.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace darvona {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::RunScript;
using test::TempDir;
using test::writeFile;

const std::string kOptions = "1|1|0|1|0|0|0|0|,";
// Kitzur from siman 221 (eight seifim), four a day.
const std::string kEntry = "1/1/2006|08:00|00:30|קיצור שו\"ע|221|1|4||||||||1234567";

void WritePlan(const TempDir& dir, int entries = 1) {
    std::string text = kOptions + "\r\n";
    for (int k = 0; k < entries; ++k)
        text += kEntry + "\r\n";
    writeFile(dir.file("plan.lst"), Utf8ToWindows1255(text));
}

std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

bool HaveStrace() {
    return std::system("strace -V > /dev/null 2>&1") == 0;
}

// A read of the plan that fails, as on a failing disk, is an error, whether it is the first
// read or one in the middle of the file: nothing is written and the old schedule stays.
TEST(CliFaults, AFailedReadOfThePlanIsAnErrorNotItsEnd) {
    if (!HaveStrace())
        GTEST_SKIP() << "strace is not installed (scripts/install-deps.sh installs it)";
    TempDir dir;
    WritePlan(dir, 2000); // some 110 KB: more than one read
    ASSERT_GT(fs::file_size(dir.file("plan.lst")), 100'000u);
    writeFile(dir.file("schedule.txt"), "previous");
    for (const char* when : {"1", "2"}) {
        // The leak checker of a sanitizer build cannot run under strace.
        const test::CliResult result = RunScript(
            dir, "ASAN_OPTIONS=detect_leaks=0 strace -o /dev/null -P \"$PWD/plan.lst\" -e "
                 "trace=read -e inject=read:error=EIO:when=" +
                     std::string(when) + " $CLI generate plan.lst -o schedule");
        EXPECT_EQ(result.status, 1) << "read " << when;
        EXPECT_EQ(result.err, "darvona-cli: plan.lst: cannot read the file: Input/output error\n")
            << "read " << when;
        EXPECT_EQ(readFile(dir.file("schedule.txt")), "previous");
    }
}

// SIGXFSZ ends the process at the file-size limit; the temporary file goes with it.
TEST(CliFaults, TheFileSizeLimitLeavesNoTemporaryFile) {
    TempDir dir;
    writeFile(dir.file("plan.lst"),
              Utf8ToWindows1255(kOptions + "\r\n" +
                                "1/1/2006|08:00|00:30|קיצור שו\"ע|1|1|1||||||||1234567\r\n"));
    writeFile(dir.file("schedule.txt"), "previous");
    const test::CliResult result =
        RunScript(dir, "ulimit -f 4; $CLI generate plan.lst -o schedule");
    EXPECT_EQ(result.status, 128 + SIGXFSZ);
    EXPECT_EQ(readFile(dir.file("schedule.txt")), "previous");
    EXPECT_EQ(EntryCount(dir.path()), 4u); // the plan, the schedule, the two captured streams
}

// A plan past the bound, or a device that never ends, is refused after reading the bound.
TEST(CliFaults, APlanLargerThanTheBoundIsRefused) {
    TempDir dir;
    const test::CliResult result = RunScript(dir, "$CLI generate /dev/zero -o out");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "darvona-cli: /dev/zero: the file is larger than 32 MiB, far more than "
                          "any definitions file (100,000 entries take about 10 MB)\n");
    EXPECT_FALSE(fs::exists(dir.file("out.txt")));
}

#if !defined(__SANITIZE_ADDRESS__)
// Memory that runs out while the plan is read is reported with the plan's name. (A sanitizer
// build reserves more address space than the limit allows, so it is left out there.)
TEST(CliFaults, RunningOutOfMemoryNamesThePlan) {
    TempDir dir;
    WritePlan(dir, 150'000); // 8.4 MB, within the bound, and more than the limit lets load
    const test::CliResult result = RunScript(dir, "ulimit -v 30000; $CLI generate plan.lst -o -");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "darvona-cli: plan.lst: There is not enough memory to complete the operation.\n");
}
#endif

// A schedule the user may write, in a folder the user may not, is written in place, and the
// user is told; a new file cannot be made there at all.
TEST(CliFaults, AScheduleInALockedFolderIsWrittenInPlace) {
    TempDir dir;
    WritePlan(dir);
    fs::create_directory(dir.file("locked"));
    writeFile(dir.file("locked") / "schedule.txt", "previous");
    fs::permissions(dir.file("locked") / "schedule.txt", fs::perms(0666));
    fs::permissions(dir.file("locked"), fs::perms(0555));
    // The superuser may write any folder, so the tool runs as an ordinary user then.
    const std::string user =
        geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const test::CliResult written =
        RunScript(dir, user + "$CLI generate plan.lst -o locked/schedule");
    const test::CliResult created = RunScript(dir, user + "$CLI generate plan.lst -o locked/new");
    const std::string schedule = RunScript(dir, "$CLI generate plan.lst -o -").out;
    fs::permissions(dir.file("locked"), fs::perms(0755));

    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.err, "darvona-cli: locked/schedule.txt: note: the folder does not allow a "
                           "new file, so the schedule was written into the existing file in "
                           "place, not replaced as a whole\n");
    EXPECT_EQ(readFile(dir.file("locked") / "schedule.txt"), schedule);
    EXPECT_EQ(created.status, 1);
    EXPECT_EQ(created.err,
              "darvona-cli: locked/new.txt: cannot create the file: Permission denied\n");
    EXPECT_EQ(EntryCount(dir.file("locked")), 1u);
}

} // namespace
} // namespace darvona
