/*
 * Tests `LoadSequence`. It runs a load callback that names each step as it goes. When the callback
 * throws, it either writes one line to the error log and returns false, or, with the developer
 * switch, lets the exception through and writes no log.
 */
#include "window/LoadSequence.h"

#include "TempDir.h"
#include "format/ProgramVersion.h"
#include "window/ErrorLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <system_error>

namespace darvona {
namespace {

TEST(LoadSequence, AFailureIsLoggedWithItsStepAndEndsTheLoading) {
    test::TempDir dir;
    const QString log = QString::fromStdString(dir.file("Darvona.Err").string());
    bool reachedLastStep = false;
    // The throw after the first step means the second step is never reached, and `reachedLastStep`
    // proves it.
    const auto load = [&](LoadSequence& steps) {
        steps.step("Cal MB");
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
        steps.step("Cal Bavli");
        reachedLastStep = true;
    };
    EXPECT_FALSE(LoadSequence(false, "FrmMain", log).run(load));
    EXPECT_TRUE(LoadSequence(false, "FrmMain", log).run([](LoadSequence&) {}));
    EXPECT_FALSE(LoadSequence(false, "FrmMain", log).run([](LoadSequence&) {
        throw std::runtime_error("second");
    }));
    EXPECT_FALSE(reachedLastStep);

    const std::string text = test::readFile(dir.file("Darvona.Err"));
    // Each log line has the fields program version, form name, "Load-" plus the last step named,
    // error code and message, separated by "|". `ENOENT` comes from the `system_error`.
    const std::string first =
        std::string(ProgramVersion()) + "|FrmMain|Load-Cal MB|" + std::to_string(ENOENT) + "|";
    EXPECT_EQ(text.rfind(first, 0), 0u) << text;
    // A failure with no step named and a plain exception logs an empty step and code 0. It follows
    // the earlier line after a CRLF.
    EXPECT_NE(text.find("\r\n" + std::string(ProgramVersion()) + "|FrmMain|Load-|0|second|"),
              std::string::npos)
        << text;
    // Two lines for the two failing runs; the run that succeeded adds none.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(LoadSequence, TheDeveloperSwitchLetsFailuresThrough) {
    test::TempDir dir;
    const QString log = QString::fromStdString(dir.file("Darvona.Err").string());
    EXPECT_THROW(LoadSequence(true, "FrmMain", log).run([](LoadSequence&) {
        throw std::runtime_error("seen by the developer");
    }),
                 std::runtime_error);
    // With the switch on, the log file is never created.
    EXPECT_FALSE(std::filesystem::exists(dir.file("Darvona.Err")));
}

} // namespace
} // namespace darvona
