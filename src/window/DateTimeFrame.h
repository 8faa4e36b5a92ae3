#pragma once

#include "plan/StudySchedule.h"
#include "window/WeekdayBoxes.h"

#include <QGroupBox>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace darvona {

class DateInput;
class MinuteScrollBar;

// "התאמת זמן": when an entry is studied. The start date with its calendar and Hebrew date, the
// start time and the duration (typed in any common form or set by their scroll bars), the study
// days and review days of the week, and the festival days kept free. A wrong date or time is
// marked beside its box as soon as the user leaves it.
class DateTimeFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit DateTimeFrame(QWidget* parent = nullptr);

    QString startDateText() const;
    void setStartDateText(const QString& text);
    void setStartDay(std::int32_t day);
    // The start date as a day number; none while the box holds no date.
    std::optional<std::int32_t> startDay() const;
    // The minutes the boxes hold; none while a box holds no time. An empty box holds its scroll
    // bar's.
    std::optional<int> startMinutes() const;
    std::optional<int> durationMinutes() const;
    // The ticked study days: bit k - 1 for weekday k.
    std::uint8_t weekdays() const;
    NoStudyDays noStudyDays() const;
    // All of it; the date and the times must be readable (the add command checks them first).
    StudySchedule schedule() const;

    // An entry's start date, time, duration and festival days kept free; its study and review
    // weekdays apart, since the daily folio ticks every day once it is shown.
    void showSchedule(const StudySchedule& schedule);
    void showWeekdays(const StudySchedule& schedule);

    // A readable start date is written back in its standard form.
    void normaliseDate();
    // Reads both time boxes as leaving them does.
    void checkTimes();
    // The daily folio is studied every day: the weekdays are ticked and locked while it is
    // chosen.
    void setDailyCycle(bool chosen);

    void applyLanguage(bool english);

  signals:
    // The start date, the study days or the days kept free changed.
    void scheduleEdited();
    // A catalogue message (its key stem, number 1) for a choice the frame refuses.
    void refused(const QString& messageKey);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createDateRows(QGridLayout* grid);
    void createTimeRows(QGridLayout* grid);
    void createDayRows(QGridLayout* grid);
    void applyTexts(bool english);
    void checkTimeBox(QLineEdit* box, MinuteScrollBar* bar, QLabel* check);
    void showTimeCheck(QLabel* check, bool wrong);
    void studyDayClicked(int index);
    void reviewDayClicked(int index);

    QLabel* m_startDateLabel = nullptr;
    QLineEdit* m_startDate = nullptr;
    QToolButton* m_calendarButton = nullptr;
    QLabel* m_hebrewDate = nullptr;
    DateInput* m_dateInput = nullptr; // owned by the date box
    QLabel* m_timeLabel = nullptr;
    QLineEdit* m_time = nullptr;
    MinuteScrollBar* m_timeBar = nullptr;
    QLabel* m_timeCheck = nullptr; // beside the time: what is wrong with it
    QLabel* m_durationLabel = nullptr;
    QLineEdit* m_duration = nullptr;
    MinuteScrollBar* m_durationBar = nullptr;
    QLabel* m_durationCheck = nullptr;
    QLabel* m_daysLabel = nullptr;
    WeekdayBoxes m_days{};
    // Review days, never study days of the same entry.
    QLabel* m_reviewDaysLabel = nullptr;
    WeekdayBoxes m_reviewDays{};
    // The days kept free of study: festival days, intermediate days, 9 Av.
    QLabel* m_noStudyLabel = nullptr;
    std::array<QCheckBox*, 3> m_noStudy{};
    bool m_english = false;
};

} // namespace darvona
