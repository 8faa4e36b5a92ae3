#pragma once

#include "calculators/CalcContext.h"
#include "calendar/GregorianCalendar.h"
#include "plan/StudySchedule.h"
#include "schedule/ScheduleLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darvona {

// What every calculator shares: the study days of an entry (start date, weekday mask, the festival
// days it keeps free, times and book label), its review days, the progress label, the stop
// checkpoints and the hand-over of the entry's lines to the store. Only lines of the context's
// days are handed over, and the walk ends once past them. Constructing it shows the progress
// label.
class PortionWalk {
  public:
    PortionWalk(CalcContext& ctx, const StudySchedule& when, std::string_view familyLabel);
    ~PortionWalk();
    PortionWalk(const PortionWalk&) = delete;
    PortionWalk& operator=(const PortionWalk&) = delete;

    std::int32_t dayNumber() const { return m_dayNumber; }
    std::int32_t startDayNumber() const { return m_startDayNumber; }

    // Room for the lines of this many study days (headings may come on top).
    void expectDays(std::size_t days) { m_ctx.LstAll.reservePending(days); }

    // Starts the line of the next study day; the caller writes the portion's text into it until
    // closeDay.
    std::string& openDay();
    // Ends the open line and moves on to the following day.
    void closeDay();
    // A line of its own before the next study day's portion, dated that day, with start time
    // and duration 0 so that it sorts before the portion.
    void writeHeading(std::string_view text);
    // True once the walk is past the last day whose lines are kept: nothing it does after that
    // is kept.
    bool pastLastDay() const { return m_dayNumber > m_lastDay; }
    // The walk ends at pastLastDay() with units left to study: past 31/12/9999, that cuts the
    // entry short, and the run is told.
    void stopWithUnitsLeft();

    bool hasReviewDays() const { return m_when.reviewDays != 0; }
    // The next review day before the next study day, the walk moving past it; no value when the
    // study day comes first. Review days kept free for a festival do not count.
    std::optional<std::int32_t> reviewDayBeforeStudy();
    // The same before `day`, a later study day: with no review day left the walk is at `day`.
    std::optional<std::int32_t> reviewDayBefore(std::int32_t day);
    // The first study day on or after `day`.
    std::int32_t studyDayFrom(std::int32_t day) const;
    // The first review day after the last study day, for what was studied since the last review.
    std::optional<std::int32_t> reviewDayAfterStudy() const;
    // Starts a review line dated `day`, at the entry's time; the caller writes the span into it,
    // then closeReview stores the line.
    std::string& openReview(std::int32_t day);
    void closeReview();

    // A checkpoint: false when a stop was requested (the walk must then end without finish).
    // The second form also shows the given number of "I"s when the walk goes on.
    bool checkpoint();
    bool checkpoint(int bars);
    // Some walks hide the label on a stop instead of only clearing it.
    void hideLabelOnStop() { m_hideOnStop = true; }

    // Hides the progress label and hands the entry's lines to the store.
    void finish();

  private:
    bool keptFree(std::int32_t day) const;
    bool isReviewDay(std::int32_t day) const;
    void seekStudyDay();
    void keep(std::int32_t day, LineKind kind, std::string_view text);

    CalcContext& m_ctx;
    std::string_view m_label;
    StudySchedule m_when;
    // Dates past 31/12/9999 cannot be written: the walk's lines end before them.
    std::int32_t m_lastDay = kLastDayNumber;
    std::int32_t m_reviewDay = 0;
    std::int32_t m_startDayNumber = 0;
    std::int32_t m_dayNumber = 0;
    bool m_hideOnStop = false;
    std::string m_line;
};

} // namespace darvona
