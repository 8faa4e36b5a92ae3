#include "window/NotesText.h"

#include "reporting/ErrorMessages.h"

#include <QStringList>

namespace darvona {

QString NotesText(const Notes& notes, bool english) {
    QStringList lines;
    for (const Note& note : notes) {
        if (lines.size() == kShownNotes) {
            lines << QStringLiteral("…");
            break;
        }
        // The file is the one the user just chose; left out, it no longer turns a Hebrew line
        // into a left-to-right one.
        Note shown = note;
        shown.file.clear();
        lines << QString::fromStdString(NoteMessage(shown, english));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace darvona
