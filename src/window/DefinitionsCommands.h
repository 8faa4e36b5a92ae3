#pragma once

#include <QString>

namespace darvona {

class CommandHost;

// The definitions dialogs' filters and titles in the interface language.
QString DefinitionsFilters(bool english);
QString DefinitionsSaveTitle(bool english);
QString DefinitionsOpenTitle(bool english);

// The path typed in a definitions dialog, trimmed, with ".lst" when it has no dot.
QString SettleDefinitionsName(const QString& chosen);

// The save and load commands of the definitions file (CmdSave / MnuSave, CmdOpen / MnuOpen).
// A file that cannot be written or read is reported in a message box naming it and the reason;
// a failed load leaves the list and the options as they were.
// The save command returns whether the plan was saved; loading first offers to save a changed
// plan.
bool CmdSave_Click(CommandHost& host);
void CmdOpen_Click(CommandHost& host);

// The load itself, once the path is known: the load command after its dialog, and the start-up
// with a plan named on the command line. Returns false when the file could not be read.
bool LoadDefinitionsFile(CommandHost& host, const QString& path);

} // namespace darvona
