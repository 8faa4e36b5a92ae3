#include "window/MainWindow.h"

#include "window/BookChooser.h"
#include "window/BookPanel.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/EditMenu.h"
#include "window/EndDateFrame.h"
#include "window/InterfaceLanguage.h"
#include "window/LanguageMenu.h"
#include "window/OutputOptionsFrame.h"
#include "window/RecentPlans.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"
#include "window/TodayView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace darvona {

void MainWindow::OptLanguage_Click(int Index) {
    setEnglish(Index == 1);
}

void MainWindow::setEnglish(bool english) {
    m_english = english;
    OptLanguage[english ? 1 : 0]->setChecked(true);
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
    m_editMenu->applyLanguage(english);
    m_recentPlans->applyLanguage(english);
    m_languageMenu->applyLanguage(english);
    refitAfterTextChange();
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void MainWindow::applyLanguageTexts(bool english) {
    applyCaptions(
        {
            // Menus, their items and the buttons carry a mnemonic in both languages: Alt and the
            // underlined letter.
            {MnuFile, "&קובץ", "&File"},
            {MnuOpen, "&טעינת הגדרות", "&Load definitions"},
            {MnuSave, "&שמירת הגדרות", "&Save definitions"},
            {MnuSaveAs, "שמירת הגדרות &בשם...", "Save definitions &as..."},
            {MnuDo, "י&צירת לוח", "&Create schedule"},
            {MnuPrint, "ה&דפסה…", "&Print…"},
            {MnuToday, "&היום", "&Today"},
            {MnuReplan, "&תכנן מחדש...", "Re-&plan..."},
            {MnuJoin, "הצטרף ל&מחזור", "&Join a cycle"},
            {CmdDo, "&יצירת לוח", "Create &schedule"},
            {MnuExit, "&יציאה", "E&xit"},
            {CmdExit, "י&ציאה", "E&xit"},
            {MnuHelp, "&עזרה", "&Help"},
            {MnuOpenHelp, "&הצג עזרה", "&Show help"},
            {MnuAbout, "&אודות", "&About"},
            {CmdStop, "עצ&ור!", "S&top!"},
            {LblHelp, "לעזרה, הקש \u2068F1\u2069 או הקלק כאן", "For help, press F1 or click here."},
            {CmdOpen, "&טעינת הגדרות", "L&oad definitions"},
            {CmdSave, "&שמירת הגדרות", "Sa&ve definitions"},
        },
        english);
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
