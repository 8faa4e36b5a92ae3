#pragma once

#include <QString>

#include <filesystem>

namespace darvona {

// The folder the program runs from.
QString ProgramFolder();

// Where the file dialogs open: the program's folder when the user may write there, otherwise
// the user's documents folder (an installed program's folder usually is read-only).
QString DialogFolder(const QString& programFolder = ProgramFolder());

// "Darvona.Err" in the program's folder, or in the user's data folder when the program's folder
// is read-only.
QString ErrorLogFile(const QString& programFolder = ProgramFolder());

// A path the standard library can open, whatever characters the name holds.
std::filesystem::path ToFsPath(const QString& path);

} // namespace darvona
