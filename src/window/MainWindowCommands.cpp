/*
 * Turns the main window's menu, command-bar and frame signals into commands: running and stopping
 * a schedule, saving and opening plans, joining a cycle, help, About, printing, preferences and
 * closing. It reaches the window through PlanWindow and its controls through the Frames
 * references. It keeps a saved copy of the list and output options to tell whether the plan
 * changed, and the plan file's time and size to notice changes made outside. A close of the window
 * passes through its event filter, which may refuse it. setRunning, setBusy and setProgress show a
 * run's state on the window.
 */
#include "window/MainWindowCommands.h"

#include "calendar/Clock.h"
#include "plan/JoinCycle.h"
#include "window/AboutWindow.h"
#include "window/BookPanel.h"
#include "window/CommandBar.h"
#include "window/DateTimeFrame.h"
#include "window/DefinitionsCommands.h"
#include "window/EditMenu.h"
#include "window/EndDateFrame.h"
#include "window/EndDatePlanner.h"
#include "window/FileLocations.h"
#include "window/FileMenu.h"
#include "window/Flash.h"
#include "window/HelpMenu.h"
#include "window/HelpWindow.h"
#include "window/Messages.h"
#include "window/OutputOptionsFrame.h"
#include "window/PlanHistory.h"
#include "window/PlanWindow.h"
#include "window/Preferences.h"
#include "window/PrintPreview.h"
#include "window/RecentPlans.h"
#include "window/StudyListFrame.h"
#include "window/TodayView.h"
#include "window/UserDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

#include <chrono>

