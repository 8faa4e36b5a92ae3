#include "window/ScheduleRun.h"

#include "errors/PlanError.h"
#include "format/FileNames.h"
#include "format/ICalendarWriter.h"
#include "format/ScheduleFile.h"
#include "format/ScheduleFormats.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"
#include "plan/Books.h"
#include "plan/PlanLinks.h"
#include "reporting/ErrorMessages.h"
#include "window/BidiText.h"
#include "window/CommandHost.h"
#include "window/FileLocations.h"
#include "window/MessageCatalogue.h"
#include "window/NotesText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <chrono>
#include <new>

namespace darvona {

namespace {

const QString kSubName = QStringLiteral("CmdDo_Click_Str");
constexpr std::chrono::milliseconds kInputInterval{50};

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString ScheduleFilters(const OutputOptions& options, bool english) {
    return FromStd(ScheduleFilters(options.OptOutlook, english));
}

ScheduleRun::ScheduleRun(CommandHost& host) : m_host(host) {}

template <typename Step> void ScheduleRun::reportingFailure(const Step& step) {
    try {
        step();
    } catch (const PlanError& failure) {
        const int error = failure.systemError();
        fail(FromStd(ErrorMessage(failure, m_host.english())), error == EACCES || error == EPERM);
    } catch (const std::bad_alloc&) {
        fail(FromStd(ErrorMessage(PlanError(ErrorCode::OutOfMemory), m_host.english())), false);
    } catch (const std::exception&) {
        fail(QString(), false);
    }
}

void ScheduleRun::CmdDo_Click() {
    if (m_running)
        return;
    m_running = true;
    m_host.setRunning(true);
    reportingFailure([this] { run(); });
    showRunEnded();
}

// Once the file is written or the run failed, the stop button and the progress go before the
// closing message, so that they do not stand over the window behind it.
void ScheduleRun::showRunEnded() {
    if (!m_running)
        return;
    m_host.setBusy(false);
    m_host.setProgress(-1);
    m_host.setRunning(false);
    m_running = false;
}

void ScheduleRun::saveSchedule(LineStore& store, const OutputOptions& options,
                               std::optional<DayRange> days) {
    m_notes.clear();
    reportingFailure([&] { save(store, options, days); });
}

void ScheduleRun::run() {
    m_StopRequested = false;
    m_notes.clear();
    std::optional<LineStore> store = generate();
    if (!store)
        return;
    save(*store, m_host.outputOptions(), std::nullopt);
}

void ScheduleRun::save(LineStore& store, const OutputOptions& options,
                       std::optional<DayRange> days) {
    const QString path = chooseFile(options);
    if (path.isEmpty())
        return;
    write(path, store, options, days);
    showRunEnded();
    confirm(path);
}

std::optional<LineStore> ScheduleRun::generate() {
    RunContext context;
    // The walks ask at every study day; letting the window handle its input each time costs
    // far more than the day itself. A person sees no difference at 20 times a second, and the
    // first checkpoint still takes in what is already waiting, a click on the stop button too.
    auto nextInput = std::chrono::steady_clock::time_point{};
    context.stopRequested = [this, &nextInput] {
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextInput) {
            QCoreApplication::processEvents();
            nextInput = now + kInputInterval;
        }
        return m_StopRequested;
    };
    context.progress = [this](int n) { m_host.setProgress(n); };
    context.note = [this](Note note) { m_notes.push_back(std::move(note)); };
    const StudyList& list = m_host.studyList();
    const auto onEntry = [&](int row) {
        m_host.selectRow(row);
        // The Kitzur Shulchan Aruch is short enough to run without the busy pointer.
        m_host.setBusy(list.entry(row).book() != Book::Kitzur);
    };
    std::optional<LineStore> store = GenerateLines(list, context, onEntry);
    m_host.setBusy(false);
    return store;
}

QString ScheduleRun::chooseFile(const OutputOptions& options) {
    const QString title = QStringLiteral("Darvona - הקש שם קובץ לשמירה");
    const std::string extension = ScheduleExtension(options);
    for (;;) {
        const QString chosen = m_host
                                   .saveFileName(title, m_host.dialogFolder(),
                                                 ScheduleFilters(options, m_host.english()))
                                   .trimmed();
        if (chosen.isEmpty())
            return chosen;
        m_host.rememberFolder(chosen);
        const QString path = FromStd(CompleteFileName(chosen.toStdString(), extension));
        // The dialog asked about replacing the name it was given, not about the completed one.
        if (path == chosen || !QFileInfo::exists(path))
            return path;
        switch (m_host.messages(kSubName, 5, StyleYesNoCancel, isolatedPath(path))) {
        case AnswerYes:
            return path;
        case AnswerNo:
            continue;
        default:
            m_host.messages(QStringLiteral("CmdOpen_Click_Str"), 1, StyleInformation);
            return {};
        }
    }
}

// The plan file itself is refused as the schedule's name, as the command-line tool refuses it.
void ScheduleRun::write(const QString& path, LineStore& store, const OutputOptions& options,
                        std::optional<DayRange> days) {
    RunContext context;
    context.progress = [this](int n) { m_host.setProgress(n); };
    // A calendar program shows the calendar under the plan's name.
    const QString plan = m_host.planFile();
    CalendarFileInfo calendar;
    calendar.sequenceOfRow = ReplanCounts(m_host.studyList());
    std::filesystem::path planPath;
    if (!plan.isEmpty()) {
        planPath = ToFsPath(plan);
        calendar.name = CalendarName(planPath);
    }
    const Notes written = WriteScheduleFile(
        ToFsPath(path), planPath, store,
        ScheduleRequest{options, m_host.studyList().settings(), context, calendar, days});
    m_notes.insert(m_notes.end(), written.begin(), written.end());
}

void ScheduleRun::confirm(const QString& path) {
    const bool english = m_host.english();
    // What the user should know about the schedule comes between where it is and the question.
    const QString notes = m_notes.empty() ? QString() : NotesText(m_notes, english) + "\r\n\r\n";
    const QString text = FromStd(MessageText(kSubName.toStdString(), 1, english)) + "\r\n" +
                         isolatedPath(path) + "\r\n\r\n" + notes +
                         FromStd(MessageText(kSubName.toStdString(), 2, english));
    if (m_host.messages(QString(), 0, StyleQuestion, text) != AnswerYes)
        return;
    // Without a program for the file's type the desktop opens nothing; the user learns where
    // the file is instead of waiting for a window that never comes.
    if (!m_host.openUrl(QUrl::fromLocalFile(path)))
        m_host.messages(QString(), 0, StyleInformation,
                        FromStd(MessageText("OpenSchedule_Str", 1, english)) + "\r\n" +
                            isolatedPath(path));
}

void ScheduleRun::fail(const QString& detail, bool permissionDenied) {
    showRunEnded();
    const int number = permissionDenied ? 3 : 4;
    if (detail.isEmpty()) {
        m_host.messages(kSubName, number, StyleCritical);
        return;
    }
    // The catalogue's text, then what went wrong, so the user can mend the entry or the path.
    const QString text = FromStd(MessageText(kSubName.toStdString(), number, m_host.english()));
    m_host.messages(QString(), 0, StyleCritical, text, "\r\n" + detail);
}

} // namespace darvona
