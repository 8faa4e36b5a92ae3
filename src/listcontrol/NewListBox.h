#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace darvona {

// An owner-drawn list of rows with several text columns, right-to-left capable. Rows count from
// 0 and columns from 1, as callers address them. Misuse is reported with ListBoxError.
// Assistive technology reads it as a table (ListBoxAccessible): the column headers given here,
// the rows, the selection, and the widget's actions as commands on every row.
class NewListBox : public QAbstractScrollArea {
    Q_OBJECT

  public:
    // Shows a short message with a title; the default opens a message box.
    using Notifier = std::function<void(const QString& text, const QString& title)>;

    explicit NewListBox(QWidget* parent = nullptr);

    int Columns() const { return m_columns; }
    void setColumns(int count);
    QString ColumnsWidth() const { return m_widths; }
    void setColumnsWidth(const QString& widths);

    QString List(int Index, int col) const;
    void setList(int Index, int col, const QString& text);
    int ListCount() const { return static_cast<int>(m_rows.size()); }
    int ListIndex() const { return m_selected; }
    void setListIndex(int Index);
    // Every row with one text per column.
    QList<QStringList> ArLst() const { return m_rows; }
    void setArLst(const QList<QStringList>& table);

    bool Grid() const { return m_grid; }
    void setGrid(bool grid);
    bool RightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor& color);
    int Appearance() const { return m_appearance; } // 0 flat, 1 sunken
    void setAppearance(int appearance);
    int BorderStyle() const { return m_borderStyle; } // 0 none, 1 single
    void setBorderStyle(int borderStyle);
    bool ScrlHVis() const;

    void AddItem(const QString& text = {}, int column = 0);
    void RemoveItem(int Index);
    void Clear();
    void SelectIt(int ANum);
    // Selects a row as a click on it does, so the owner hears Click.
    void chooseRow(int row);

    // The captions of the columns, column 1 first. The list does not paint them (its owner shows
    // them where it likes); assistive technology reads them as the table's column headers.
    QStringList columnHeaders() const { return m_headers; }
    void setColumnHeaders(const QStringList& headers);

    int rowHeight() const { return m_rowHeight; } // pixels
    int visibleRows() const;
    int topLine() const;
    // The widget height that shows exactly the given number of rows.
    int heightForRows(int rows) const;
    // Left edge and width of each column's cell in viewport pixels, columns from 1 at index 0.
    std::vector<std::pair<int, int>> cellSpans() const;
    // Where a cell is painted in the viewport, mirrored in a right-to-left list; rows scrolled
    // out of view lie outside it.
    QRect cellRect(int row, int column) const;
    // The row at a viewport height, -1 below the last row; the column (from 1) at a viewport
    // position across, 0 outside every cell.
    int rowAt(int y) const;
    int columnAt(int x) const;

    void setNotifier(Notifier notifier) { m_notifier = std::move(notifier); }

  signals:
    void KeyDown(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, int X, int Y);
    void MouseUp(int Button, int Shift, int X, int Y);
    void MouseMove(int Button, int Shift, int X, int Y);
    void Click();
    void DblClick();
    void Scroll();

    // Changes to the rows, for whoever shows them elsewhere (assistive technology): rows added
    // or removed, every row replaced, one cell's text, the captions.
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsReset();
    void cellChanged(int row, int column);
    void columnHeadersChanged();
    // The selected row moved, by the user or by code; -1 for none. After a removal `previous`
    // is where the formerly selected row now stands.
    void selectedRowChanged(int previous, int current);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void relayout();
    void applyFrame();
    void setSelected(int row);
    void setTopLine(int row);
    void scrollIntoView(int row);
    void moveSelection(int key);
    int twipsToPixelsX(int twips) const;
    int twipsToPixelsY(int twips) const;
    void paintRow(QPainter& painter, int row, int y);

    int m_columns = 1;
    QString m_widths;
    QList<QStringList> m_rows;
    QStringList m_headers;
    int m_selected = -1;
    bool m_focusFlag = false;
    bool m_grid = false;
    bool m_rightToLeft = false;
    int m_appearance = 1;
    int m_borderStyle = 1;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    int m_rowHeight = 1;
    Notifier m_notifier;
};

} // namespace darvona
