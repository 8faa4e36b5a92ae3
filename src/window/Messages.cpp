/*
 * Shows a catalogue message through the dialogs, adapting its line breaks, its title and its
 * reading direction to the language.
 */
#include "window/Messages.h"

#include "window/MessageCatalogue.h"
#include "window/UserDialogs.h"

namespace darvona {

int Messages(UserDialogs& dialogs, bool english, std::string_view SubName, int NumT,
             int MessageType, const QString& TitleT, std::string_view Str1, std::string_view Str2) {
    QString text = QString::fromStdString(MessageText(SubName, NumT, english, Str1, Str2));
    // Catalogue texts break lines with "\r\n"; the box takes "\n" alone.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString title = TitleT.isEmpty() ? QStringLiteral("Darvona") : TitleT;
    return dialogs.message(text, title, MessageType, !english);
}

} // namespace darvona
