/*
 * Turns the end-date form into a planning request, runs the amount-per-day planner and reports the
 * result through the command host. CmdEndDate_Click reads the form, gives up silently without an
 * entry, builds the request with ReadEndDateRequest and checks the chosen tolerance text. Only
 * then does it plan, asking the user through a callback whether to accept fewer units.
 * EndDateInputs guards the two tolerance boxes as they are typed in and left, and reports a
 * refused box through its signal.
 */
#include "window/EndDatePlanner.h"

#include "calendar/GregorianCalendar.h"
#include "planner/AmountPerDay.h"
#include "window/CommandHost.h"
#include "window/UserDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace darvona {

namespace {

// Keys of the messages that refuse a non-numeric percent or days tolerance; SayToleranceNotNumber
// shows message 1 of whichever matches the kind.
const QString kPercentCheck = QStringLiteral("TxtEndDatePercent_LostFocus_Str");
const QString kDaysCheck = QStringLiteral("TxtEndDateDays_LostFocus_Str");

bool IsAsciiDigit(QChar c) {
    return c >= '0' && c <= '9';
}

// Only a non-empty run of ASCII digits counts: "07" passes, while "", "-3" and " 5" do not.
bool IsNumber(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// QString::toInt yields 0 for text that is not a number, and only the chosen kind's text is
// checked before planning, so the other kind may be read as 0.
Tolerance ReadTolerance(const EndDateForm& form) {
    Tolerance tolerance;
    tolerance.kind = form.toleranceKind;
    tolerance.percent = form.percent.toInt();
    tolerance.days = form.days.toInt();
    return tolerance;
}

// A tolerance text left non-numeric (a stored preference, a paste) is refused as on leaving it.
bool ToleranceReadable(CommandHost& host, const EndDateForm& form) {
    const bool percent = form.toleranceKind == ToleranceKind::Percent;
    if (IsNumber(percent ? form.percent : form.days))
        return true;
    SayToleranceNotNumber(host, form.toleranceKind);
    host.focusTolerance(form.toleranceKind);
    return false;
}

} // namespace

EndDateReading ReadEndDateRequest(const EndDateForm& form) {
    const auto start = ParseDateText(form.startDate.toStdString());
    // The start date is checked first, so when both dates are unreadable the refusal names the
    // start date.
    if (!start)
        return {std::nullopt, EndDateOutcome::InvalidStartDate};
    const auto end = ParseDateText(form.endDate.toStdString());
    if (!end)
        return {std::nullopt, EndDateOutcome::InvalidEndDate};
    EndDateRequest request;
    request.entry.schedule.startDay = DateToDayNumber(*start);
    request.entry.schedule.weekdays = form.weekdays;
    request.entry.schedule.noStudy = form.noStudy;
    request.outsideIsrael = form.outsideIsrael;
    if (form.entry)
        request.entry.values = *form.entry;
    request.endDay = DateToDayNumber(*end);
    request.tolerance = ReadTolerance(form);
    return {request, EndDateOutcome::Amount};
}

void CmdEndDate_Click(CommandHost& host) {
    const EndDateForm form = host.readEndDateForm();
    if (!form.entry)
        return;
    const EndDateReading reading = ReadEndDateRequest(form);
    // The dates are read before this check, but a tolerance refusal is shown first; a bad date is
    // only reported once the tolerance is a number.
    if (!ToleranceReadable(host, form))
        return;
    const QString stem =
        QString::fromUtf8(kEndDateMessageStem.data(), qsizetype(kEndDateMessageStem.size()));
    // With no request the result carries the date refusal, which then takes the same path as a
    // planner refusal; a message number of 0 shows nothing.
    EndDateResult result{reading.refusal, 0, {}};
    if (reading.request)
        result = PlanAmountPerDay(*reading.request, [&] {
            return host.messages(stem, kFewerUnitsQuestion, StyleQuestion) == AnswerYes;
        });
    if (result.outcome != EndDateOutcome::Amount) {
        if (const int number = EndDateMessageNumber(result.outcome))
            host.messages(stem, number, StyleCritical);
        return;
    }
    host.showPlannedAmount(result.amount, result.lastDay);
}

void SayToleranceNotNumber(CommandHost& host, ToleranceKind kind) {
    host.messages(kind == ToleranceKind::Percent ? kPercentCheck : kDaysCheck, 1, StyleCritical);
}

EndDateInputs::EndDateInputs(QLineEdit* percent, QLineEdit* days) : m_percent(percent) {
    for (QLineEdit* box : {percent, days}) {
        // Each box holds at most two characters, so a tolerance runs from 0 to 99 percent or days.
        box->setMaxLength(2);
        box->installEventFilter(this);
    }
}

bool EndDateInputs::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::KeyPress) {
        // Only typed characters are filtered, and of them only digits get through. Keys that
        // type nothing printable (Tab, Enter, Backspace, the arrows) keep their usual work.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Returning true swallows the key: 'a' is dropped, while '5' and Backspace pass. Text that
        // arrives without a typed key, such as a paste, is not filtered here.
        return !text.isEmpty() && text.at(0).isPrint() && !IsAsciiDigit(text.at(0));
    }
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of this window is leaving the box: not a switch to
        // another program or to a message box, nor the window being closed or torn down.
        const QWidget* next = QApplication::focusWidget();
        if (next && next->window() == box->window())
            checkOnLeaving(box);
    }
    return false;
}

void EndDateInputs::checkOnLeaving(QLineEdit* box) {
    // m_checking stops a second refusal while the first is handled: the message shown for refused
    // takes the focus, which sends this box another FocusOut.
    if (m_checking || IsNumber(box->text()))
        return;
    m_checking = true;
    emit refused(box == m_percent ? ToleranceKind::Percent : ToleranceKind::Days);
    box->setFocus();
    m_checking = false;
}

} // namespace darvona
