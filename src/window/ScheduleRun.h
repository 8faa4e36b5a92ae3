#pragma once

#include "errors/Note.h"
#include "schedule/DayRange.h"
#include "schedule/LineStore.h"

#include <QString>

#include <optional>

namespace darvona {

class CommandHost;
struct OutputOptions;

// The save dialog's filters: the chosen format's own pair first. The text files' labels are
// Hebrew in both languages; the calendar file's follow the interface language.
QString ScheduleFilters(const OutputOptions& options, bool english);

// The create-schedule command (CmdDo, MnuDo): generates the lines of every entry, asks for the
// output file, writes it and offers to open it. The stop button calls requestStop(), which the
// run sees at its next checkpoint because the checkpoints let the window process its input.
class ScheduleRun {
  public:
    explicit ScheduleRun(CommandHost& host);

    void CmdDo_Click();
    void requestStop() { m_StopRequested = true; }
    bool running() const { return m_running; }

    // Lines made elsewhere (the print preview's), saved as a run saves its own: the file is
    // asked for, written in the options' format and offered to open; a failure is shown. days:
    // the days the lines were asked for (ScheduleRequest::days).
    void saveSchedule(LineStore& store, const OutputOptions& options, std::optional<DayRange> days);

  private:
    // The run proper; returns normally for every ending but a failure, which throws.
    void run();
    // The run's lines; none when the user stopped the run.
    std::optional<LineStore> generate();
    void save(LineStore& store, const OutputOptions& options, std::optional<DayRange> days);
    // The settled output path, or empty when the user gave up.
    QString chooseFile(const OutputOptions& options);
    void write(const QString& path, LineStore& store, const OutputOptions& options,
               std::optional<DayRange> days);
    void showRunEnded();
    // Runs the step, showing a failure as the run's failure.
    template <typename Step> void reportingFailure(const Step& step);
    void confirm(const QString& path);
    void fail(const QString& detail, bool permissionDenied);

    CommandHost& m_host;
    // What the run tells the user with its confirmation (an entry cut short, a file written in
    // place).
    Notes m_notes;
    bool m_StopRequested = false;
    bool m_running = false;
};

} // namespace darvona
