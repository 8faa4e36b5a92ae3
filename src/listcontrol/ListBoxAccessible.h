#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QMetaObject>

#include <map>
#include <utility>

namespace darvona {

class ListBoxCellAccessible;
class NewListBox;

// What assistive technology sees of a NewListBox: a table with the list's name, a row of column
// headers (when the list has captions), one row per list row with a cell per column, the
// list's single selection, and the list's actions offered on every row (ListBoxCellAccessible).
// Children count row by row, the header row first, as Qt's own tables do.
class ListBoxAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ListBoxAccessible(NewListBox* list);
    ~ListBoxAccessible() override;

    // The factory that gives every NewListBox this interface.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The selected row's first cell, where a screen reader's focus belongs in the list.
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // Selecting a row is choosing it as a click does; the list always keeps one row selected
    // once it has one, and never selects a column.
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The header cell of a column; nullptr when the list has no captions.
    QAccessibleInterface* headerCell(int column) const;

  private:
    NewListBox* list() const;
    int headerRows() const;
    // The cell at a row (kHeaderRow for the headers) and a column from 0, made once and kept.
    QAccessibleInterface* cell(int row, int column) const;
    void connectToList();
    void dropCells();
    // Cached cells from `first` on move down (count > 0) or up; those of removed rows go.
    void moveRows(int first, int count);
    void tableChanged(QAccessibleTableModelChangeEvent::ModelChangeType type, int first = -1,
                      int last = -1);
    void cellTextChanged(int row, int column);
    void selectionMoved(int previous, int current);
    void announceRow(int row, QAccessible::Event type);

    // The cells made so far by (row, column), so each keeps one identity for clients.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace darvona
