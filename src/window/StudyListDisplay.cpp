/*
 * Refreshes the list view and saved fields from m_studyList, then enables plan commands only when
 * entries exist.
 */
#include "window/MainWindow.h"

#include "calendar/Clock.h"
#include "window/CommandBar.h"
#include "window/FileMenu.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"

namespace darvona {

void MainWindow::UpdHebrewList() {
    m_listFrame->showRows(m_studyList, Clock::current().today());
    m_savedFields->showRows(m_studyList);
    applyListEnabling();
    // The last row is selected, which is -1 for an empty list.
    selectEntry(m_studyList.ListCount() - 1);
}

void MainWindow::applyListEnabling() {
    const bool any = m_studyList.ListCount() > 0;
    m_commandBar->setPlanCommandsEnabled(any);
    m_fileMenu->setPlanCommandsEnabled(any);
}

} // namespace darvona
