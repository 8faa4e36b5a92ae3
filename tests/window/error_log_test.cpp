/*
 * Tests the error log. ErrorLogLine builds one pipe-separated record from the program version,
 * form, procedure, error number, description, a day-month-year date and an hour:minute time.
 * LogError appends such records to a file and returns false, rather than throwing, when it cannot
 * write.
 */
#include "format/ProgramVersion.h"
#include "window/ErrorLog.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

using namespace std::chrono;

// Builds a local time from calendar fields; At(2026, 3, 7, 9, 5) appears in a line as 07-03-2026
// and 09:05.
local_seconds At(int y, unsigned m, unsigned d, int hh, int mm) {
    return local_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm};
}

TEST(ErrorLog, LineHoldsTheSevenFieldsWithPaddedDateAndTime) {
    EXPECT_EQ(ErrorLogLine("FrmMain", "Load-Cal MB", 13, "Type mismatch", At(2026, 3, 7, 9, 5)),
              std::string(ProgramVersion()) +
                  "|FrmMain|Load-Cal MB|13|Type mismatch|07-03-2026|09:05");
}

TEST(ErrorLog, LineBreaksInADescriptionKeepTheEntryOnOneLine) {
    // The CR LF pair comes out as two spaces, so each record stays on one line.
    const std::string line =
        ErrorLogLine("FrmMain", "Load-", 1, "first\r\nsecond", At(2026, 1, 1, 23, 59));
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(line.find("first  second|01-01-2026|23:59"), std::string::npos);
}

TEST(ErrorLog, AppendsInTheHebrewCodePageWithCrLfAndKeepsEarlierLines) {
    test::TempDir dir;
    const auto file = dir.file("Darvona.Err");
    ASSERT_TRUE(LogError(file, "FrmMain", "Load-Cal Tora", 5, "שגיאה", At(2026, 12, 31, 0, 0)));
    ASSERT_TRUE(LogError(file, "FrmMain", "Load-Cal KSHA", 6, "€ sign", At(2026, 12, 31, 0, 1)));

    const std::string v(ProgramVersion());
    // The expected bytes are the Hebrew code page's single-byte codes, each record ends in CR LF,
    // and the second call appends after the first.
    EXPECT_EQ(test::readFile(file),
              v + "|FrmMain|Load-Cal Tora|5|\xF9\xE2\xE9\xE0\xE4|31-12-2026|00:00\r\n" + v +
                  "|FrmMain|Load-Cal KSHA|6|\x80 sign|31-12-2026|00:01\r\n");
}

TEST(ErrorLog, CharactersOutsideTheCodePageAreNamedByCodePoint) {
    test::TempDir dir;
    const auto file = dir.file("Darvona.Err");
    ASSERT_TRUE(LogError(file, "FrmMain", "Load-", 7, "日本 ok", At(2026, 1, 2, 3, 4)));
    // A character the code page lacks is written as <U+hex>.
    EXPECT_NE(test::readFile(file).find("|<U+65E5><U+672C> ok|"), std::string::npos);
}

TEST(ErrorLog, UnwritableLogIsReportedNotThrown) {
    test::TempDir dir;
    // The parent folder missing is never created, so opening the log fails.
    EXPECT_FALSE(LogError(dir.file("missing") / "Darvona.Err", "FrmMain", "Load-", 1, "x",
                          At(2026, 1, 1, 0, 0)));
}

} // namespace
} // namespace darvona
