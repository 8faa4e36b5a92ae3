#pragma once

#include "generation/DayStudy.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace darvona {

class DayBox;

// The "היום" view: the study of one day per entry (time, text, review and heading lines
// marked), a check per entry "למדתי עד היום" and the entries that are behind, with a date picker
// for another day. It shows what its source gives and asks for marks; the window owns the plan.
class TodayView : public QDialog {
    Q_OBJECT
  public:
    // source(day) gives the study of that day as the plan stands.
    using Source = std::function<DayStudy(std::int32_t day)>;

    TodayView(Source source, QWidget* parent = nullptr);

    // Shows the day (a day number) and reads the plan again.
    void showDay(std::int32_t day);
    // Reads the plan again for the day shown.
    void refresh();
    void applyLanguage(bool english);
    std::int32_t day() const { return m_day; }
    // While a schedule run reads the plan the checks show the marks but do not change them.
    void setMarkingLocked(bool locked);

  signals:
    // The user ticked (learned) or cleared the check of entry `row` on day `day`.
    void learnedChosen(int row, bool learned, std::int32_t day);

  private:
    void fill();
    void itemChanged(QTreeWidgetItem* item, int column);
    QString kindText(LineKind kind) const;
    QString behindText(const BehindEntry& entry) const;

    Source m_source;
    bool m_english = false;
    bool m_filling = false;
    bool m_markingLocked = false;
    std::int32_t m_day = 0;
    DayStudy m_study;
    QLabel* m_dateLabel;
    DayBox* m_date;
    QLabel* m_linesLabel;
    QTreeWidget* m_lines;
    QLabel* m_behindLabel;
    QTreeWidget* m_behind;
};

} // namespace darvona
