#include "format/SafeFile.h"

#include "TempDir.h"
#include "errors/PlanError.h"
#include "reporting/ErrorMessages.h"

#include <gtest/gtest.h>

#include "text/Utf8.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace darvona {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// More than the writer buffers, so part of it reaches the temporary file before any failure.
const std::string kLongText(200 * 1024, 'x');

void Save(const fs::path& target, const std::string& text) {
    SafeFile file(target);
    file.stream() << text;
    file.commit();
}

std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

PlanError SaveError(const fs::path& target, const std::string& text = "new") {
    try {
        Save(target, text);
    } catch (const PlanError& e) {
        return e;
    }
    ADD_FAILURE() << target << ": no error";
    return PlanError("none");
}

TEST(SafeFile, ReplacesTheTargetKeepingItsPermissionsAndLeavesNothingElse) {
    TempDir dir;
    const fs::path target = dir.file("out.txt");
    // A file that happens to bear a likely temporary name is not the writer's to take.
    writeFile(dir.file("out.txt.saving"), "someone's");
    Save(target, "first");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(target).permissions()), 0666 & ~mask);

    fs::permissions(target, fs::perms(0640));
    Save(target, kLongText);
    EXPECT_EQ(readFile(target), kLongText);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(readFile(dir.file("out.txt.saving")), "someone's");
    EXPECT_EQ(EntryCount(dir.path()), 2u);
}

