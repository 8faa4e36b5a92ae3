/*
 * Draws and runs a single-selection, multi-column list of text rows on a scroll area whose
 * vertical scroll bar value is the first row shown. Rows live in m_rows as string lists as wide as
 * m_columns, and columns are numbered from 1 in the public calls. Changes to rows, texts, headers
 * and the selection are announced by signals. relayout derives the row height from the font and
 * resets the scroll range. cellSpans turns the twip widths string into pixel spans that cellRect,
 * columnAt and painting share, mirrored when rightToLeft is set. Key and mouse handlers move the
 * selection through setSelected, SelectIt and scrollIntoView, and report each event with key or
 * button codes and a shift mask.
 */
#include "listcontrol/NewListBox.h"

#include "listcontrol/ListBoxAccessible.h"
#include "listcontrol/ListBoxError.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace darvona {

namespace {

// Sources and texts of the errors callers test for.
const char* const kSource = "VirUvurozov";
const char* const kSourceSpaced = "Vir Uvurozov";

// Widths are given in twips, 1440 to the inch, so at 96 dpi 1440 twips come to 96 pixels and the
// 30 padding twips to 2.
constexpr int kTwipsPerInch = 1440;
constexpr int kCellPaddingTwips = 30;
// Rows moved by one page step of the scroll bar; keyboard paging uses the visible row count
// instead.
constexpr int kPageRows = 4;
const QColor kSelectedBack(10, 36, 106);
const QColor kLineColor(150, 150, 150);

// Virtual key codes of the navigation keys, as the key table numbers them.
enum KeyCode {
    kPageUp = 33,
    kPageDown = 34,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40
};

// Navigation keys map to the KeyCode numbers, digits and letters pass as Qt's own key value, and
// any other key gives 0, which moveSelection ignores.
int virtualKeyCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_PageUp:
        return kPageUp;
    case Qt::Key_PageDown:
        return kPageDown;
    case Qt::Key_End:
        return kEnd;
    case Qt::Key_Home:
        return kHome;
    case Qt::Key_Left:
        return kLeft;
    case Qt::Key_Up:
        return kUp;
    case Qt::Key_Right:
        return kRight;
    case Qt::Key_Down:
        return kDown;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    return 0;
}

// Shift, Control and Alt add 1, 2 and 4, so Ctrl+Shift gives 3.
int shiftMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

// Left, right and middle buttons add 1, 2 and 4; a press or release passes only its one button,
// while a move passes all held ones.
int buttonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

} // namespace

NewListBox::NewListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    // Assistive technology reads every list as a table. Qt keeps one copy of each factory, so
    // each list may install it.
    QAccessible::installFactory(&ListBoxAccessible::create);
    setFocusPolicy(Qt::StrongFocus);
    // Movement is reported with or without a button held.
    viewport()->setMouseTracking(true);
    // The scroll bar belongs at the left edge whatever the reading order of the cells.
    setLayoutDirection(Qt::RightToLeft);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(kPageRows);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // Invalid column counts are reported through this dialog rather than an exception.
    m_notifier = [this](const QString& text, const QString& title) {
        QMessageBox::critical(this, title, text);
    };
    applyFrame();
    relayout();
}

void NewListBox::setColumns(int count) {
    if (verticalScrollBar()->hasFocus() || horizontalScrollBar()->hasFocus())
        throw ListBoxError(9999, kSource, "This property is read-only in run-time");
    if (count <= 0) {
        m_notifier(QStringLiteral("ערך לא חוקי"), QString::fromLatin1(kSourceSpaced));
        return;
    }
    // A new column count drops every row and the selection, since each row must be exactly
    // m_columns wide.
    m_rows.clear();
    m_selected = -1;
    m_columns = count;
    relayout();
    emit rowsReset();
}

void NewListBox::setColumnsWidth(const QString& widths) {
    // Up to m_columns separators are accepted (three for three columns), and a leading & is
    // dropped before the widths are kept.
    if (widths.count(QLatin1Char(';')) > m_columns)
        throw ListBoxError(999, kSource, "מספר עמודות שגוי\r\n;-הקש רוחב עמודות מופרדים ב");
    m_widths = widths.startsWith(QLatin1Char('&')) ? widths.mid(1) : widths;
    relayout();
}

QString NewListBox::List(int Index, int col) const {
    if (Index < 0 || Index >= ListCount() || col < 1 || col > m_columns)
        return {};
    return m_rows[Index][col - 1];
}

void NewListBox::setList(int Index, int col, const QString& text) {
    if (Index < 0 || Index >= ListCount() || col < 1 || col > m_columns)
        throw ListBoxError(9, kSourceSpaced, "מחוץ לתחום");
    m_rows[Index][col - 1] = text;
    viewport()->update();
    // col is sent counting from 1, as given.
    emit cellChanged(Index, col);
}

