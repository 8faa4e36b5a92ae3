/*
 * Checks ReadWholeFile. It returns a file's bytes as a string when they fit a byte limit, and
 * otherwise throws PlanError with an error code, the errno and the file name.
 */
#include "format/WholeFile.h"

#include "TempDir.h"
#include "errors/PlanError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace darvona {
namespace {

using test::TempDir;
using test::writeFile;

constexpr std::size_t kMebibyte = 1024 * 1024;

TEST(WholeFile, ReadsAFileUpToTheLimit) {
    TempDir dir;
    const std::string text(kMebibyte, 'x');
    writeFile(dir.file("limit"), text);
    // A file of exactly the limit is accepted, so the limit is inclusive; an empty file gives an
    // empty string.
    EXPECT_EQ(ReadWholeFile(dir.file("limit"), kMebibyte), text);
    writeFile(dir.file("empty"), "");
    EXPECT_EQ(ReadWholeFile(dir.file("empty"), kMebibyte), "");
}

// Past the limit, a file is refused, and a device that never ends is read only that far.
TEST(WholeFile, RefusesWhatItCannotRead) {
    TempDir dir;
    writeFile(dir.file("over"), std::string(kMebibyte + 1, 'x'));
    struct Case {
        std::filesystem::path file;
        ErrorCode code;
        int error;
    };
    const Case cases[] = {
        {dir.file("over"), ErrorCode::FileTooLarge, 0},
        {"/dev/zero", ErrorCode::FileTooLarge, 0},
        {dir.path(), ErrorCode::OpenedFolder, EISDIR},
        {dir.file("missing"), ErrorCode::OpenFailed, ENOENT},
    };
    for (const Case& c : cases) {
        try {
            ReadWholeFile(c.file, kMebibyte);
            ADD_FAILURE() << c.file << ": no error";
        } catch (const PlanError& e) {
            EXPECT_EQ(e.code(), c.code) << c.file;
            EXPECT_EQ(e.systemError(), c.error) << c.file;
            EXPECT_EQ(e.file(), c.file.string());
            if (c.code == ErrorCode::FileTooLarge) {
                // For a limit of 1 MiB, the single value the error carries is "1".
                EXPECT_EQ(e.values(), std::vector<std::string>{"1"});
            }
        }
    }
}

} // namespace
} // namespace darvona
