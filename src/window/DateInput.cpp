/*
 * Implements the date box. DateInput watches a line edit and shows the Hebrew date of a readable
 * text in a label while it is typed. On Return, or when focus leaves the box, it rewrites the text
 * as DD/MM/YYYY or marks it as wrong. The calendar button opens a DatePopup, whose chosen signal
 * writes the date back into the box. m_popup allows only one popup at a time. m_wrong keeps a
 * wrong mark standing while the user types, until the text becomes a date or is emptied.
 */
#include "window/DateInput.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/HebrewDateText.h"
#include "window/MonthCalendar.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace darvona {

namespace {

std::optional<MyDate> readBox(const QLineEdit* box) {
    return ReadDateText(box->text().toStdString());
}

QString hebrewText(const MyDate& date) {
    std::string text;
    HebrewDateText().appendTo(text, DateToDayNumber(date), date);
    return QString::fromStdString(text);
}

} // namespace

DatePopup::DatePopup(QDate shown, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_calendar(new MonthCalendar), m_hebrewDate(new QLabel) {
    setObjectName(QStringLiteral("DatePopup"));
    // The popup deletes itself on close, and the QPointer m_popup then becomes null, which lets
    // openCalendar make a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    // Month and weekday names follow the layout direction: Hebrew in a right-to-left window,
    // English otherwise.
    m_calendar->setLocale(
        QLocale(layoutDirection() == Qt::RightToLeft ? QLocale::Hebrew : QLocale::English));
    // An empty or unreadable box gives an invalid date, which leaves the calendar's own default
    // selection.
    if (shown.isValid())
        m_calendar->setSelectedDate(shown);
    m_hebrewDate->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_calendar);
    layout->addWidget(m_hebrewDate);
    // The label starts with the Hebrew date of the selected day, before the pointer hovers over
    // any day.
    showHebrewDate(m_calendar->selectedDate());
    // A pop-up's keys go to its own focus widget: the calendar's days, as in any date picker
    // (arrows, Page Up and Page Down, Enter).
    m_calendar->setFocus(Qt::PopupFocusReason);
    connect(m_calendar, &MonthCalendar::dateHovered, this, &DatePopup::showHebrewDate);
    // A click on a day and an activation (Enter or double-click) both choose the date and close
    // the popup.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        emit chosen(date);
        close();
    });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate date) {
        emit chosen(date);
        close();
    });
}

void DatePopup::showHebrewDate(QDate date) {
    m_hebrewDate->setText(hebrewText(MakeMyDate(date.day(), date.month(), date.year())));
}

DateInput::DateInput(QLineEdit* box, QToolButton* calendarButton, QLabel* hebrewDate)
    : QObject(box), m_box(box), m_hebrewDate(hebrewDate) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &DateInput::showHebrewDate);
    connect(box, &QLineEdit::returnPressed, this, &DateInput::check);
    connect(calendarButton, &QToolButton::clicked, this, &DateInput::openCalendar);
    showHebrewDate();
}

void DateInput::normalise() {
    // The text is rewritten only when it differs from the standard form, e.g. "1/1/2027" becomes
    // "01/01/2027". A text already in standard form fires no textChanged.
    if (const auto date = readBox(m_box)) {
        const QString standard = QString::fromStdString(FormatDateText(*date));
        if (standard != m_box->text())
            m_box->setText(standard);
    }
}

void DateInput::applyLanguage(bool english) {
    m_english = english;
    // Applies the current mark again so that its words change language. A right date stays
    // unmarked.
    showWrong(m_wrong);
}

bool DateInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::FocusOut)
        check();
    // Returns false so the box still receives its focus-out event.
    return false;
}

// While the date is being typed only a finished date shows, as its Hebrew date.
void DateInput::showHebrewDate() {
    const auto date = readBox(m_box);
    // A readable or empty text clears the mark. A half-typed text leaves an existing mark
    // standing; with no mark, it empties the label.
    if (date || m_box->text().trimmed().isEmpty())
        showWrong(false);
    if (!m_wrong)
        m_hebrewDate->setText(date ? hebrewText(*date) : QString());
}

void DateInput::check() {
    normalise();
    // normalise runs first, so an empty text is never marked and only unreadable text is marked.
    showWrong(!m_box->text().trimmed().isEmpty() && !readBox(m_box));
}

void DateInput::showWrong(bool wrong) {
    m_wrong = wrong;
    QPalette palette = m_hebrewDate->palette();
    // The colour of a default palette restores the normal text colour when the mark is cleared.
    palette.setColor(QPalette::WindowText,
                     wrong ? QColor(Qt::red) : QPalette().color(QPalette::WindowText));
    m_hebrewDate->setPalette(palette);
    if (wrong)
        m_hebrewDate->setText(m_english ? QStringLiteral("Not a date: day/month/year")
                                        : QStringLiteral("תאריך שגוי: יום/חודש/שנה"));
}

void DateInput::openCalendar() {
    // A second click while the popup is open is ignored.
    if (m_popup)
        return;
    const auto date = readBox(m_box);
    const QDate shown = date ? QDate(date->Year, date->Month, date->Day) : QDate();
    m_popup = new DatePopup(shown, m_box);
    connect(m_popup, &DatePopup::chosen, this, [this](QDate chosen) {
        m_box->setText(QString::fromStdString(
            FormatDateText(MakeMyDate(chosen.day(), chosen.month(), chosen.year()))));
        // Focus goes back to the box, so the next focus-out checks the chosen date.
        m_box->setFocus();
    });
    m_popup->adjustSize();
    // Under the box, its reading-side edges lined up with the box's.
    const QPoint below =
        m_box->layoutDirection() == Qt::RightToLeft
            ? m_box->mapToGlobal(m_box->rect().bottomRight()) - QPoint(m_popup->width() - 1, 0)
            : m_box->mapToGlobal(m_box->rect().bottomLeft());
    m_popup->move(below);
    m_popup->show();
}

} // namespace darvona
