/*
 * Runs the commands that follow a plan while it is learned: today, done and replan. Each one loads
 * the plan through Load and turns the command's 1-based entry number and its dates into a row and
 * day numbers. Today renders StudyOfDay either as tab-separated lines or as one JSON object. Done
 * and replan change the list inside Changing, which adds the plan's path to any PlanError. Because
 * the save runs only after the change returns, a refused change leaves the file as it was.
 */
#include "cli/LivingCommands.h"

#include "calendar/Clock.h"
#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "generation/DayStudy.h"
#include "generation/Marking.h"
#include "planner/Replan.h"
#include "text/HexIdentity.h"
#include "text/NewFunction.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace darvona::cli {

namespace {

// Holds the options and list that OpenDefinations fills, together with the notes it returns.
struct LoadedPlan {
    OutputOptions options;
    StudyList list;
    Notes notes;
};

LoadedPlan Load(const std::filesystem::path& plan) {
    LoadedPlan loaded;
    loaded.notes = OpenDefinations(plan, loaded.options, loaded.list);
    return loaded;
}

// A date of the command line, or `otherwise` when none was given.
std::int32_t DayOf(const std::optional<std::string>& text, std::int32_t otherwise,
                   const std::filesystem::path& plan) {
    // The caller chooses the default: today for today and done, tomorrow for replan.
    if (!text)
        return otherwise;
    const std::optional<MyDate> date = ReadDateText(*text);
    // The error names the plan file, as every error of these commands does.
    if (!date)
        throw PlanError("\"" + *text + "\" is not a date (day/month/year)").at(plan.string());
    return DateToDayNumber(*date);
}

// Turns a 1-based entry number into a row, so entry 3 of a 5-entry plan is row 2. A number past
// the count throws EntryNotInPlan with the number and the count.
int RowOf(const StudyList& list, int entry, const std::filesystem::path& plan) {
    if (entry > list.ListCount())
        throw PlanError(ErrorCode::EntryNotInPlan,
                        {std::to_string(entry), std::to_string(list.ListCount())})
            .at(plan.string());
    return entry - 1;
}

// "YYYY-MM-DD".
std::string IsoDate(std::int32_t day) {
    const MyDate date = DayNumberToDate(day);
    // Pads on the left with zeros up to `width`. The min stops the subtraction from wrapping when
    // the text is already longer, so year 12345 stays "12345".
    const auto digits = [](int value, std::size_t width) {
        std::string text = std::to_string(value);
        return std::string(width - std::min(width, text.size()), '0') + text;
    };
    // For example, 9 February 2026 gives "2026-02-09".
    return digits(date.Year, 4) + "-" + digits(date.Month, 2) + "-" + digits(date.Day, 2);
}

// Study, and any value the switch does not name, gives "study".
std::string_view KindName(LineKind kind) {
    switch (kind) {
    case LineKind::Review:
        return "review";
    case LineKind::Heading:
        return "heading";
    case LineKind::Study:
        break;
    }
    return "study";
}

// Each line reads "HH:MM", a tab, then the text. After the lines comes one "behind:" line per
// entry that is behind, with its number counted from 1.
std::string TodayText(const DayStudy& study) {
    std::string text;
    for (const DayLine& line : study.lines)
        text += Minutes2Time(line.startMinutes) + "\t" + line.text + "\n";
    for (const BehindEntry& entry : study.behind)
        text += "behind: entry " + std::to_string(entry.row + 1) + ": " +
                std::to_string(entry.studyDays) + " study days, " + std::to_string(entry.units) +
                " units, since " + FormatDateText(entry.since) + "\n";
    return text;
}

// ordered_json keeps the keys in the order they are inserted, so the fields appear in a fixed
// order. Entry numbers count from 1 and identities are given in hex.
std::string TodayJson(const DayStudy& study) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const DayLine& line : study.lines)
        lines.push_back({{"entry", line.row + 1},
                         {"id", HexIdentity(line.identity)},
                         {"start", Minutes2Time(line.startMinutes)},
                         {"duration", line.durationMinutes},
                         {"kind", KindName(line.kind)},
                         {"text", line.text},
                         {"learned", line.learned}});
    nlohmann::ordered_json behind = nlohmann::ordered_json::array();
    for (const BehindEntry& entry : study.behind)
        behind.push_back({{"entry", entry.row + 1},
                          {"id", HexIdentity(entry.identity)},
                          {"study_days", entry.studyDays},
                          {"since", IsoDate(entry.since)}});
    const nlohmann::ordered_json answer = {
        {"date", IsoDate(study.day)}, {"lines", lines}, {"behind", behind}};
    // dump with no indent writes the whole answer on one line, and the newline ends it.
    return answer.dump() + "\n";
}

// The error names the plan and, for a change refused, the entry.
template <typename Change> void Changing(const std::filesystem::path& plan, Change&& change) {
    try {
        change();
    } catch (PlanError& e) {
        e.at(plan.string());
        throw;
    }
}

} // namespace

Answer RunToday(const TodayCommand& command) {
    LoadedPlan loaded = Load(command.plan);
    const std::int32_t day = DayOf(command.date, Clock::current().today(), command.plan);
    const DayStudy study = StudyOfDay(loaded.list, day, loaded.options.ChkSeferName);
    return {command.json ? TodayJson(study) : TodayText(study), std::move(loaded.notes)};
}

// With --clear, `through` stays empty and MarkLearned gets no date.
Answer RunDone(const DoneCommand& command) {
    LoadedPlan loaded = Load(command.plan);
    const int row = RowOf(loaded.list, command.entry, command.plan);
    std::optional<std::int32_t> through;
    if (!command.clear)
        through = DayOf(command.through, Clock::current().today(), command.plan);
    std::optional<std::int32_t> mark;
    Changing(command.plan, [&] { mark = MarkLearned(loaded.list, row, through); });
    SaveDefinations(command.plan, loaded.options, loaded.list);
    const std::string entry = "entry " + std::to_string(command.entry);
    // An empty result from MarkLearned means no day was marked, and the answer says so.
    return {mark ? entry + ": learned through " + FormatDateText(*mark) + "\n"
                 : entry + ": nothing marked\n",
            std::move(loaded.notes)};
}

// Re-plans from tomorrow unless --from says otherwise. The end date is set only when --until is
// given, so the 0 default is never used.
Answer RunReplan(const ReplanCommand& command) {
    LoadedPlan loaded = Load(command.plan);
    const int row = RowOf(loaded.list, command.entry, command.plan);
    ReplanRequest request;
    request.from = DayOf(command.from, Clock::current().today() + 1, command.plan);
    if (command.until)
        request.until = DayOf(command.until, 0, command.plan);
    request.tolerance = command.tolerance;
    ReplanResult result;
    Changing(command.plan, [&] { result = Replan(loaded.list, row, request); });
    SaveDefinations(command.plan, loaded.options, loaded.list);
    std::string text = std::to_string(result.amount) + "\n";
    // With no last day the second line is empty, so the answer always has exactly two lines: the
    // amount, then the date or nothing.
    text += result.lastDay ? FormatDateText(*result.lastDay) + "\n" : "\n";
    return {std::move(text), std::move(loaded.notes)};
}

} // namespace darvona::cli