namespace darvona {

namespace {

// The shortest gap between two progress values that setProgress shows.
constexpr std::chrono::milliseconds kProgressInterval{50};
// The print preview takes most of the screen, so a page reads.
constexpr qreal kPrintShare = 0.85;

} // namespace

MainWindowCommands::MainWindowCommands(PlanWindow& window, const Frames& frames)
    : m_window(window), m_frames(frames), m_run(*this), m_helpFile(HelpFilePath()) {
    setObjectName(QStringLiteral("MainWindowCommands"));
    // The help file's path is logged with whether it exists, so a missing help file can be found
    // in the log.
    qCInfo(lcFiles).noquote() << "help file" << m_helpFile
                              << (QFileInfo::exists(m_helpFile) ? "(found)" : "(missing)");
    connectCommands();
    // Lets eventFilter see the window's close before the window handles it.
    frames.window.installEventFilter(this);
    // Each plan the history shows refreshes the title and its modified mark.
    connect(&frames.history, &PlanHistory::planShown, this, &MainWindowCommands::showPlanState);
}

void MainWindowCommands::connectCommands() {
    QMainWindow& w = m_frames.window;
    FileMenu& file = m_frames.fileMenu;
    CommandBar& bar = m_frames.commandBar;
    // The bar's button and the file menu's item share this lambda, so both start the same run.
    const auto run = [this] { m_run.CmdDo_Click(); };
    connect(&bar, &CommandBar::runClicked, this, run);
    connect(&file, &FileMenu::runChosen, this, run);
    connect(&file, &FileMenu::printChosen, this, &MainWindowCommands::showPrint);
    connect(&bar, &CommandBar::stopClicked, this, [this] { m_run.requestStop(); });
    const auto save = [this] { CmdSave_Click(*this); };
    connect(&bar, &CommandBar::saveClicked, this, save);
    connect(&file, &FileMenu::saveChosen, this, save);
    connect(&file, &FileMenu::saveAsChosen, this, [this] { CmdSaveAs_Click(*this); });
    connect(&m_frames.recentPlans, &RecentPlans::chosen, this, &MainWindowCommands::openRecentPlan);
    const auto open = [this] { CmdOpen_Click(*this); };
    connect(&bar, &CommandBar::openClicked, this, open);
    connect(&file, &FileMenu::openChosen, this, open);
    // The item only sets the flag; it is stored with the preferences and read by reopenLastPlan.
    connect(&file, &FileMenu::reopenLastPlanChosen, this,
            [this](bool reopen) { m_reopenLastPlan = reopen; });
    connect(&m_frames.endDate, &EndDateFrame::planRequested, this,
            [this] { CmdEndDate_Click(*this); });
    connect(&m_frames.endDate, &EndDateFrame::toleranceRefused, this,
            [this](ToleranceKind kind) { SayToleranceNotNumber(*this, kind); });
    connect(&file, &FileMenu::joinChosen, this, &MainWindowCommands::joinCycle);
    connect(&m_frames.helpMenu, &HelpMenu::helpChosen, this, &MainWindowCommands::showHelp);
    connect(&bar, &CommandBar::helpClicked, this, &MainWindowCommands::showHelp);
    // The shortcut belongs to the window, so F1 works wherever the focus is in it.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &w);
    connect(f1, &QShortcut::activated, this, &MainWindowCommands::showHelp);
    connect(&m_frames.helpMenu, &HelpMenu::aboutChosen, this, &MainWindowCommands::showAbout);
    // Exit goes through the window's close, so it meets the same checks in eventFilter as closing
    // by the title bar.
    connect(&bar, &CommandBar::exitClicked, &w, &QWidget::close);
    connect(&file, &FileMenu::exitChosen, &w, &QWidget::close);
    // Only the window's own background takes the help label's underline away; the upper area
    // keeps it.
    bar.watchBackground(w.centralWidget());
}

bool MainWindowCommands::eventFilter(QObject* watched, QEvent* event) {
    // Returning true with the event ignored keeps the window open; returning false lets the close
    // go on.
    if (watched == &m_frames.window && event->type() == QEvent::Close) {
        if (m_run.running()) {
            // The run is still reading the window: stop it first, then the user may close.
            m_run.requestStop();
            event->ignore();
            return true;
        }
        if (!mayDiscardPlan()) {
            event->ignore();
            return true;
        }
        // Preferences are saved only for a close that goes through.
        SaveCurrentSetting();
    }
    return false;
}

void MainWindowCommands::showHelp() {
    // The help window is made once, as a child of the main window; later calls return it to its
    // contents and bring it forward.
    if (!m_help)
        m_help = new HelpWindow(&m_frames.window, m_helpFile);
    m_help->showContents();
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MainWindowCommands::openDefinitions(const QString& path) {
    LoadDefinitionsFile(*this, path);
}

void MainWindowCommands::reopenLastPlan() {
    const QStringList plans = m_frames.recentPlans.plans();
    // Nothing opens when the option is off, the recent list is empty, or the first plan in it no
    // longer exists.
    if (m_reopenLastPlan && !plans.isEmpty() && QFileInfo::exists(plans.first()))
        openDefinitions(plans.first());
}

// The dialog starts on today and the usual morning time; the cycle chosen last is offered again.
void MainWindowCommands::joinCycle() {
    JoinRequest proposal{m_lastCycle, Clock::current().today()};
    // Until a cycle has been joined the first of WorldCycles is offered.
    if (proposal.cycle == nullptr)
        proposal.cycle = &WorldCycles().front();
    const std::optional<JoinRequest> chosen = m_window.dialogs().joinCycle(proposal, english());
    // A cancelled dialog changes nothing, not even the remembered cycle.
    if (!chosen)
        return;
    m_lastCycle = chosen->cycle;
    AppendJoined(studyList(), JoinCycle(*chosen));
    // The history restarts from the list with the joined entries added.
    studyListChanged();
}

void MainWindowCommands::showAbout() {
    AboutWindow about(&m_frames.window);
    // exec returns only when the About window closes.
    about.exec();
}

// Window-modal: the plan it shows cannot change under it, and the window waits for no answer.
void MainWindowCommands::showPrint() {
    // While a preview is open a second request is ignored.
    if (m_print)
        return;
    m_print = new PrintPreview(*this, m_run, &m_frames.window);
    m_print->setAttribute(Qt::WA_DeleteOnClose);
    const QRect screen = m_frames.window.screen()->availableGeometry();
    // Example: an available area of 1920x1040 gives a 1632x884 preview.
    m_print->resize(screen.size() * kPrintShare);
    // open returns at once, unlike exec, so the window keeps its event loop while the preview is
    // shown.
    m_print->open();
}

PrintPreview* MainWindowCommands::printPreview() const {
    return m_print;
}

MainWindowCommands::~MainWindowCommands() = default;

Preferences MainWindowCommands::currentPreferences() const {
    Preferences p;
    // The store keeps Hebrew as the flag, the inverse of the window's english.
    p.OptLanguageHebrew = !m_window.english();
    const EndDateFrame::ToleranceTexts tolerance = m_frames.endDate.tolerance();
    p.Percent = tolerance.percent;
    p.Days = tolerance.days;
    p.OptEndDatePercent = tolerance.kind == ToleranceKind::Percent;
    p.output = m_window.outputOptions();
    // The outside-Israel choice is read from the study list's settings, not from the output frame.
    p.OutsideIsrael = m_window.studyList().settings().outsideIsrael;
    p.LastFolder = m_lastFolder;
    p.ReopenLastPlan = m_reopenLastPlan;
    return p;
}

void MainWindowCommands::applyPreferences(const Preferences& preferences) {
    // setEnglish runs only when the stored language differs from the current one, for example
    // OptLanguageHebrew false while the window is in Hebrew.
    if (preferences.OptLanguageHebrew == m_window.english())
        m_window.setEnglish(!preferences.OptLanguageHebrew);
    m_frames.endDate.setTolerance(
        {preferences.OptEndDatePercent ? ToleranceKind::Percent : ToleranceKind::Days,
         preferences.Percent, preferences.Days});
    m_lastFolder = preferences.LastFolder;
    m_reopenLastPlan = preferences.ReopenLastPlan;
    m_frames.fileMenu.showReopenLastPlan(m_reopenLastPlan);
    OutputOptions output = preferences.output;
    // TxtSplit is kept from the window, so applying preferences never changes it.
    output.TxtSplit = m_window.outputOptions().TxtSplit;
    m_window.setOutputOptions(output);
    m_frames.output.setOutsideIsrael(preferences.OutsideIsrael);
}

void MainWindowCommands::LoadSetting() {
    const auto store = OpenPreferenceStore();
    applyPreferences(darvona::LoadSetting(*store));
}

void MainWindowCommands::SaveCurrentSetting() {
    const auto store = OpenPreferenceStore();
    darvona::SaveCurrentSetting(*store, currentPreferences());
}

StudyList& MainWindowCommands::studyList() {
    return m_window.studyList();
}

OutputOptions MainWindowCommands::outputOptions() const {
    return m_window.outputOptions();
}

void MainWindowCommands::setOutputOptions(const OutputOptions& options) {
    m_window.setOutputOptions(options);
}

// Only a loaded plan replaces the list from outside the window: it starts a history of its own.
void MainWindowCommands::studyListChanged() {
    // A loaded plan brings its own settings.
    m_frames.output.setOutsideIsrael(m_window.studyList().settings().outsideIsrael);
    // Editing ends before the list is redrawn and the history restarts from the new list.
    m_window.endEditing();
    m_window.UpdHebrewList();
    m_frames.history.restart();
}

bool MainWindowCommands::english() const {
    return m_window.english();
}

int MainWindowCommands::messages(const QString& subName, int numT, int style, const QString& str1,
                                 const QString& str2) {
    // The empty title lets the message take the window title.
    return darvona::Messages(m_window.dialogs(), m_window.english(), subName.toStdString(), numT,
                             style, {}, str1.toStdString(), str2.toStdString());
}

QString MainWindowCommands::saveFileName(const QString& title, const QString& folder,
                                         const QString& filters) {
    return m_window.dialogs().saveFileName(title, folder, filters);
}

QString MainWindowCommands::openFileName(const QString& title, const QString& folder,
                                         const QString& filters) {
    return m_window.dialogs().openFileName(title, folder, filters);
}

bool MainWindowCommands::openUrl(const QUrl& url) {
    return m_window.dialogs().openUrl(url);
}

QString MainWindowCommands::dialogFolder() const {
    // A remembered folder that no longer exists falls back to DialogFolder.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return DialogFolder();
}

void MainWindowCommands::rememberFolder(const QString& file) {
    // The file's folder is kept, not the file: a plan chosen in plans/week gives the absolute path
    // of plans.
    m_lastFolder = QFileInfo(file).absolutePath();
}

bool MainWindowCommands::planChanged() const {
    const StudyList& list = m_window.studyList();
    // An empty list never counts as changed, even when the saved one was not empty, so clearing a
    // plan and closing asks nothing.
    return list.ListCount() > 0 &&
           (list != m_savedList || m_window.outputOptions() != m_savedOptions);
}

bool MainWindowCommands::mayDiscardPlan() {
    if (!planChanged())
        return true;
    // Yes allows discarding only if the save before it succeeds; No discards; any other answer,
    // such as cancelling the box, keeps the plan.
    switch (messages(QStringLiteral("SavePlan_Str"), 1, StyleQuestion, {}, {})) {
    case AnswerYes:
        return SaveBeforeDropping(*this);
    case AnswerNo:
        return true;
    default:
        return false;
    }
}

// Sets the baseline that planChanged and planFileChangedOnDisk compare against; it is called after
// a save or load.
void MainWindowCommands::planSaved() {
    m_savedList = m_window.studyList();
    m_savedOptions = m_window.outputOptions();
    const QFileInfo file(m_planFile);
    m_planFileChanged = file.lastModified();
    // -1 stands for a missing file, so a file that appears later counts as changed on disk.
    m_planFileSize = file.exists() ? file.size() : -1;
    showPlanState();
}

bool MainWindowCommands::planFileChangedOnDisk() const {
    if (m_planFile.isEmpty())
        return false;
    const QFileInfo file(m_planFile);
    // Either a different modification time or a different size counts as a change; with no plan
    // file there is never one.
    return file.lastModified() != m_planFileChanged ||
           (file.exists() ? file.size() : -1) != m_planFileSize;
}

void MainWindowCommands::setPlanFile(const QString& path) {
    m_planFile = path;
    // An empty path forgets the plan file without touching the recent list.
    if (!path.isEmpty())
        m_frames.recentPlans.add(path);
    showPlanState();
}

void MainWindowCommands::openRecentPlan(const QString& path) {
    if (!mayDiscardPlan())
        return;
    rememberFolder(path);
    // A plan that is gone leaves the list once its failure is told; one that is there but cannot
    // be read now (a removed disk, a locked folder) stays for another time.
    if (!LoadDefinitionsFile(*this, path) && !QFileInfo::exists(path))
        m_frames.recentPlans.remove(path);
}

void MainWindowCommands::showPlanState() {
    const QString program = QStringLiteral("Darvona");
    if (m_planFile.isEmpty()) {
        // Qt shows the modified mark where "[*]" stands, once setWindowModified is true.
        m_frames.window.setWindowTitle(program + QStringLiteral("[*]"));
    } else {
        // "[*]" in a file's own name would be taken for the mark; doubled it is shown as it is.
        QString name = QFileInfo(m_planFile).fileName();
        name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        m_frames.window.setWindowTitle(name + QStringLiteral("[*] - ") + program);
    }
    m_frames.window.setWindowModified(planChanged());
}

EndDateForm MainWindowCommands::readEndDateForm() {
    // Dates are normalised first, so the form reads their normalised texts.
    m_window.normaliseDates();
    EndDateForm form;
    form.startDate = m_frames.dateTime.startDateText();
    form.endDate = m_frames.endDate.endDate();
    // With no chosen panel the form's entry stays default.
    if (const BookPanel* panel = m_window.chosenPanel())
        form.entry = panel->entry();
    form.weekdays = m_frames.dateTime.weekdays();
    form.noStudy = m_frames.dateTime.noStudyDays();
    form.outsideIsrael = m_frames.output.outsideIsrael();
    const EndDateFrame::ToleranceTexts tolerance = m_frames.endDate.tolerance();
    form.toleranceKind = tolerance.kind;
    form.percent = tolerance.percent;
    form.days = tolerance.days;
    return form;
}

void MainWindowCommands::showPlannedAmount(int amount, std::optional<std::int32_t> lastDay) {
    const BookPanel* panel = m_window.chosenPanel();
    // Nothing is shown when no book is chosen.
    if (!panel)
        return;
    QLineEdit* box = panel->amountBox();
    box->setText(QString::number(amount));
    // The box flashes so the user notices the new amount, and the focus moves to the add button,
    // the next step after planning.
    Flash(box, {QPalette::Base});
    m_frames.endDate.showPlan(amount, lastDay);
    m_frames.studyList.focusAddButton();
}

void MainWindowCommands::focusTolerance(ToleranceKind kind) {
    m_frames.endDate.focusTolerance(kind);
}

void MainWindowCommands::setRunning(bool running) {
    // Every command that would change the plan or start a run again; the Today view stays
    // readable, without its marks.
    m_frames.fileMenu.setRunning(running);
    m_frames.editMenu.setRunning(running);
    m_frames.helpMenu.setRunning(running);
    // The Today view exists only once it has been shown, so it may be absent.
    if (TodayView* today = m_window.todayView())
        today->setMarkingLocked(running);
    if (!running) {
        // Restores each control's own enabled state recorded when the run started, so a control
        // that was disabled before the run stays disabled.
        for (const auto& [control, enabled] : m_locked)
            if (control)
                control->setEnabled(enabled);
        m_locked.clear();
        m_frames.commandBar.setRunning(false);
        return;
    }
    // Everything the run reads. A control keeps its own state, not the one its locked frame
    // gives it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{&m_frames.entryForm, &m_frames.output}) {
        // WA_ForceDisabled is set only when the control itself was disabled, not only its parent,
        // so this records the control's own state.
        m_locked.emplace_back(control, !control->testAttribute(Qt::WA_ForceDisabled));
        control->setEnabled(false);
    }
    m_frames.commandBar.setRunning(true);
}

void MainWindowCommands::selectRow(int row) {
    m_frames.studyList.selectRow(row);
}

void MainWindowCommands::setBusy(bool busy) {
    // A repeated value is ignored, so each override cursor set is matched by exactly one restore.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindowCommands::setProgress(int n) {
    // Asked for at every study day and every line written, while the progress bar repaints at
    // once on every change: a person sees no more than a change every 50 ms, and more would cost
    // the run most of its time. Showing and hiding always go through.
    if (n == m_progress)
        return;
    // A negative value hides the bar; crossing between negative and not is a showing or a hiding,
    // which is never skipped.
    const bool shownChanges = (n >= 0) != (m_progress >= 0);
    m_progress = n;
    const auto now = std::chrono::steady_clock::now();
    // Example: values 0, 20 and 60 ms after a shown one: the first two are skipped, the one at 60
    // ms is shown; a skipped last value stays unshown until another call comes.
    if (!shownChanges && now < m_nextProgressShown)
        return;
    m_nextProgressShown = now + kProgressInterval;
    m_frames.commandBar.showProgress(n);
}

} // namespace darvona
