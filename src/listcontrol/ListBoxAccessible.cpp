/*
 * Exposes a NewListBox to assistive technology as a table whose cells are made on demand. The
 * cells are kept in a map from (row, column) to the id Qt's accessibility cache gives them. The
 * list's signals keep that map in line: inserted and removed rows shift or delete kept cells, and
 * a reset or new headers drop them all. Changed text and a moved selection are announced as
 * events. With column headers, a row of header cells comes first in the child order. The list's
 * column c is the table's column c - 1, and its column 0 gives no cell.
 */
#include "listcontrol/ListBoxAccessible.h"

#include "listcontrol/ListBoxCellAccessible.h"
#include "listcontrol/NewListBox.h"

namespace darvona {

ListBoxAccessible::ListBoxAccessible(NewListBox* list)
    : QAccessibleWidget(list, QAccessible::Table) {
    connectToList();
}

// The connections are cut first, since their lambdas hold this object; then the cached cells are
// deleted.
ListBoxAccessible::~ListBoxAccessible() {
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    dropCells();
}

// Factory for Qt's accessibility lookup; an object that is not a NewListBox is left to other
// factories.
QAccessibleInterface* ListBoxAccessible::create(const QString&, QObject* object) {
    if (auto* list = qobject_cast<NewListBox*>(object))
        return new ListBoxAccessible(list);
    return nullptr;
}

void* ListBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int ListBoxAccessible::childCount() const {
    // The header row is included: 10 rows of 3 columns with headers give 33 children.
    return (rowCount() + headerRows()) * columnCount();
}

QAccessibleInterface* ListBoxAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // With headers, the first columnCount children map to row -1; with 3 columns, index 4 is row
    // 0, column 1. With no columns childCount is 0, so the division is never reached.
    return cell(index / columnCount() - headerRows(), index % columnCount());
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cellChild = dynamic_cast<const ListBoxCellAccessible*>(child);
    // Only a valid cell of this same table has an index; this is the inverse of child().
    if (!cellChild || !cellChild->isValid() || cellChild->table() != this)
        return -1;
    return (cellChild->rowIndex() + headerRows()) * columnCount() + cellChild->columnIndex();
}

QAccessibleInterface* ListBoxAccessible::childAt(int x, int y) const {
    const NewListBox* shown = list();
    if (!shown)
        return nullptr;
    // x and y are screen coordinates, mapped into the viewport before the row and column lookups.
    const QPoint point = shown->viewport()->mapFromGlobal(QPoint(x, y));
    if (!shown->viewport()->rect().contains(point))
        return nullptr;
    const int row = shown->rowAt(point.y());
    const int column = shown->columnAt(point.x());
    return row >= 0 && column >= 1 ? cell(row, column - 1) : nullptr;
}

QAccessibleInterface* ListBoxAccessible::focusChild() const {
    const NewListBox* shown = list();
    // The chosen row's first cell stands for the focus; there is none when no row is chosen.
    return shown && shown->ListIndex() >= 0 ? cell(shown->ListIndex(), 0) : nullptr;
}

QAccessibleInterface* ListBoxAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* ListBoxAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface* ListBoxAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return cell(row, column);
}

int ListBoxAccessible::selectedCellCount() const {
    // At most one row is ever selected, so this is columnCount or 0.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> ListBoxAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column)
            cells << cell(row, column);
    return cells;
}

QString ListBoxAccessible::columnDescription(int column) const {
    const NewListBox* shown = list();
    return shown ? shown->columnHeaders().value(column) : QString();
}

QString ListBoxAccessible::rowDescription(int) const {
    return {};
}

int ListBoxAccessible::selectedColumnCount() const {
    return 0;
}

int ListBoxAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

int ListBoxAccessible::columnCount() const {
    const NewListBox* shown = list();
    return shown ? shown->Columns() : 0;
}

int ListBoxAccessible::rowCount() const {
    const NewListBox* shown = list();
    return shown ? shown->ListCount() : 0;
}

QList<int> ListBoxAccessible::selectedColumns() const {
    return {};
}

QList<int> ListBoxAccessible::selectedRows() const {
    const NewListBox* shown = list();
    if (!shown || shown->ListIndex() < 0)
        return {};
    return {shown->ListIndex()};
}

bool ListBoxAccessible::isColumnSelected(int) const {
    return false;
}

bool ListBoxAccessible::isRowSelected(int row) const {
    return selectedRows().contains(row);
}

bool ListBoxAccessible::selectRow(int row) {
    NewListBox* shown = list();
    if (!shown || row < 0 || row >= shown->ListCount())
        return false;
    shown->chooseRow(row);
    return true;
}

// Column selection and unselecting are not offered, and always report failure.
bool ListBoxAccessible::selectColumn(int) {
    return false;
}

bool ListBoxAccessible::unselectRow(int) {
    return false;
}

bool ListBoxAccessible::unselectColumn(int) {
    return false;
}

// The kept cells follow the list's own signals, which come whether or not a client listens;
// Qt calls this only while one does, so there is nothing left to do here.
void ListBoxAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

QAccessibleInterface* ListBoxAccessible::headerCell(int column) const {
    if (headerRows() == 0 || column < 0 || column >= columnCount())
        return nullptr;
    return cell(ListBoxCellAccessible::kHeaderRow, column);
}

