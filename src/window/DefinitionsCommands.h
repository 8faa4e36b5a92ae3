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

// The save and load commands of the definitions file (CmdSave / MnuSave, MnuSaveAs, CmdOpen /
// MnuOpen). A file that cannot be written or read is reported in a message box naming it and the
// reason; a failed load leaves the list and the options as they were. The save commands return
// whether the plan was saved; loading first offers to save a changed plan.
// Save writes the plan's own file without asking; a plan without one asks, as Save as does.
bool CmdSave_Click(CommandHost& host);
// Save as asks for the file, starting at the plan's own file when it has one.
bool CmdSaveAs_Click(CommandHost& host);
// The save offered before a changed plan is dropped: Save, but cancelling its dialog only
// returns to the window, without a message.
bool SaveBeforeDropping(CommandHost& host);
void CmdOpen_Click(CommandHost& host);

// The load itself, once the path is known: the load command after its dialog, and the start-up
// with a plan named on the command line. Returns false when the file could not be read.
bool LoadDefinitionsFile(CommandHost& host, const QString& path);

} // namespace darvona
