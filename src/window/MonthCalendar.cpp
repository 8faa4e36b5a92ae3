/*
 * A QCalendarWidget with Sunday first, only Saturday in red and no week numbers, which emits
 * dateHovered for the day under a moving pointer. The widget gives no way to ask where a day is
 * drawn. So paintCell records each cell's rect in m_cells, and the event filter on the cell
 * viewport looks the pointer up there. A page change clears the map until the new month is
 * painted.
 */
#include "window/MonthCalendar.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTextCharFormat>

namespace darvona {

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setFirstDayOfWeek(Qt::Sunday);
    // The Sabbath alone is the weekend; Qt colours Sunday as well.
    const QTextCharFormat weekday = weekdayTextFormat(Qt::Monday);
    setWeekdayTextFormat(Qt::Sunday, weekday);
    QTextCharFormat sabbath = weekday;
    sabbath.setForeground(Qt::red);
    setWeekdayTextFormat(Qt::Saturday, sabbath);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Without tracking, the viewport gets moves only while a button is held.
    cellArea()->setMouseTracking(true);
    cellArea()->installEventFilter(this);
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] { m_cells.clear(); });
}

QWidget* MonthCalendar::cellArea() const {
    return findChild<QAbstractItemView*>()->viewport();
}

void MonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    QCalendarWidget::paintCell(painter, rect, date);
    m_cells.insert(date, rect);
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cellArea() && event->type() == QEvent::MouseMove) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell)
            if (cell.value().contains(point)) {
                emit dateHovered(cell.key());
                break;
            }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

} // namespace darvona
