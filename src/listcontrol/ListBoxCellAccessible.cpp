/*
 * Answers assistive technology's questions about one cell or column header of a NewListBox by
 * reading the list afresh on each call, so a kept cell follows the list's current rows, texts and
 * selection. The cell holds only a guarded pointer to the list plus its row and column. When the
 * list is gone or the position falls outside it, isValid fails and most answers come back empty.
 * Its parent and table are the interface QAccessible gives for the list, and column headers are
 * fetched from that table. Columns count from 0 here while NewListBox counts them from 1, hence
 * the +1 on each call into the list.
 */
#include "listcontrol/ListBoxCellAccessible.h"

#include "listcontrol/ListBoxAccessible.h"
#include "listcontrol/NewListBox.h"

#include <QAction>

namespace darvona {

ListBoxCellAccessible::ListBoxCellAccessible(NewListBox* list, int row, int column)
    : m_list(list), m_row(row), m_column(column) {}

bool ListBoxCellAccessible::isValid() const {
    // A header's row is kHeaderRow, so only its column is range-checked; a header stays valid just
    // while the list has captions.
    if (!m_list || m_column < 0 || m_column >= m_list->Columns())
        return false;
    return isHeader() ? !m_list->columnHeaders().isEmpty()
                      : m_row >= 0 && m_row < m_list->ListCount();
}

// A cell is no object of its own; the table it belongs to is.
QObject* ListBoxCellAccessible::object() const {
    return nullptr;
}

QWindow* ListBoxCellAccessible::window() const {
    const QAccessibleInterface* owner = table();
    return owner ? owner->window() : nullptr;
}

QAccessibleInterface* ListBoxCellAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* ListBoxCellAccessible::parent() const {
    return table();
}

QAccessibleInterface* ListBoxCellAccessible::child(int) const {
    return nullptr;
}

int ListBoxCellAccessible::childCount() const {
    return 0;
}

int ListBoxCellAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString ListBoxCellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid())
        return {};
    // Only the name carries text. A header reads its caption, and a row cell reads List with the
    // column shifted to count from 1.
    return isHeader() ? m_list->columnHeaders().value(m_column) : m_list->List(m_row, m_column + 1);
}

void ListBoxCellAccessible::setText(QAccessible::Text, const QString&) {}

// The headers are the owner's to show, so only a row's cells have a place on the screen.
QRect ListBoxCellAccessible::rect() const {
    if (!isValid() || isHeader())
        return {};
    const QRect cell = m_list->cellRect(m_row, m_column + 1);
    // cellRect is in viewport coordinates but clients expect screen coordinates, so the top-left
    // corner is mapped to the screen and the size is kept.
    return {m_list->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::Role ListBoxCellAccessible::role() const {
    return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State ListBoxCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !m_list->isVisible();
    state.disabled = !m_list->isEnabled();
    if (isHeader())
        return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // Only the selected row's cells report focus, and only while the list itself holds it.
    state.focused = state.selected && m_list->hasFocus();
    const QRect cell = m_list->cellRect(m_row, m_column + 1);
    // A row scrolled out of view has a rect outside the viewport (a row above topLine gets a
    // negative top), so it is marked offscreen.
    state.offscreen = !m_list->viewport()->rect().intersects(cell);
    return state;
}

// A header is a title, not a cell of the table's rows, and has no commands.
void* ListBoxCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (isHeader())
        return nullptr;
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool ListBoxCellAccessible::isSelected() const {
    // The list has a single selected row, so every cell of that row counts as selected.
    return isValid() && !isHeader() && m_list->ListIndex() == m_row;
}

QList<QAccessibleInterface*> ListBoxCellAccessible::columnHeaderCells() const {
    // The header comes from the owning table, so clients get the same header interface the table
    // gives out; with no captions the list is empty.
    const auto* owner = dynamic_cast<const ListBoxAccessible*>(table());
    QAccessibleInterface* header = owner ? owner->headerCell(m_column) : nullptr;
    if (!header)
        return {};
    return {header};
}

QList<QAccessibleInterface*> ListBoxCellAccessible::rowHeaderCells() const {
    return {};
}

int ListBoxCellAccessible::columnIndex() const {
    return m_column;
}

int ListBoxCellAccessible::rowIndex() const {
    return m_row;
}

int ListBoxCellAccessible::columnExtent() const {
    return 1;
}

int ListBoxCellAccessible::rowExtent() const {
    return 1;
}

QAccessibleInterface* ListBoxCellAccessible::table() const {
    // Asking QAccessible returns the interface the factory made for the list, the same one clients
    // walk down from.
    return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

QStringList ListBoxCellAccessible::actionNames() const {
    if (!isValid() || isHeader())
        return {};
    QStringList names;
    // Only enabled, visible actions are offered, named by their icon text; actionNamed applies the
    // same test, so each listed name can be run.
    for (const QAction* action : m_list->actions())
        if (action->isEnabled() && action->isVisible())
            names << action->iconText();
    // SetFocus comes last and is offered even when the list has no actions.
    names << setFocusAction();
    return names;
}

QString ListBoxCellAccessible::localizedActionName(const QString& name) const {
    // The list's actions are named in the interface language already.
    return actionNamed(name) ? name : QAccessibleActionInterface::localizedActionName(name);
}

QString ListBoxCellAccessible::localizedActionDescription(const QString& name) const {
    // A list action is described by its tooltip; other names, such as the focus action, get Qt's
    // stock description.
    if (const QAction* action = actionNamed(name))
        return action->toolTip();
    return QAccessibleActionInterface::localizedActionDescription(name);
}

void ListBoxCellAccessible::doAction(const QString& name) {
    if (!isValid() || isHeader())
        return;
    // Choosing the row tells the owner, who may rebuild the list and this cell with it, so
    // nothing of the cell is used after that.
    NewListBox* list = m_list;
    const int row = m_row;
    if (name == setFocusAction()) {
        list->setFocus(Qt::OtherFocusReason);
        list->chooseRow(row);
        return;
    }
    QAction* action = actionNamed(name);
    if (!action)
        return;
    list->chooseRow(row);
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
}

QStringList ListBoxCellAccessible::keyBindingsForAction(const QString& name) const {
    QStringList keys;
    if (const QAction* action = actionNamed(name))
        for (const QKeySequence& shortcut : action->shortcuts())
            keys << shortcut.toString(QKeySequence::NativeText);
    return keys;
}

QAction* ListBoxCellAccessible::actionNamed(const QString& name) const {
    if (!m_list)
        return nullptr;
    // When several actions share a name, the first enabled, visible one wins.
    for (QAction* action : m_list->actions())
        if (action->isEnabled() && action->isVisible() && action->iconText() == name)
            return action;
    return nullptr;
}

} // namespace darvona
