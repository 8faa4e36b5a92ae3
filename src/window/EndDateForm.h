#pragma once

#include "plan/StudySchedule.h"
#include "plan/TypedEntry.h"
#include "planner/PlannerInput.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace darvona {

// What the end-date planner reads from the window at the click, as the user left it: the date
// texts, the chosen book's panel as an entry, the weekdays and festival days kept free, and the
// chosen tolerance with the texts of both tolerance boxes.
struct EndDateForm {
    QString startDate;
    QString endDate;
    std::optional<BookEntry> entry; // none while no book is chosen
    std::uint8_t weekdays = 0;      // bit k - 1 for weekday k
    NoStudyDays noStudy;
    bool outsideIsrael = false;
    ToleranceKind toleranceKind = ToleranceKind::Percent;
    QString percent;
    QString days;
};

} // namespace darvona
