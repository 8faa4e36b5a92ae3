#pragma once

#include <QAccessible>
#include <QPointer>

class QAction;

namespace darvona {

class NewListBox;

// One cell of a NewListBox's table, or one column header. A row's cells offer the list's
// enabled actions, which act on that row: the cell first chooses its row, as a click does, then
// triggers the action once control is back in the event loop, so that an action that opens a
// dialog does not hold up the client that asked for it.
class ListBoxCellAccessible : public QAccessibleInterface,
                              public QAccessibleTableCellInterface,
                              public QAccessibleActionInterface {
  public:
    static constexpr int kHeaderRow = -1;

    // Rows count from 0 and columns from 0, as the table's clients count them.
    ListBoxCellAccessible(NewListBox* list, int row, int column);

    // The table moves a kept cell when rows above it come or go.
    void setRow(int row) { m_row = row; }
    bool isHeader() const { return m_row == kHeaderRow; }

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

    // The list's actions by their texts, and "SetFocus", which gives the list the focus on
    // this row.
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

  private:
    QAction* actionNamed(const QString& name) const;

    QPointer<NewListBox> m_list;
    int m_row;
    int m_column;
};

} // namespace darvona
