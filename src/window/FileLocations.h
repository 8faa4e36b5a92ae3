#pragma once

#include <QLoggingCategory>
#include <QString>

#include <filesystem>

// Where the program found its files and which plan it opened. Silent unless asked for, as in
// QT_LOGGING_RULES="darvona.files.info=true", so an installation can be checked from outside.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)

namespace darvona {

// The folder the program runs from.
QString ProgramFolder();

// Whether the program's files lie beside it, as in its build folder or a copied folder, rather
// than in the system's data folder where an installed program finds them. Only such a folder
// is the program's own to write in: an installed program's folder belongs to the system, and
// even the administrator's copy must not write there.
bool RunsFromOwnFolder(const QString& programFolder = ProgramFolder());

// "Darvona.Hlp" beside the program when it is there, otherwise in the installed data folder
// (which is also the answer when neither has it, so a missing file is reported where it belongs).
QString HelpFilePath(const QString& programFolder = ProgramFolder());

// Where the file dialogs open the first time: the user's documents folder, where people keep
// their own files (the program's folder holds the program's).
QString DialogFolder();

// "Darvona.Err" in the program's own folder when the user may write there, otherwise in the
// user's data folder (under $XDG_DATA_HOME), which may not exist yet.
QString ErrorLogFile(const QString& programFolder = ProgramFolder());

// A path the standard library can open, whatever characters the name holds.
std::filesystem::path ToFsPath(const QString& path);

} // namespace darvona
