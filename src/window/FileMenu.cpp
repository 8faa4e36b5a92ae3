/*
 * Builds the File menu's commands with their shortcuts and passes each command's trigger on as a
 * signal of this menu. Whether a command is enabled depends on two flags: whether there is a plan
 * and whether a run is in progress. Every change to either flag goes through showEnabling, which
 * also enables the recent-plans submenu only when it lists plans.
 */
#include "window/FileMenu.h"

#include "window/Captions.h"
#include "window/MenuCommand.h"
#include "window/RecentPlans.h"

namespace darvona {

FileMenu::FileMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("MnuFile"));
    // The usual keys of desktop programs; G for generating the schedule.
    m_open = addMenuCommand(this, "MnuOpen", {QKeySequence::Open});
    m_save = addMenuCommand(this, "MnuSave", {QKeySequence::Save});
    m_saveAs = addMenuCommand(this, "MnuSaveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // The submenu must exist before showEnabling, which reads its list of plans.
    m_recentPlans = new RecentPlans(this);
    addMenu(m_recentPlans);
    m_run = addMenuCommand(this, "MnuDo", {QKeySequence(Qt::CTRL | Qt::Key_G)});
    m_print = addMenuCommand(this, "MnuPrint", {QKeySequence::Print});
    m_today = addMenuCommand(this, "MnuToday", {QKeySequence(Qt::CTRL | Qt::Key_T)});
    m_join = addMenuCommand(this, "MnuJoin");
    addSeparator();
    m_reopenLastPlan = addMenuCommand(this, "MnuReopenLastPlan");
    m_reopenLastPlan->setCheckable(true);
    // Checked until showReopenLastPlan says otherwise.
    m_reopenLastPlan->setChecked(true);
    addSeparator();
    m_exit = addMenuCommand(this, "MnuExit");
    // Each command is only passed on as this menu's signal; the code that acts connects to those
    // signals.
    connect(m_open, &QAction::triggered, this, &FileMenu::openChosen);
    connect(m_save, &QAction::triggered, this, &FileMenu::saveChosen);
    connect(m_saveAs, &QAction::triggered, this, &FileMenu::saveAsChosen);
    connect(m_run, &QAction::triggered, this, &FileMenu::runChosen);
    connect(m_print, &QAction::triggered, this, &FileMenu::printChosen);
    connect(m_today, &QAction::triggered, this, &FileMenu::todayChosen);
    connect(m_join, &QAction::triggered, this, &FileMenu::joinChosen);
    connect(m_reopenLastPlan, &QAction::triggered, this, &FileMenu::reopenLastPlanChosen);
    connect(m_exit, &QAction::triggered, this, &FileMenu::exitChosen);
    showEnabling();
}

void FileMenu::applyLanguage(bool english) {
    applyCaptions(
        {
            {this, "&קובץ", "&File"},
            {m_open, "&טעינת הגדרות", "&Load definitions"},
            {m_save, "&שמירת הגדרות", "&Save definitions"},
            {m_saveAs, "שמירת הגדרות &בשם...", "Save definitions &as..."},
            {m_run, "י&צירת לוח", "&Create schedule"},
            {m_print, "ה&דפסה…", "&Print…"},
            {m_today, "&היום", "&Today"},
            {m_join, "הצטרף ל&מחזור", "&Join a cycle"},
            {m_reopenLastPlan, "&פתח בהפעלה את התוכנית האחרונה", "Reope&n the last plan at start"},
            {m_exit, "&יציאה", "E&xit"},
        },
        english);
    m_recentPlans->applyLanguage(english);
}

void FileMenu::setPlanCommandsEnabled(bool enabled) {
    // The flag is kept rather than applied directly, so that a run ending does not enable the plan
    // commands when there is no plan.
    m_hasPlan = enabled;
    showEnabling();
}

void FileMenu::setRunning(bool running) {
    m_running = running;
    showEnabling();
}

void FileMenu::showReopenLastPlan(bool reopen) {
    // setChecked does not emit triggered, so showing the setting is not reported as the user's
    // choice.
    m_reopenLastPlan->setChecked(reopen);
}

void FileMenu::showEnabling() {
    // Commands that act on a plan need one and no run in progress; the rest, Exit among them, need
    // only that no run is in progress.
    for (QAction* command : {m_run, m_print, m_save, m_saveAs})
        command->setEnabled(m_hasPlan && !m_running);
    for (QAction* command : {m_open, m_today, m_join, m_exit})
        command->setEnabled(!m_running);
    // The list of plans is offered once it has any.
    m_recentPlans->menuAction()->setEnabled(!m_running && !m_recentPlans->plans().isEmpty());
}

} // namespace darvona