NewListBox* ListBoxAccessible::list() const {
    // The static cast holds because create() builds this only for a NewListBox.
    return static_cast<NewListBox*>(widget());
}

int ListBoxAccessible::headerRows() const {
    const NewListBox* shown = list();
    return shown && !shown->columnHeaders().isEmpty() ? 1 : 0;
}

// Returns the kept interface while Qt still holds it under its id. Otherwise it makes a new cell
// and registers it, which hands ownership to Qt's cache. The method is const because the map is
// only a cache.
QAccessibleInterface* ListBoxAccessible::cell(int row, int column) const {
    const auto key = std::make_pair(row, column);
    if (const auto kept = m_cells.find(key); kept != m_cells.end())
        if (QAccessibleInterface* made = QAccessible::accessibleInterface(kept->second))
            return made;
    auto* made = new ListBoxCellAccessible(list(), row, column);
    m_cells[key] = QAccessible::registerAccessibleInterface(made);
    return made;
}

void ListBoxAccessible::connectToList() {
    NewListBox* shown = list();
    m_connections << QObject::connect(
        shown, &NewListBox::rowsInserted, shown, [this](int first, int last) {
            // An insertion of rows first..last shifts the kept cells at and after first by last -
            // first + 1 before clients are told.
            moveRows(first, last - first + 1);
            tableChanged(QAccessibleTableModelChangeEvent::RowsInserted, first, last);
        });
    m_connections << QObject::connect(
        shown, &NewListBox::rowsRemoved, shown, [this](int first, int last) {
            // A removal passes a negative count: removing rows 2 to 4 passes -3.
            moveRows(first, first - last - 1);
            tableChanged(QAccessibleTableModelChangeEvent::RowsRemoved, first, last);
        });
    // New rows, new columns or new captions: every cell and header is made anew.
    const auto reset = [this] {
        dropCells();
        tableChanged(QAccessibleTableModelChangeEvent::ModelReset);
    };
    m_connections << QObject::connect(shown, &NewListBox::rowsReset, shown, reset);
    m_connections << QObject::connect(shown, &NewListBox::columnHeadersChanged, shown, reset);
    m_connections << QObject::connect(
        shown, &NewListBox::cellChanged, shown,
        [this](int row, int column) { cellTextChanged(row, column - 1); });
    m_connections << QObject::connect(
        shown, &NewListBox::selectedRowChanged, shown,
        [this](int previous, int current) { selectionMoved(previous, current); });
}

void ListBoxAccessible::dropCells() {
    for (const auto& [key, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

void ListBoxAccessible::moveRows(int first, int count) {
    // A removal (count < 0) takes the rows first .. first - count - 1 with it.
    const int firstKept = count < 0 ? first - count : first;
    std::map<std::pair<int, int>, QAccessible::Id> moved;
    for (const auto& [key, id] : m_cells) {
        auto [row, column] = key;
        // Removing rows 2 to 4 (first 2, count -3, firstKept 5) deletes the cells of rows 2 to 4
        // and moves row 5 to 2. Inserting 3 rows at 2 moves row 2 to 5 and deletes nothing.
        if (row >= first && row < firstKept) {
            QAccessible::deleteAccessibleInterface(id);
            continue;
        }
        if (row >= firstKept) {
            row += count;
            // The cell is told its new row too, so its own row index matches the key it is kept
            // under.
            if (auto* kept =
                    dynamic_cast<ListBoxCellAccessible*>(QAccessible::accessibleInterface(id)))
                kept->setRow(row);
        }
        moved.emplace(std::make_pair(row, column), id);
    }
    // Built into a new map because shifted keys could collide with ones not yet visited.
    m_cells = std::move(moved);
}

void ListBoxAccessible::tableChanged(QAccessibleTableModelChangeEvent::ModelChangeType type,
                                     int first, int last) {
    QAccessibleTableModelChangeEvent event(list(), type);
    // Without a row range (first below 0), as for a reset, the event carries no rows.
    if (first >= 0) {
        event.setFirstRow(first);
        event.setLastRow(last);
    }
    QAccessible::updateAccessibility(&event);
}

void ListBoxAccessible::cellTextChanged(int row, int column) {
    const auto kept = m_cells.find(std::make_pair(row, column));
    // Only a cell a client has already fetched is announced; a cell never made has nothing to
    // announce.
    if (kept == m_cells.end())
        return;
    if (QAccessibleInterface* shown = QAccessible::accessibleInterface(kept->second)) {
        QAccessibleEvent event(shown, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// As Qt's own views do: every cell of the rows left and reached, and the focus on the new row
// while the list has it, so a screen reader follows the arrow keys.
void ListBoxAccessible::selectionMoved(int previous, int current) {
    // Nothing is sent, and no cells are made, while no client listens.
    if (!QAccessible::isActive())
        return;
    announceRow(previous, QAccessible::SelectionRemove);
    announceRow(current, QAccessible::SelectionAdd);
    if (current >= 0 && current < rowCount() && list()->hasFocus()) {
        QAccessibleEvent event(cell(current, 0), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void ListBoxAccessible::announceRow(int row, QAccessible::Event type) {
    // A previous or current row of -1, meaning none, is skipped here.
    if (row < 0 || row >= rowCount())
        return;
    for (int column = 0; column < columnCount(); ++column) {
        QAccessibleEvent event(cell(row, column), type);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace darvona
