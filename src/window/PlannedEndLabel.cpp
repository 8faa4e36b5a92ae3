/*
 * Shows the planner's daily amount with the weekday and date of the last day. It keeps those
 * inputs and the language, and render redraws the whole text whenever any of them changes.
 */
#include "window/PlannedEndLabel.h"

#include "calendar/GregorianCalendar.h"
#include "window/BidiText.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <array>

namespace darvona {

namespace {

constexpr std::array<const char*, 7> kHebrewDays = {"ראשון", "שני",  "שלישי", "רביעי",
                                                    "חמישי", "שישי", "שבת"};
constexpr std::array<const char*, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};

} // namespace

PlannedEndLabel::PlannedEndLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LblPlannedEnd"));
    setWordWrap(true);
}

void PlannedEndLabel::showPlan(int amount, std::optional<std::int32_t> lastDay) {
    m_amount = amount;
    m_lastDay = lastDay;
    render();
}

// The amount is kept; only the day is dropped, which empties the label.
void PlannedEndLabel::forget() {
    m_lastDay.reset();
    render();
}

void PlannedEndLabel::applyLanguage(bool english) {
    m_english = english;
    render();
}

void PlannedEndLabel::render() {
    if (!m_lastDay) {
        clear();
        return;
    }
    // WeekdayOf is taken as 1-based against the tables' order: 1 indexes Sunday, 7 Saturday.
    const auto weekday = static_cast<std::size_t>(WeekdayOf(*m_lastDay) - 1);
    // The date is isolated so its digits and separators keep their order inside the right-to-left
    // sentence.
    const QString date = isolated(dayText(*m_lastDay));
    const QString text = m_english ? QStringLiteral("%1 a day: the study ends on %2 %3")
                                   : QStringLiteral("%1 ליום: הלימוד מסתיים ביום %2 %3");
    setText(text.arg(m_amount).arg(
        inLanguage(m_english, kHebrewDays[weekday], kEnglishDays[weekday]), date));
}

} // namespace darvona
