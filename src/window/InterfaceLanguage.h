#pragma once

namespace darvona {

// The program-wide side of the interface language, beyond the main window's own texts: Qt's own
// texts (standard buttons, file dialogs) come in the interface language, new windows, dialogs and
// drop-down lists open in its reading direction, and every caption a style draws reads in the
// direction of its own text.
void ApplyApplicationLanguage(bool english);

} // namespace darvona
