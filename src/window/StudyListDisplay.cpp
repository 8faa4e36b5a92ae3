#include "window/MainWindow.h"

#include "calendar/Clock.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"

#include <QAction>
#include <QPushButton>

namespace darvona {

void MainWindow::UpdHebrewList() {
    m_listFrame->showRows(m_studyList, Clock::current().today());
    m_savedFields->showRows(m_studyList);
    applyListEnabling();
    selectEntry(m_studyList.ListCount() - 1);
}

void MainWindow::applyListEnabling() {
    const bool any = m_studyList.ListCount() > 0;
    for (QWidget* command : std::initializer_list<QWidget*>{CmdSave, CmdDo})
        command->setEnabled(any);
    for (QAction* command : {MnuDo, MnuPrint, MnuSave, MnuSaveAs})
        command->setEnabled(any);
}

} // namespace darvona
