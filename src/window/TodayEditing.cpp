/*
 * Links the main window's study list to the today view and the replan dialog. The view is made
 * once and reads each day's study from the list through a callback. The view's check changes come
 * back as marks on the list. After a mark or a replan the Hebrew list is rebuilt and the change
 * recorded.
 */
#include "window/MainWindow.h"

#include "calendar/Clock.h"
#include "errors/PlanError.h"
#include "generation/DayStudy.h"
#include "generation/Marking.h"
#include "planner/Replan.h"
#include "window/PlanHistory.h"
#include "window/ReplanDialog.h"
#include "window/StudyListFrame.h"
#include "window/TodayView.h"

namespace darvona {

void MainWindow::showToday() {
    if (m_todayView == nullptr) {
        // The view is made on first show and kept, so its connections are made only once.
        m_todayView = new TodayView(
            [this](std::int32_t day) {
                // The callback reads the list when it is called, so each refresh sees the plan as
                // it stands then.
                return StudyOfDay(m_studyList, day, outputOptions().ChkSeferName);
            },
            this);
        m_todayView->applyLanguage(m_english);
        connect(m_todayView, &TodayView::learnedChosen, this, &MainWindow::markLearned);
        // Undo, redo and every edit of the plan show in the view.
        connect(m_history, &PlanHistory::planShown, m_todayView, [this] {
            // A hidden view skips the reread; showToday reads again when it shows it.
            if (m_todayView->isVisible())
                m_todayView->refresh();
        });
    }
    // Each show returns to today, dropping any other day picked earlier.
    m_todayView->showDay(Clock::current().today());
    m_todayView->show();
    m_todayView->raise();
    m_todayView->activateWindow();
}

void MainWindow::markLearned(int row, bool learned, std::int32_t day) {
    if (learned)
        MarkLearned(m_studyList, row, day);
    else
        UnmarkFrom(m_studyList, row, day);
    // The view is read again after the change, so its check shows the plan's resulting mark rather
    // than the click alone.
    UpdHebrewList();
    recordPlanChange();
    m_todayView->refresh();
}

void MainWindow::replanSelected() {
    const int row = m_listFrame->selectedRow();
    // No selection gives a negative row; a row past the list's end is rejected as well.
    if (row < 0 || row >= m_studyList.ListCount())
        return;
    auto* dialog =
        new ReplanDialog(m_studyList, row, Clock::current().today() + 1, m_english, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        try {
            // Replan reports the row the entry ends at, which is selected once the list is
            // rebuilt.
            const ReplanResult result = Replan(m_studyList, dialog->row(), dialog->request());
            UpdHebrewList();
            selectEntry(result.row);
            recordPlanChange();
        } catch (const PlanError&) {
            // The dialog applies only what it showed as possible.
        }
    });
    dialog->open();
}

} // namespace darvona
