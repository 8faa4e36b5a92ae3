#include "window/MainWindow.h"

#include "window/BookChooser.h"
#include "window/BookPanel.h"
#include "window/CommandBar.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/EditMenu.h"
#include "window/EndDateFrame.h"
#include "window/FileMenu.h"
#include "window/HelpMenu.h"
#include "window/InterfaceLanguage.h"
#include "window/LanguageMenu.h"
#include "window/OutputOptionsFrame.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"
#include "window/TodayView.h"

#include <QApplication>
#include <QMenuBar>

namespace darvona {

void MainWindow::setEnglish(bool english) {
    m_english = english;
    ChangeLanguage(english ? QStringLiteral("ENG") : QStringLiteral("HEB"));
}

// The window cannot be used while the texts change: everything runs on its one thread.
void MainWindow::ChangeLanguage(const QString& code) {
    const bool english = code != QLatin1String("HEB");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    ApplyApplicationLanguage(english);
    applyLanguageDirections(english);
    applyLanguageTexts(english);
    if (m_todayView != nullptr)
        m_todayView->applyLanguage(english);
    m_listFrame->applyLanguage(english);
    for (BookPanel* panel : m_panels)
        panel->applyLanguage(english);
    fitPanelArea();
    m_dateTimeFrame->applyLanguage(english);
    m_endDateFrame->applyLanguage(english);
    m_outputFrame->applyLanguage(english);
    m_fileMenu->applyLanguage(english);
    m_editMenu->applyLanguage(english);
    m_languageMenu->applyLanguage(english);
    m_helpMenu->applyLanguage(english);
    m_commandBar->applyLanguage(english);
    refitAfterTextChange();
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void MainWindow::applyLanguageTexts(bool english) {
    m_bookChooser->applyLanguage(english);
    for (int i = 0; i < static_cast<int>(m_panels.size()); ++i)
        m_panels[i]->setTitle(m_bookChooser->bookName(i));
}

// Frames, labels, option and command buttons (and with them the order of every group) read in
// the language's direction; text boxes, lists and the remaining check boxes stay right to left
// in both, since what they hold is Hebrew. Each book's panel and frame sees to its own controls.
void MainWindow::applyLanguageDirections(bool english) {
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    menuBar()->setLayoutDirection(layoutDirection());
    m_savedFields->setLayoutDirection(Qt::RightToLeft);
}

} // namespace darvona
