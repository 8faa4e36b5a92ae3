#pragma once

#include "planner/AmountPerDay.h"
#include "planner/PlannerInput.h"
#include "window/EndDateForm.h"

#include <QObject>

#include <optional>

class QLineEdit;

namespace darvona {

class CommandHost;

// The planner's request from the form: the panel's entry starting on the start date with the
// ticked weekdays, the end date and the chosen tolerance with its value. No request when a date
// text is not a date; `refusal` says which.
struct EndDateReading {
    std::optional<EndDateRequest> request;
    EndDateOutcome refusal = EndDateOutcome::Amount;
};
EndDateReading ReadEndDateRequest(const EndDateForm& form);

// The click on CmdEndDate: computes the amount per day and has the window show it in the chosen
// panel's amount box; or shows why it cannot.
void CmdEndDate_Click(CommandHost& host);

// Tells the user that the tolerance chosen must be a number.
void SayToleranceNotNumber(CommandHost& host, ToleranceKind kind);

// The two tolerance boxes of the end-date frame take only digits, and a box left holding
// anything but a number is refused and keeps the focus. Its owner destroys it before the boxes.
class EndDateInputs : public QObject {
    Q_OBJECT
  public:
    EndDateInputs(QLineEdit* percent, QLineEdit* days);

  signals:
    // A box is being left holding no number; once this returns, it takes the focus back.
    void refused(ToleranceKind kind);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void checkOnLeaving(QLineEdit* box);

    QLineEdit* m_percent;
    bool m_checking = false; // the message box itself takes the focus from the box
};

} // namespace darvona
