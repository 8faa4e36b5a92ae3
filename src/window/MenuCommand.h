#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QMenu;

namespace darvona {

// A command at the end of a menu, named so that tests and the window find it, with its keys; its
// caption comes with the interface language.
QAction* addMenuCommand(QMenu* menu, const char* name, const QList<QKeySequence>& keys = {});

} // namespace darvona
