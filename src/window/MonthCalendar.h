#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QMap>
#include <QRect>

namespace darvona {

// A month calendar that tells which day is under the pointer.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
  public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // The widget the day cells are drawn on.
    QWidget* cellArea() const;
    // Where a day of the shown month was last drawn on the cell area; empty when it was not.
    QRect cellRect(QDate date) const { return m_cells.value(date); }

  signals:
    void dateHovered(QDate date);

  protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Filled as the cells are drawn: the calendar does not say where a day stands otherwise.
    mutable QMap<QDate, QRect> m_cells;
};

} // namespace darvona
