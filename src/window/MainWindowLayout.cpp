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
#include "window/LanguageMenu.h"
#include "window/OutputOptionsFrame.h"
#include "window/PlanHistory.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"
#include "window/UserDialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace darvona {

void MainWindow::createMenus() {
    m_fileMenu = new FileMenu(this);
    menuBar()->addMenu(m_fileMenu);
    connect(m_fileMenu, &FileMenu::todayChosen, this, &MainWindow::showToday);
    m_editMenu = new EditMenu(m_history->stack(), this);
    menuBar()->addMenu(m_editMenu);
    connect(m_editMenu, &EditMenu::duplicateChosen, this, &MainWindow::duplicateEntry);
    connect(m_editMenu, &EditMenu::moveChosen, this, &MainWindow::moveEntry);
    connect(m_editMenu, &EditMenu::replanChosen, this, &MainWindow::replanSelected);
    m_languageMenu = new LanguageMenu(this);
    menuBar()->addMenu(m_languageMenu);
    connect(m_languageMenu, &LanguageMenu::languageChosen, this, &MainWindow::setEnglish);
    m_helpMenu = new HelpMenu(this);
    menuBar()->addMenu(m_helpMenu);
}

RecentPlans& MainWindow::recentPlans() {
    return m_fileMenu->recentPlans();
}

// Everything the user composes a plan with, in reading order: the book, its panel, the date and
// time, the end date; under them the study list and beside it the schedule's properties. The
// four frames stand side by side and the properties beside the list, so that a laptop screen
// holds the whole window with room for the list; a larger window gives its room to the list.
QWidget* MainWindow::createUpperArea() {
    m_entryForm = makeControl<QWidget>("FramAdd");
    auto* grid = new QGridLayout(m_entryForm);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    m_bookChooser = new BookChooser;
    connect(m_bookChooser, &BookChooser::bookChosen, this, &MainWindow::LstSfarim_Click);
    top->addWidget(m_bookChooser);
    top->addWidget(createPanelArea(), 1);
    m_dateTimeFrame = new DateTimeFrame;
    connect(m_dateTimeFrame, &DateTimeFrame::refused, this,
            [this](const QString& key) { Messages(key.toStdString(), 1, StyleCritical); });
    top->addWidget(m_dateTimeFrame);
    m_endDateFrame = new EndDateFrame;
    top->addWidget(m_endDateFrame);
    forgetPlannedEndOnChanges();
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(createStudyListArea(), 1, 0);
    m_outputFrame = new OutputOptionsFrame;
    grid->addWidget(m_outputFrame, 1, 1);
    connect(m_outputFrame, &OutputOptionsFrame::changedByUser, this, &MainWindow::recordPlanChange);
    // The box shows a setting of the plan, not of its output: the study list keeps it.
    connect(m_outputFrame, &OutputOptionsFrame::outsideIsraelChanged, this,
            [this](bool outside) { m_studyList.setSettings(PlanSettings{outside}); });
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    return m_entryForm;
}

void MainWindow::forgetPlannedEndOnChanges() {
    EndDateFrame* frame = m_endDateFrame;
    const auto forget = [frame] { frame->forgetPlan(); };
    connect(m_dateTimeFrame, &DateTimeFrame::scheduleEdited, frame, forget);
    for (BookPanel* panel : m_panels)
        connect(panel->amountBox(), &QLineEdit::textEdited, frame, forget);
    connect(m_bookChooser, &BookChooser::bookChosen, frame, forget);
}

QWidget* MainWindow::createStudyListArea() {
    m_listFrame = new StudyListFrame;
    connectStudyList();
    return m_listFrame;
}

QWidget* MainWindow::createLowerArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_commandBar = new CommandBar;
    connect(m_commandBar, &CommandBar::languageChosen, this, &MainWindow::setEnglish);
    layout->addWidget(m_commandBar);
    m_savedFields = new SavedFieldsList;
    // Hidden from the start in normal use, so the window's smallest size leaves it no room.
    m_savedFields->setVisible(m_meUse);
    layout->addWidget(m_savedFields);
    return area;
}

} // namespace darvona
