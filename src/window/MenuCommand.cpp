/*
 * Appends an uncaptioned action to a menu, naming it from the Latin-1 name and giving it its
 * shortcuts.
 */
#include "window/MenuCommand.h"

#include <QAction>
#include <QMenu>

namespace darvona {

QAction* addMenuCommand(QMenu* menu, const char* name, const QList<QKeySequence>& keys) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

} // namespace darvona