void NewListBox::setListIndex(int Index) {
    // A negative index clears the selection without scrolling; an index past the end is ignored.
    if (Index < 0) {
        setSelected(-1);
        viewport()->update();
        return;
    }
    if (Index < ListCount())
        SelectIt(Index);
}

void NewListBox::setArLst(const QList<QStringList>& table) {
    m_rows.clear();
    int width = 0;
    for (const QStringList& row : table)
        width = std::max(width, static_cast<int>(row.size()));
    if (width > 0) {
        m_columns = width;
        for (QStringList row : table) {
            while (row.size() < width)
                row.append(QString());
            m_rows.append(row);
        }
    }
    // The selection survives a new table only if its index still exists.
    if (m_selected >= ListCount())
        m_selected = -1;
    relayout();
    emit rowsReset();
}

void NewListBox::setGrid(bool grid) {
    m_grid = grid;
    viewport()->update();
}

void NewListBox::setRightToLeft(bool rightToLeft) {
    m_rightToLeft = rightToLeft;
    viewport()->update();
}

void NewListBox::setBackColor(const QColor& color) {
    m_backColor = color;
    relayout();
}

void NewListBox::setForeColor(const QColor& color) {
    m_foreColor = color;
    relayout();
}

void NewListBox::setAppearance(int appearance) {
    m_appearance = appearance;
    applyFrame();
    relayout();
}

void NewListBox::setBorderStyle(int borderStyle) {
    m_borderStyle = borderStyle;
    applyFrame();
    relayout();
}

bool NewListBox::ScrlHVis() const {
    // True when the rows don't all fit, which is when relayout gives the scroll bar a range.
    return ListCount() > visibleRows();
}

void NewListBox::AddItem(const QString& text, int column) {
    try {
        if (column < 0 || column >= m_columns)
            throw ListBoxError(9, kSourceSpaced, "Subscript out of range");
        QStringList row;
        for (int c = 0; c < m_columns; ++c)
            row.append(QString());
        row[column] = text;
        m_rows.append(row);
    } catch (const ListBoxError& error) {
        throw ListBoxError(error.number(), kSourceSpaced, error.description());
    }
    relayout();
    emit rowsInserted(ListCount() - 1, ListCount() - 1);
}

void NewListBox::RemoveItem(int Index) {
    if (Index < 0 || Index >= ListCount())
        throw ListBoxError(999, kSource, "Invalid argument");
    const int selectedBefore = m_selected;
    m_rows.removeAt(Index);
    // Removing the selected last row moves the selection up to the new last row; emptying the list
    // leaves -1.
    if (m_selected >= ListCount())
        m_selected = ListCount() - 1;
    relayout();
    emit rowsRemoved(Index, Index);
    // The selection keeps its place, so from the removed row on it now holds another row.
    if (selectedBefore >= Index) {
        // With row 5 selected and row 2 removed, the selected text is now at 4 while the selection
        // stays at 5, so (4, 5) is sent. Removing row 5 itself sends (-1, 5), and a selection
        // above Index sends nothing.
        const int previous = selectedBefore > Index ? selectedBefore - 1 : -1;
        if (previous != m_selected)
            emit selectedRowChanged(previous, m_selected);
    }
}

void NewListBox::Clear() {
    m_rows.clear();
    m_selected = -1;
    // Back to the top, so a later fill starts at its first row.
    verticalScrollBar()->setValue(0);
    relayout();
    emit rowsReset();
}

void NewListBox::SelectIt(int ANum) {
    if (ANum < 0 || ListCount() == 0)
        return;
    // An index past the end wraps to the first row.
    if (ANum >= ListCount())
        ANum = 0;
    setSelected(ANum);
    scrollIntoView(ANum);
    viewport()->update();
}

void NewListBox::chooseRow(int row) {
    if (row < 0 || row >= ListCount())
        return;
    SelectIt(row);
    // Acts as a mouse choice does: Click follows the selection. An out-of-range row does nothing
    // and sends no Click.
    emit Click();
}

void NewListBox::setColumnHeaders(const QStringList& headers) {
    // Unchanged captions send no signal.
    if (headers == m_headers)
        return;
    m_headers = headers;
    emit columnHeadersChanged();
}

int NewListBox::visibleRows() const {
    // At least 1, so paging never moves by 0 rows, even before the viewport has a height.
    return std::max(1, viewport()->height() / std::max(1, m_rowHeight));
}

int NewListBox::topLine() const {
    return verticalScrollBar()->value();
}

int NewListBox::heightForRows(int rows) const {
    // Both frame edges are added, so 5 rows of 13 pixels in a 1-pixel frame need 67.
    return rows * m_rowHeight + 2 * frameWidth();
}

