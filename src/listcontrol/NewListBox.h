#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace darvona {

// An owner-drawn list of rows with several text columns, right-to-left capable. Rows count from
// 0 and columns from 1, as callers address them. Misuse is reported with ListBoxError.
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

    int rowHeight() const { return m_rowHeight; } // pixels
    int visibleRows() const;
    int topLine() const;
    // The widget height that shows exactly the given number of rows.
    int heightForRows(int rows) const;
    // Left edge and width of each column's cell in viewport pixels, columns from 1 at index 0.
    std::vector<std::pair<int, int>> cellSpans() const;

    void setNotifier(Notifier notifier) { m_notifier = std::move(notifier); }

  signals:
    void KeyDown(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, int X, int Y);
    void MouseUp(int Button, int Shift, int X, int Y);
    void MouseMove(int Button, int Shift, int X, int Y);
    void Click();
    void DblClick();
    void Scroll();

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
    void setTopLine(int row);
    void scrollIntoView(int row);
    void moveSelection(int key);
    int twipsToPixelsX(int twips) const;
    int twipsToPixelsY(int twips) const;
    void paintRow(QPainter& painter, int row, int y);

    int m_columns = 1;
    QString m_widths;
    QList<QStringList> m_rows;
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
