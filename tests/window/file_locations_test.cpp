#include "window/FileLocations.h"

#include "TempDir.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace darvona {
namespace {

QString QtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A program in a build folder with its help file beside it, an installed one whose help file is
// in the data folder, and one whose help file is missing altogether.
class FileLocationsTest : public ::testing::Test {
  protected:
    FileLocationsTest() {
        QStandardPaths::setTestModeEnabled(true);
        for (const char* folder : {"build", "usr/bin", "usr/share/darvona", "bare/bin"})
            std::filesystem::create_directories(dir.file(folder));
        test::writeFile(dir.file("build/Darvona.Hlp"), "help");
        test::writeFile(dir.file("usr/share/darvona/Darvona.Hlp"), "help");
    }
    ~FileLocationsTest() override { QStandardPaths::setTestModeEnabled(false); }

    test::TempDir dir;
};

TEST_F(FileLocationsTest, TheHelpFileIsBesideTheProgramOrInTheInstalledDataFolder) {
    struct Case {
        const char* program;
        const char* help;
        bool own;
    };
    const Case cases[] = {
        {"build", "build/Darvona.Hlp", true},
        {"usr/bin", "usr/share/darvona/Darvona.Hlp", false},
        // Neither: the installed place, so the help window names where the file belongs.
        {"bare/bin", "bare/share/darvona/Darvona.Hlp", false},
    };
    for (const Case& c : cases) {
        const QString program = QtPath(dir.file(c.program));
        EXPECT_EQ(HelpFilePath(program), QtPath(dir.file(c.help))) << c.program;
        EXPECT_EQ(RunsFromOwnFolder(program), c.own) << c.program;
    }
}

TEST_F(FileLocationsTest, OnlyTheProgramsOwnFolderTakesWhatItWrites) {
    const QString build = QtPath(dir.file("build"));
    EXPECT_EQ(ErrorLogFile(build), build + "/Darvona.Err");

    // The installed program's folder is writable here (as /usr/bin is for the administrator),
    // yet the log goes to the user's folder.
    const QString installed = QtPath(dir.file("usr/bin"));
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(ErrorLogFile(installed), QDir(userData).filePath("Darvona.Err"));
}

} // namespace
} // namespace darvona
