#pragma once

#include <QDate>
#include <QFrame>
#include <QObject>
#include <QPointer>

class QLabel;
class QLineEdit;
class QToolButton;

namespace darvona {

class MonthCalendar;

// A month calendar that pops up under a date box. The label under the month shows the Hebrew
// date of the day under the pointer.
class DatePopup : public QFrame {
    Q_OBJECT
  public:
    DatePopup(QDate shown, QWidget* parent);

    MonthCalendar* calendar() const { return m_calendar; }
    QLabel* hebrewDate() const { return m_hebrewDate; }

  signals:
    void chosen(QDate date);

  private:
    void showHebrewDate(QDate date);

    MonthCalendar* m_calendar;
    QLabel* m_hebrewDate;
};

// A date box as people use it: a date typed in a common form (1/1/2027, 1.1.2027, 01-01-27,
// 2027-01-01) is written back as DD/MM/YYYY when the user leaves the box, and the Hebrew date of
// the day stands beside it; a text that is no date is marked there instead, as soon as the user
// leaves the box. The button beside it opens a month calendar.
class DateInput : public QObject {
    Q_OBJECT
  public:
    DateInput(QLineEdit* box, QToolButton* calendarButton, QLabel* hebrewDate);

    // A readable date is written back in the standard form; other text stays as typed, for the
    // command that reads it to refuse.
    void normalise();
    // The words of the mark beside a wrong date.
    void applyLanguage(bool english);
    // The open calendar, if any.
    DatePopup* popup() const { return m_popup; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showHebrewDate();
    // On leaving the box: the date in the standard form, or the mark of a wrong one.
    void check();
    void showWrong(bool wrong);
    void openCalendar();

    QLineEdit* m_box;
    QLabel* m_hebrewDate;
    QPointer<DatePopup> m_popup;
    bool m_english = false;
    bool m_wrong = false;
};

} // namespace darvona
