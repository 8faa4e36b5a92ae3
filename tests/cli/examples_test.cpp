#include "CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// Every sample plan of the README runs through the tool and gives its schedule exactly as kept
// in tests/cli/golden. After a deliberate change of output, rerun with
// DARVONA_UPDATE_GOLDEN=1 to rewrite the kept files, and read their diff before committing.
namespace darvona::test {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(DARVONA_SOURCE_DIR) / "examples";
const std::filesystem::path kGolden =
    std::filesystem::path(DARVONA_SOURCE_DIR) / "tests" / "cli" / "golden";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The first line where the two texts part, for a readable failure.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    const auto want = lines(expected);
    const auto got = lines(actual);
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string a = i < want.size() ? want[i] : "(end of file)";
        const std::string b = i < got.size() ? got[i] : "(end of file)";
        if (a != b)
            return "line " + std::to_string(i + 1) + ": expected \"" + a + "\", got \"" + b + "\"";
    }
    return "the texts differ only in their line ends";
}

TEST(Examples, EverySamplePlanGivesItsKeptSchedule) {
    const bool update = std::getenv("DARVONA_UPDATE_GOLDEN") != nullptr;
    int plans = 0;
    for (const auto& item : std::filesystem::directory_iterator(kExamples)) {
        if (item.path().extension() != ".lst")
            continue;
        ++plans;
        const std::string name = item.path().stem().string();
        SCOPED_TRACE(name);
        TempDir dir;
        const CliResult result =
            RunCli(dir, "generate '" + item.path().string() + "' -o '" + name + "'");
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        std::vector<std::filesystem::path> written;
        for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
            if (file.path().stem() == name)
                written.push_back(file.path());
        }
        ASSERT_EQ(written.size(), 1u) << "no schedule, or more than one, for " << name;
        const std::string actual = readFile(written.front());
        const std::filesystem::path golden = kGolden / written.front().filename();
        if (update)
            writeFile(golden, actual);
        ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing";
        const std::string expected = readFile(golden);
        EXPECT_TRUE(actual == expected) << firstDifference(expected, actual);
    }
    EXPECT_GE(plans, 4); // the four plans the README describes
}

} // namespace
} // namespace darvona::test
