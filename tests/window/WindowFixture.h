#pragma once

#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "calendar/Clock.h"
#include "calendar/GregorianCalendar.h"
#include "window/BookPanel.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace darvona::test {

// Every window of a test starts on the same day, whenever the test runs.
inline const std::int32_t kToday = DateToDayNumber(15, 3, 2026);

class FixedDay {
  public:
    FixedDay() { Clock::setCurrent(&m_clock); }
    ~FixedDay() { Clock::setCurrent(nullptr); }
    FixedDay(const FixedDay&) = delete;
    FixedDay& operator=(const FixedDay&) = delete;

  private:
    FixedClock m_clock{kToday, std::chrono::sys_seconds{}};
};

// A freshly started main window whose boxes are answered by a script.
class WindowTest : public ::testing::Test {
  protected:
    explicit WindowTest(bool meUse = false) : window(std::make_unique<MainWindow>(meUse)) {
        window->setDialogs(&dialogs);
    }
    // Shows the window and lets it settle, as a user would first see it.
    void showWindow() {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void chooseBook(int book) { control<QListWidget>("LstSfarim")->setCurrentRow(book); }
    // The start date of a row of the study list, as the date box shows it.
    QString startDateOf(int row) const {
        const std::int32_t day = window->studyList().entry(row).schedule.startDay;
        return QString::fromStdString(FormatDateText(day));
    }
    // A control of the window, a book panel's included, by its object name.
    template <class Control> Control* control(const QString& name) const {
        return findControl<Control>(*window, name);
    }
    // The study-day boxes, Sunday first.
    std::vector<QCheckBox*> studyDays() const {
        std::vector<QCheckBox*> days;
        for (int day = 0; day < 7; ++day)
            days.push_back(control<QCheckBox>(arrayName("ChkDays", day)));
        return days;
    }
    BookPanel& panel(int book) { return window->bookPanel(static_cast<Book>(book)); }
    static void choose(QComboBox* combo, int position) { combo->setCurrentIndex(position - 1); }
    static int position(const QComboBox* combo) { return combo->currentIndex() + 1; }

    FixedDay today; // before the window, which reads it
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

} // namespace darvona::test
