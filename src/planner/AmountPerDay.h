#pragma once

#include "planner/PlannerInput.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The end-date planner: how much to learn per study day to finish an entry's book, or its limit,
// by an end date. The window builds an EndDateRequest from its panel when CmdEndDate is clicked,
// calls PlanAmountPerDay and then either writes the amount into the panel's amount box or shows
// the catalogue message EndDateMessageNumber names; the command line plans an entry of a plan.
namespace darvona {

// The stem of the planner's messages in the message catalogue.
inline constexpr std::string_view kEndDateMessageStem = "CmdEndDate_Click_Str";
// The question asked when the period holds more study days than there are units.
inline constexpr int kFewerUnitsQuestion = 4;

enum class EndDateOutcome {
    Amount,           // write EndDateResult::amount into the amount box
    InvalidStartDate, // message 1 (the window's date text is not a date)
    InvalidEndDate,   // message 2
    EndBeforeStart,   // message 3
    Declined,         // the user did not answer Yes to message 4: change nothing
    TooLarge,         // the amount would be more than kLargestAmount: message 5
    NothingToCount,   // nothing to count (Torah aliyot, the week's portion): no message
};

// The amount boxes hold two digits.
inline constexpr int kLargestAmount = 99;

struct EndDateResult {
    EndDateOutcome outcome = EndDateOutcome::Amount;
    int amount = 0; // 1-99 for EndDateOutcome::Amount, else 0
    // The entry's last study day (a day number) at that amount, which may fall after the end
    // date within the tolerance; set by PlanAmountPerDay for an amount.
    std::optional<std::int32_t> lastDay;
};

// The number of the "CmdEndDate_Click_Str" message to show (critical icon, OK button) for an
// outcome; 0 for Amount, Declined and NothingToCount, which show nothing.
int EndDateMessageNumber(EndDateOutcome outcome);

// Asks the user message kFewerUnitsQuestion (question icon, Yes/No/Cancel); true only for Yes.
using ConfirmFewerUnits = std::function<bool()>;

// The whole click: checks the end against the entry's start day, counts the units and the study
// days, applies the tolerance and finds the entry's last study day at the amount. The
// confirmation is called only when there are fewer units than study days.
EndDateResult PlanAmountPerDay(const EndDateRequest& request, const ConfirmFewerUnits& confirm);

// Days from firstDay to lastDay (day numbers), both included, on the schedule's weekdays and not
// kept free for a festival (outsideIsrael chooses the festival days); every day when the
// schedule has no weekday. 0 when no study day falls in the period.
int CountStudyDays(std::int32_t firstDay, std::int32_t lastDay, const StudySchedule& schedule,
                   bool outsideIsrael);

// The amount for `units` over `studyDays` (0 counts as 1), rounded up by the tolerance when the
// study days the units left over after the last day need would run too far past the end date.
EndDateResult AmountForUnits(int units, int studyDays, const Tolerance& tolerance,
                             const ConfirmFewerUnits& confirm);

} // namespace darvona
