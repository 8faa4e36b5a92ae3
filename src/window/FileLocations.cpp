#include "window/FileLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcFiles, "darvona.files", QtWarningMsg)

namespace darvona {

namespace {

const QString kHelpFileName = QStringLiteral("Darvona.Hlp");

// An own folder the user may write in keeps what the program writes.
bool KeepsWrittenFiles(const QString& programFolder) {
    return RunsFromOwnFolder(programFolder) && QFileInfo(programFolder).isWritable();
}

} // namespace

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

bool RunsFromOwnFolder(const QString& programFolder) {
    return QFileInfo::exists(QDir(programFolder).filePath(kHelpFileName));
}

QString HelpFilePath(const QString& programFolder) {
    const QDir folder(programFolder);
    if (RunsFromOwnFolder(programFolder))
        return folder.filePath(kHelpFileName);
    // The data folder as the build placed it relative to the program, so an installation under
    // any prefix, or unpacked into a staging folder, finds its own copy.
    return QDir::cleanPath(folder.filePath(QStringLiteral(DARVONA_DATA_FROM_PROGRAM)) + '/' +
                           kHelpFileName);
}

QString DialogFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString ErrorLogFile(const QString& programFolder) {
    const QString folder = KeepsWrittenFiles(programFolder)
                               ? programFolder
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("Darvona.Err"));
}

std::filesystem::path ToFsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace darvona
