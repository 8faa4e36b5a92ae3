#pragma once

#include "planner/AmountPerDay.h"
#include "planner/PlannerInput.h"

#include <QObject>

#include <optional>

class QLineEdit;

namespace darvona {

class MainWindow;

// What the planner reads from the window at the click: the chosen book's panel as an entry
// starting on the start date with the ticked weekdays, the end date and the chosen tolerance
// with its value. No request when a date text is not a date; `refusal` says which.
struct EndDateReading {
    std::optional<EndDateRequest> request;
    EndDateOutcome refusal = EndDateOutcome::Amount;
};
EndDateReading ReadEndDateRequest(const MainWindow& window);

// The amount-per-day box of the chosen book's panel; nullptr for a book without one.
QLineEdit* AmountBox(const MainWindow& window);

// The click on CmdEndDate: computes the amount per day, writes it into the amount box, flashes
// the box and moves the focus to CmdAdd; or shows why it cannot.
void CmdEndDate_Click(MainWindow& window);

// The two tolerance boxes of the end-date frame take only digits and cannot be left holding
// anything but a number. Its owner destroys it before the window's controls.
class EndDateInputs : public QObject {
    Q_OBJECT
  public:
    explicit EndDateInputs(MainWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void checkOnLeaving(QLineEdit* box);

    MainWindow& m_window;
    bool m_checking = false; // the message box itself takes the focus from the box
};

} // namespace darvona
