#pragma once

#include "tables/WorldCycles.h"
#include "window/CommandHost.h"
#include "window/ScheduleRun.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <vector>

class QMainWindow;

namespace darvona {

class CommandBar;
class DateTimeFrame;
class EditMenu;
class EndDateFrame;
class FileMenu;
class HelpMenu;
class HelpWindow;
class OutputOptionsFrame;
class PlanHistory;
class PlanWindow;
class PrintPreview;
class RecentPlans;
class StudyListFrame;
struct Preferences;

// The main window's commands beyond composing the list: the schedule run, the definitions file,
// the end-date planner, help, About, exit, and the preferences kept between runs. It lives with
// the window and gives the commands their view of it. The window destroys it before its own
// controls, so no event reaches it from a half-destroyed window.
class MainWindowCommands : public QObject, public CommandHost {
    Q_OBJECT
  public:
    // The parts of the window the commands work on and listen to. They all live as long as the
    // window, which outlives the commands.
    struct Frames {
        // For the title, closing, the screen and as the parent of the dialogs.
        QMainWindow& window;
        FileMenu& fileMenu;
        EditMenu& editMenu;
        HelpMenu& helpMenu;
        RecentPlans& recentPlans;
        CommandBar& commandBar;
        // Where an entry is composed (the book chooser, the book's panel, its dates and times),
        // locked while a run reads them.
        QWidget& entryForm;
        DateTimeFrame& dateTime;
        EndDateFrame& endDate;
        OutputOptionsFrame& output;
        StudyListFrame& studyList;
        PlanHistory& history;
    };

    MainWindowCommands(PlanWindow& window, const Frames& frames);
    ~MainWindowCommands() override;

    // The stored output options, end-date tolerance and (in developer mode) language.
    void LoadSetting();
    void SaveCurrentSetting();
    Preferences currentPreferences() const;
    void applyPreferences(const Preferences& preferences);

    void showHelp();
    void showAbout();
    // The print preview, over the window and beside it, one at a time.
    void showPrint();
    PrintPreview* printPreview() const;
    // Asks which world cycle to join and adds the entries that study with it.
    void joinCycle();
    // Loads a plan as the load command does once its dialog is answered (the plan named on the
    // command line at start-up).
    void openDefinitions(const QString& path);
    // At a start without a plan named: the plan last saved or loaded, when the preference says
    // so and the file is still there.
    void reopenLastPlan();
    ScheduleRun& scheduleRun() { return m_run; }

    StudyList& studyList() override;
    OutputOptions outputOptions() const override;
    void setOutputOptions(const OutputOptions& options) override;
    void studyListChanged() override;
    bool english() const override;
    int messages(const QString& subName, int numT, int style, const QString& str1,
                 const QString& str2) override;
    QString saveFileName(const QString& title, const QString& folder,
                         const QString& filters) override;
    QString openFileName(const QString& title, const QString& folder,
                         const QString& filters) override;
    bool openUrl(const QUrl& url) override;
    QString dialogFolder() const override;
    void rememberFolder(const QString& file) override;
    bool mayDiscardPlan() override;
    void planSaved() override;
    // The plan has entries, and they or the output options differ from the saved ones.
    bool planChanged() const;
    QString planFile() const override { return m_planFile; }
    void setPlanFile(const QString& path) override;
    bool planFileChangedOnDisk() const override;
    EndDateForm readEndDateForm() override;
    void showPlannedAmount(int amount, std::optional<std::int32_t> lastDay) override;
    void focusTolerance(ToleranceKind kind) override;
    void setRunning(bool running) override;
    void selectRow(int row) override;
    void setBusy(bool busy) override;
    void setProgress(int n) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectCommands();
    // The window's title names the plan's file and marks unsaved changes, as desktop programs'
    // titles do.
    void showPlanState();
    void openRecentPlan(const QString& path);

    PlanWindow& m_window;
    Frames m_frames;
    ScheduleRun m_run;
    QString m_helpFile;
    bool m_reopenLastPlan = true;
    QString m_planFile;
    // The plan file's time of change and size when the plan was last loaded or saved.
    QDateTime m_planFileChanged;
    qint64 m_planFileSize = -1;
    QPointer<HelpWindow> m_help;
    QPointer<PrintPreview> m_print;
    bool m_busy = false;
    const WorldCycle* m_lastCycle = nullptr; // the cycle joined last, offered again
    int m_progress = -1;                     // the progress last asked for, -1 when hidden
    std::chrono::steady_clock::time_point m_nextProgressShown;
    QString m_lastFolder;
    // The plan as last saved or loaded (at start, the empty plan).
    StudyList m_savedList;
    OutputOptions m_savedOptions;
    // The controls a run locked, to be given back their own state afterwards.
    std::vector<std::pair<QPointer<QWidget>, bool>> m_locked;
};

} // namespace darvona
