#include "window/EndDatePlanner.h"

#include "calendar/GregorianCalendar.h"
#include "planner/AmountPerDay.h"
#include "window/ControlHelpers.h"
#include "window/Flash.h"
#include "window/MainWindow.h"
#include "window/UserDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace darvona {

namespace {

constexpr std::string_view kPercentCheck = "TxtEndDatePercent_LostFocus_Str";
constexpr std::string_view kDaysCheck = "TxtEndDateDays_LostFocus_Str";

bool IsAsciiDigit(QChar c) {
    return c >= '0' && c <= '9';
}

bool IsNumber(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

Tolerance ReadTolerance(const MainWindow& window) {
    Tolerance tolerance;
    tolerance.kind =
        window.OptEndDate[1]->isChecked() ? ToleranceKind::Days : ToleranceKind::Percent;
    tolerance.percent = window.TxtEndDatePercent->text().toInt();
    tolerance.days = window.TxtEndDateDays->text().toInt();
    return tolerance;
}

// A tolerance text left non-numeric (a stored preference, a paste) is refused as on leaving it.
bool ToleranceReadable(MainWindow& w, const Tolerance& tolerance) {
    const bool percent = tolerance.kind == ToleranceKind::Percent;
    QLineEdit* box = percent ? w.TxtEndDatePercent : w.TxtEndDateDays;
    if (IsNumber(box->text()))
        return true;
    w.Messages(percent ? kPercentCheck : kDaysCheck, 1, StyleCritical);
    box->setFocus();
    return false;
}

} // namespace

EndDateReading ReadEndDateRequest(const MainWindow& window) {
    const auto start = ParseDateText(window.TxtDate->text().toStdString());
    if (!start)
        return {std::nullopt, EndDateOutcome::InvalidStartDate};
    const auto end = ParseDateText(window.TxtEndDate->text().toStdString());
    if (!end)
        return {std::nullopt, EndDateOutcome::InvalidEndDate};
    EndDateRequest request;
    request.entry.schedule.startDay = DateToDayNumber(*start);
    request.entry.schedule.weekdays = window.chosenWeekdays();
    request.entry.schedule.noStudy = window.chosenNoStudyDays();
    request.outsideIsrael = window.ChkOutsideIsrael->isChecked();
    request.entry.values = window.panelValues(window.chosenBook());
    request.endDay = DateToDayNumber(*end);
    request.tolerance = ReadTolerance(window);
    return {request, EndDateOutcome::Amount};
}

QLineEdit* AmountBox(const MainWindow& w) {
    switch (static_cast<Book>(w.chosenBook())) {
    case Book::Bavli:
        return w.TxtBavliDapim;
    case Book::Mishnayot:
        return w.TxtMishnayot;
    case Book::MishnaBerura:
        return chosenIndex(w.OptStartMB) == 2 ? w.TxtMBAmudim : w.TxtSeifim;
    case Book::Torah:
        return w.TxtTora;
    case Book::Neviim:
        return w.TxtNavi;
    case Book::Ketuvim:
        return w.TxtKtuvim;
    case Book::Kitzur:
        return w.TxtKSHASeifimPDay;
    case Book::Chinuch:
        return w.TxtChinuchMitsvotPDay;
    default:
        return nullptr;
    }
}

void CmdEndDate_Click(MainWindow& window) {
    QLineEdit* box = AmountBox(window);
    if (!box)
        return;
    window.normaliseDates();
    const EndDateReading reading = ReadEndDateRequest(window);
    if (!ToleranceReadable(window, ReadTolerance(window)))
        return;
    EndDateResult result{reading.refusal, 0};
    if (reading.request)
        result = PlanAmountPerDay(*reading.request, [&] {
            return window.Messages(kEndDateMessageStem, kFewerUnitsQuestion, StyleQuestion) ==
                   AnswerYes;
        });
    if (result.outcome != EndDateOutcome::Amount) {
        if (const int number = EndDateMessageNumber(result.outcome))
            window.Messages(kEndDateMessageStem, number, StyleCritical);
        return;
    }
    box->setText(QString::number(result.amount));
    Flash(box, {QPalette::Base});
    window.CmdAdd->setFocus();
}

EndDateInputs::EndDateInputs(MainWindow& window) : m_window(window) {
    for (QLineEdit* box : {window.TxtEndDatePercent, window.TxtEndDateDays}) {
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
    if (m_checking || IsNumber(box->text()))
        return;
    m_checking = true;
    m_window.Messages(box == m_window.TxtEndDatePercent ? kPercentCheck : kDaysCheck, 1,
                      StyleCritical);
    box->setFocus();
    m_checking = false;
}

} // namespace darvona
