#include "calculators/PortionWalk.h"

#include "calendar/GregorianCalendar.h"

namespace darvona {

PortionWalk::PortionWalk(CalcContext& ctx, const StudySchedule& when, std::string_view familyLabel)
    : m_ctx(ctx), m_label(ctx.options.ChkSeferName ? familyLabel : std::string_view{}),
      m_prefix(ctx.options.ChkWeekDay, ctx.options.ChkLDate || !ctx.options.OptOutlookPersonal,
               ctx.options.ChkHDate && ctx.options.OptOutlookPersonal, when.startMinutes,
               when.durationMinutes),
      m_headingPrefix(ctx.options.ChkWeekDay,
                      ctx.options.ChkLDate || !ctx.options.OptOutlookPersonal,
                      ctx.options.ChkHDate && ctx.options.OptOutlookPersonal, 0, 0),
      m_when(when), m_startDayNumber(when.startDay), m_dayNumber(m_startDayNumber) {
    m_ctx.run.showProgress(0);
}

// Moves to the next day of the weekday mask; a mask without any study day leaves the portion
// on the seventh day after, so the walk still ends.
void PortionWalk::seekStudyDay() {
    for (int advance = 0; advance < 7; ++advance) {
        if (m_when.studiesOn(WeekdayOf(m_dayNumber)))
            return;
        ++m_dayNumber;
    }
}

void PortionWalk::startLine(DayLinePrefix& prefix) {
    seekStudyDay();
    m_line.clear();
    if (pastLastDay())
        return;
    prefix.appendTo(m_line, m_dayNumber);
    m_line += m_label;
}

std::string& PortionWalk::openDay() {
    startLine(m_prefix);
    return m_line;
}

// The line is built in one reused buffer and stored as an exact-size copy, so a long plan
// holds no spare capacity per line.
void PortionWalk::closeDay() {
    if (!pastLastDay())
        m_lines.emplace_back(m_line);
    ++m_dayNumber;
}

void PortionWalk::writeHeading(std::string_view text) {
    startLine(m_headingPrefix);
    if (pastLastDay())
        return;
    m_line += text;
    m_lines.emplace_back(m_line);
}

bool PortionWalk::checkpoint() {
    if (!m_ctx.run.stop())
        return true;
    m_ctx.run.showProgress(m_hideOnStop ? -1 : 0);
    return false;
}

bool PortionWalk::checkpoint(int bars) {
    if (!checkpoint())
        return false;
    m_ctx.run.showProgress(bars);
    return true;
}

void PortionWalk::finish() {
    m_ctx.run.showProgress(-1);
    m_ctx.LstAll.addLines(std::move(m_lines));
    m_lines.clear();
}

} // namespace darvona
