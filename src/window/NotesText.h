#pragma once

#include "errors/Note.h"

#include <QString>

namespace darvona {

// The notes in the interface language, one a line, for a message box: at most the first
// kShownNotes, then "…" when there are more. Each names its line, not its file.
QString NotesText(const Notes& notes, bool english);

inline constexpr int kShownNotes = 10;

} // namespace darvona