// A set-user-ID or set-group-ID bit would hand the old file's rights to whatever was written.
TEST(SafeFile, NeverCopiesTheSetIdBits) {
    TempDir dir;
    const fs::path target = dir.file("out.txt");
    writeFile(target, "old");
    fs::permissions(target, fs::perms(06754));
    ASSERT_EQ(fs::status(target).permissions(), fs::perms(06754));
    Save(target, "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0754));
}

// The temporary name adds to the target's: a target whose name is as long as the folder allows
// is written through a shorter temporary name, cut where a character starts.
TEST(SafeFile, WritesATargetWithTheLongestNameTheFolderTakes) {
    TempDir dir;
    std::string name = "ab";
    while (name.size() + 2 < NAME_MAX)
        name += "א";
    name += "b";
    ASSERT_EQ(name.size(), std::size_t{NAME_MAX});
    const fs::path target = dir.file(name);
    writeFile(target, "old");
    {
        SafeFile file(target);
        file.stream() << kLongText;
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        ASSERT_EQ(names.size(), 2u);
        for (const std::string& written : names)
            EXPECT_TRUE(IsUtf8(written)) << written;
        file.commit();
    }
    EXPECT_EQ(readFile(target), kLongText);
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// Short pieces pass through the writer's buffer, long ones around it, in the order written.
TEST(SafeFile, KeepsTheOrderOfShortAndLongPieces) {
    TempDir dir;
    const fs::path target = dir.file("out.txt");
    SafeFile file(target);
    file.stream() << "head " << kLongText << " middle " << kLongText << " tail";
    file.commit();
    EXPECT_EQ(readFile(target), "head " + kLongText + " middle " + kLongText + " tail");
}

// A save cut off by a signal leaves the old file and removes its temporary file, and the process
// still ends by that signal. Each runs in a child process: SIGXFSZ comes from a file-size limit
// the write passes, the others arrive in the middle of the write.
TEST(SafeFile, ASignalDuringTheWriteLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) {
        TempDir dir;
        const fs::path target = dir.file("out.txt");
        writeFile(target, "previous");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit smallFiles{kLongText.size() / 2, RLIM_INFINITY};
            if (signal == SIGXFSZ)
                setrlimit(RLIMIT_FSIZE, &smallFiles);
            SafeFile file(target);
            file.stream() << kLongText;
            raise(signal);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
        EXPECT_EQ(readFile(target), "previous") << strsignal(signal);
        EXPECT_EQ(EntryCount(dir.path()), 1u) << strsignal(signal);
    }
}

TEST(SafeFile, FailureBeforeCommitKeepsThePreviousFileAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path target = dir.file("out.txt");
    writeFile(target, "previous");
    try {
        SafeFile file(target);
        file.stream() << kLongText;
        throw std::runtime_error("a text the code page cannot hold");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(readFile(target), "previous");
    EXPECT_EQ(EntryCount(dir.path()), 1u);

    // A new target that failed does not appear at all.
    {
        SafeFile file(dir.file("new.txt"));
        file.stream() << kLongText;
    }
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(SafeFile, WritesThroughSymbolicLinksAndKeepsThem) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    writeFile(dir.file("real") / "schedule.txt", "old");
    // A relative link to a link: each is resolved from its own folder.
    fs::create_symlink("real/schedule.txt", dir.file("inner"));
    fs::create_directory(dir.file("links"));
    fs::create_symlink("../inner", dir.file("links") / "outer");
    Save(dir.file("links") / "outer", "new");
    EXPECT_TRUE(fs::is_symlink(dir.file("links") / "outer"));
    EXPECT_TRUE(fs::is_symlink(dir.file("inner")));
    EXPECT_EQ(readFile(dir.file("real") / "schedule.txt"), "new");
    EXPECT_EQ(EntryCount(dir.file("real")), 1u);

    // A link to a file not yet there creates that file.
    fs::create_symlink("real/later.txt", dir.file("dangling"));
    Save(dir.file("dangling"), "created");
    EXPECT_EQ(readFile(dir.file("real") / "later.txt"), "created");
}

TEST(SafeFile, RefusesWhatItMustNotReplace) {
    TempDir dir;
    writeFile(dir.file("locked.txt"), "keep");
    // No write permission for anyone: refused even for the superuser.
    fs::permissions(dir.file("locked.txt"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(dir.file("folder"));
    fs::create_symlink("folder", dir.file("link to folder"));
    struct Case {
        fs::path target;
        ErrorCode code;
        int error;
        const char* text;
    };
    const Case cases[] = {
        {dir.file("locked.txt"), ErrorCode::ReadOnlyTarget, EACCES, "read-only"},
        {dir.file("folder"), ErrorCode::FolderTarget, EISDIR, "folder"},
        {dir.path().string() + "/new/", ErrorCode::FolderTarget, EISDIR, "folder"},
        {dir.file("link to folder"), ErrorCode::FolderTarget, EISDIR, "folder"},
        {dir.file("missing") / "out.txt", ErrorCode::CreateFailed, ENOENT,
         "cannot create the file: No such file or directory"},
    };
    for (const Case& c : cases) {
        const PlanError e = SaveError(c.target);
        EXPECT_EQ(e.code(), c.code) << c.target;
        EXPECT_EQ(e.systemError(), c.error) << c.target;
        EXPECT_EQ(e.file(), c.target.string());
        EXPECT_NE(ErrorMessage(e, true).find(c.text), std::string::npos) << ErrorMessage(e, true);
    }
    EXPECT_EQ(readFile(dir.file("locked.txt")), "keep");
    EXPECT_EQ(EntryCount(dir.path()), 3u);
    EXPECT_EQ(EntryCount(dir.file("folder")), 0u);
}

TEST(SafeFile, WritesDevicesAndPipesInPlace) {
    Save("/dev/null", kLongText);

    // The device's own failure comes back with its errno, not a later call's.
    const PlanError full = SaveError("/dev/full");
    EXPECT_EQ(full.code(), ErrorCode::WriteFailed);
    EXPECT_EQ(full.systemError(), ENOSPC);
    EXPECT_EQ(ErrorMessage(full, true),
              "/dev/full: cannot write the file: No space left on device");
    // A piece larger than the buffer goes to the device past the buffer, and fails alike.
    EXPECT_EQ(SaveError("/dev/full", kLongText).systemError(), ENOSPC);

    TempDir dir;
    const fs::path pipe = dir.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = readFile(pipe); });
    Save(pipe, kLongText);
    reader.join();
    EXPECT_EQ(received, kLongText);
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(SafeFile, NamesSpecialFilesAndFoldersThatKeepTheirName) {
    TempDir dir;
    writeFile(dir.file("plain"), "");
    EXPECT_TRUE(NamesSpecialFileOrFolder("/dev/null"));
    EXPECT_TRUE(NamesSpecialFileOrFolder(dir.path()));
    EXPECT_TRUE(NamesSpecialFileOrFolder(dir.path().string() + "/new/"));
    EXPECT_FALSE(NamesSpecialFileOrFolder(dir.file("plain")));
    EXPECT_FALSE(NamesSpecialFileOrFolder(dir.file("missing")));
}

} // namespace
} // namespace darvona