std::vector<std::pair<int, int>> NewListBox::cellSpans() const {
    const int visibleWidth = viewport()->width();
    const QStringList given = m_widths.split(QLatin1Char(';'));
    std::vector<std::pair<int, int>> spans;
    int left = 0;
    for (int c = 0; c < m_columns; ++c) {
        bool isNumber = false;
        const int twips = c < given.size() ? given[c].trimmed().toInt(&isNumber) : -1;
        // A missing, non-numeric or negative width gives the column an equal share of the
        // viewport; each width then gets the padding added.
        int width = isNumber && twips >= 0 ? twipsToPixelsX(twips) : visibleWidth / m_columns;
        width += twipsToPixelsX(kCellPaddingTwips);
        if (c == m_columns - 1)
            width = std::max(0, visibleWidth - left);
        spans.emplace_back(left, width);
        left += width;
    }
    return spans;
}

QRect NewListBox::cellRect(int row, int column) const {
    const auto spans = cellSpans();
    if (column < 1 || column > static_cast<int>(spans.size()))
        return {};
    auto [left, width] = spans[column - 1];
    if (m_rightToLeft)
        left = viewport()->width() - left - width;
    // Rows above topLine get a negative top, and rows below the viewport a top past its height.
    return {left, (row - topLine()) * m_rowHeight, width, m_rowHeight};
}

int NewListBox::rowAt(int y) const {
    if (y < 0)
        return -1;
    // y counts from the viewport top, so topLine 10, row height 13 and y 30 give row 12; a point
    // below the last row gives -1.
    const int row = topLine() + y / m_rowHeight;
    return row < ListCount() ? row : -1;
}

int NewListBox::columnAt(int x) const {
    for (int column = 1; column <= m_columns; ++column) {
        // Every row has the same horizontal span, so the top row stands for all; an x outside
        // every column gives 0.
        const QRect cell = cellRect(topLine(), column);
        if (x >= cell.left() && x <= cell.right())
            return column;
    }
    return 0;
}

void NewListBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), m_backColor);
    painter.setFont(font());
    const int top = topLine();
    // Painting stops at the last row or the viewport's bottom, whichever comes first.
    for (int row = top, y = 0; row < ListCount() && y < viewport()->height();
         ++row, y += m_rowHeight)
        paintRow(painter, row, y);
}

void NewListBox::paintRow(QPainter& painter, int row, int y) {
    const int width = viewport()->width();
    const QRect rowRect(0, y, width, m_rowHeight);
    const bool selected = row == m_selected;
    if (selected)
        painter.fillRect(rowRect, kSelectedBack);
    painter.setLayoutDirection(m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const int padding = twipsToPixelsX(kCellPaddingTwips);
    for (int c = 0; c < m_columns; ++c) {
        const QRect cell = cellRect(row, c + 1);
        painter.setPen(selected ? QColor(Qt::white) : m_foreColor);
        // Absolute alignment: with a right-to-left painter a plain AlignRight would be mirrored
        // to the left edge. Text too wide for its cell is elided at its end rather than drawn
        // over the neighbouring column.
        const Qt::Alignment align =
            Qt::AlignVCenter | Qt::AlignAbsolute | (m_rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        const QRect textRect = cell.adjusted(padding, 0, -padding, 0);
        const QString text =
            painter.fontMetrics().elidedText(m_rows[row][c], Qt::ElideRight, textRect.width());
        painter.drawText(textRect, align, text);
        painter.setPen(kLineColor);
        // A column's divider is drawn on its trailing side, which is its left edge when mirrored.
        const int edge = m_rightToLeft ? cell.left() : cell.right();
        painter.drawLine(edge, y, edge, y + m_rowHeight - 1);
    }
    // m_grid adds a line under each row.
    if (m_grid) {
        painter.setPen(kLineColor);
        painter.drawLine(0, y + m_rowHeight - 1, width, y + m_rowHeight - 1);
    }
    // The focus frame appears only after a key or click in the list, and focusOutEvent drops it
    // again.
    if (selected && m_focusFlag) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rowRect;
        option.backgroundColor = kSelectedBack;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void NewListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void NewListBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the row height, so the rows and the scroll range are recomputed.
    if (event->type() == QEvent::FontChange)
        relayout();
}

void NewListBox::keyPressEvent(QKeyEvent* event) {
    m_focusFlag = true;
    const int code = virtualKeyCode(*event);
    // KeyDown is sent before the selection moves, and Click after it for any key, even one that
    // moves nothing.
    emit KeyDown(code, shiftMask(event->modifiers()));
    moveSelection(code);
    viewport()->update();
    emit Click();
}

void NewListBox::moveSelection(int key) {
    const int count = ListCount();
    if (count == 0)
        return;
    const int page = visibleRows();
    const int row = m_selected;
    switch (key) {
    // Left acts as Down and Right as Up. From no selection (-1), both Down and Up pick row 0, and
    // one row of scrolling suffices since the move is by one.
    case kDown:
    case kLeft:
        setSelected(std::min(row + 1, count - 1));
        if (m_selected >= topLine() + page)
            setTopLine(topLine() + 1);
        return;
    case kUp:
    case kRight:
        setSelected(std::max(row - 1, 0));
        if (m_selected < topLine())
            setTopLine(topLine() - 1);
        return;
    case kPageUp:
        // Paging moves by the visible row count and clamps at the ends: with 10 rows and a page of
        // 4, row 5 pages down to 9 and row 2 pages up to 0.
        SelectIt(row < page ? 0 : row - page);
        return;
    case kPageDown:
        SelectIt(row >= count - page ? count - 1 : row + page);
        return;
    case kHome:
        SelectIt(0);
        return;
    case kEnd:
        SelectIt(count - 1);
        return;
    default:
        return;
    }
}

void NewListBox::mousePressEvent(QMouseEvent* event) {
    // An empty list ignores the press entirely, sending neither MouseDown nor Click.
    if (ListCount() == 0)
        return;
    m_focusFlag = true;
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    // A press below the last row keeps the selection but still sends MouseDown and Click.
    if (row >= 0)
        SelectIt(row);
    viewport()->update();
    emit MouseDown(buttonCode(event->button()), shiftMask(event->modifiers()), pos.x(), pos.y());
    emit Click();
}

void NewListBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseUp(buttonCode(event->button()), shiftMask(event->modifiers()), pos.x(), pos.y());
}

void NewListBox::mouseDoubleClickEvent(QMouseEvent*) {
    emit DblClick();
}

void NewListBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit MouseMove(buttonCode(event->buttons()), shiftMask(event->modifiers()), pos.x(), pos.y());
}

void NewListBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    m_focusFlag = false;
    viewport()->update();
}

void NewListBox::scrollContentsBy(int, int) {
    // The deltas are unused, because painting reads the scroll bar's value through topLine.
    viewport()->update();
    emit Scroll();
}

void NewListBox::relayout() {
    const QFontInfo info(font());
    const int fontPixels = info.pixelSize() > 0 ? info.pixelSize() : 1;
    const double points = font().pointSizeF() > 0 ? font().pointSizeF() : info.pointSizeF();
    // Row height comes from the point size at the screen's dpi, plus 2 pixels of padding: 8 points
    // at 96 dpi is 11 pixels, giving 13. The pixel size is used only when no point size is known.
    const int sizePixels = points > 0 ? qRound(points * logicalDpiY() / 72.0) : fontPixels;
    m_rowHeight = std::max(1, sizePixels + twipsToPixelsY(kCellPaddingTwips));
    // The range ends at the first row that still fills the viewport, so 10 rows with 4 visible
    // give 0 to 6.
    const int maximum = std::max(0, ListCount() - visibleRows());
    verticalScrollBar()->setRange(0, maximum);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, m_backColor);
    viewport()->setPalette(palette);
    viewport()->update();
}

void NewListBox::applyFrame() {
    // Border style 0 removes the frame; otherwise appearance 1 gives a sunken panel and any other
    // value a plain box.
    if (m_borderStyle == 0) {
        setFrameStyle(QFrame::NoFrame);
        return;
    }
    setFrameStyle(m_appearance == 1 ? (QFrame::StyledPanel | QFrame::Sunken)
                                    : (QFrame::Box | QFrame::Plain));
}

void NewListBox::setSelected(int row) {
    // Setting the current row again sends no signal.
    if (row == m_selected)
        return;
    const int previous = m_selected;
    m_selected = row;
    emit selectedRowChanged(previous, row);
}

void NewListBox::setTopLine(int row) {
    verticalScrollBar()->setValue(row);
}

void NewListBox::scrollIntoView(int row) {
    const int page = visibleRows();
    const int top = topLine();
    // A row below the view is brought to the bottom, so top 0, page 4 and row 6 give top 3. A row
    // in view leaves the scroll alone. A row above the view is brought to the top, or to the
    // list's start when it lies within the first page.
    if (row >= top + page)
        setTopLine(row - page + 1);
    else if (row >= top)
        return;
    else if (row < page)
        setTopLine(0);
    else
        setTopLine(std::min(row, verticalScrollBar()->maximum()));
}

int NewListBox::twipsToPixelsX(int twips) const {
    // Rounded to the nearest pixel, so 30 twips give 2 pixels at 96 dpi, and 2.5 rounds to 3 at
    // 120 dpi.
    return qRound(static_cast<double>(twips) * logicalDpiX() / kTwipsPerInch);
}

int NewListBox::twipsToPixelsY(int twips) const {
    return qRound(static_cast<double>(twips) * logicalDpiY() / kTwipsPerInch);
}

} // namespace darvona
