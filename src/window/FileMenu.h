#pragma once

#include <QMenu>

namespace darvona {

class RecentPlans;

// The file menu: the plan's file (load, save, save as, the plans last used), the schedule
// (create, print), the Today view, joining a cycle, whether a start reopens the last plan, and
// exit, each with its key.
class FileMenu : public QMenu {
    Q_OBJECT
  public:
    explicit FileMenu(QWidget* parent = nullptr);

    RecentPlans& recentPlans() { return *m_recentPlans; }
    void applyLanguage(bool english);
    // Creating, printing and saving need a plan with entries.
    void setPlanCommandsEnabled(bool enabled);
    // A schedule run locks every command; the reopen preference stays, it changes no plan.
    void setRunning(bool running);
    // Ticks the preference without telling it back.
    void showReopenLastPlan(bool reopen);

  signals:
    void openChosen();
    void saveChosen();
    void saveAsChosen();
    void runChosen();
    void printChosen();
    void todayChosen();
    void joinChosen();
    void exitChosen();
    void reopenLastPlanChosen(bool reopen);

  private:
    void showEnabling();

    bool m_hasPlan = false;
    bool m_running = false;
    QAction* m_open;
    QAction* m_save;
    QAction* m_saveAs;
    RecentPlans* m_recentPlans;
    QAction* m_run;
    QAction* m_print;
    QAction* m_today;
    QAction* m_join;
    QAction* m_reopenLastPlan;
    QAction* m_exit;
};

} // namespace darvona
