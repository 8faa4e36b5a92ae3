/*
 * Puts a line edit, a calendar button and a Hebrew-date label in a two-row grid, with DateInput
 * tying the three together, and reports the box's content as a day number. m_shown holds the last
 * day reported or set, and dayChanged fires only when the text reads as a date different from it.
 */
#include "window/DayBox.h"

#include "calendar/GregorianCalendar.h"
#include "window/ControlHelpers.h"
#include "window/DateInput.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace darvona {

DayBox::DayBox(const QString& name, QWidget* parent)
    : QWidget(parent), m_text(new QLineEdit(this)) {
    m_text->setObjectName(name);
    auto* calendar = new QToolButton(this);
    calendar->setText(QStringLiteral("..."));
    auto* hebrew = new QLabel(this);
    m_input = new DateInput(m_text, calendar, hebrew);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_text, 0, 0);
    grid->addWidget(calendar, 0, 1);
    grid->addWidget(hebrew, 1, 0, 1, 2);
    connect(m_text, &QLineEdit::textChanged, this, [this] {
        const std::optional<std::int32_t> now = day();
        // Text that is no date, or another form of the day already shown, emits nothing; m_shown
        // keeps the last readable day.
        if (now && now != m_shown) {
            m_shown = now;
            emit dayChanged(*now);
        }
    });
}

std::optional<std::int32_t> DayBox::day() const {
    const std::optional<MyDate> date = ReadDateText(m_text->text().toStdString());
    if (!date)
        return std::nullopt;
    return DateToDayNumber(*date);
}

void DayBox::setDay(std::int32_t day) {
    // m_shown is set before setText, so the textChanged handler reads the same day and stays
    // silent for a day set by code.
    m_shown = day;
    m_text->setText(dayText(day));
}

} // namespace darvona
