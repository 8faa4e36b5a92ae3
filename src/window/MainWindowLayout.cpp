#include "window/MainWindow.h"

#include "schedule/RunContext.h"
#include "window/BookChooser.h"
#include "window/BookPanel.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/EditMenu.h"
#include "window/EndDateFrame.h"
#include "window/LanguageMenu.h"
#include "window/OutputOptionsFrame.h"
#include "window/PlanHistory.h"
#include "window/RecentPlans.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"
#include "window/UserDialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace darvona {

void MainWindow::createMenus() {
    MnuFile = menuBar()->addMenu(QString());
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    MnuOpen = MnuFile->addAction(QString());
    MnuSave = MnuFile->addAction(QString());
    MnuSaveAs = MnuFile->addAction(QString());
    m_recentPlans = new RecentPlans(this);
    MnuFile->addMenu(m_recentPlans);
    MnuDo = MnuFile->addAction(QString());
    MnuPrint = MnuFile->addAction(QString());
    MnuToday = MnuFile->addAction(QString());
    MnuToday->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    MnuToday->setObjectName(QStringLiteral("MnuToday"));
    connect(MnuToday, &QAction::triggered, this, &MainWindow::showToday);
    MnuJoin = MnuFile->addAction(QString());
    MnuFile->addSeparator();
    MnuExit = MnuFile->addAction(QString());
    m_editMenu = new EditMenu(m_history->stack(), this);
    menuBar()->addMenu(m_editMenu);
    connect(m_editMenu, &EditMenu::duplicateChosen, this, &MainWindow::duplicateEntry);
    connect(m_editMenu, &EditMenu::moveChosen, this, &MainWindow::moveEntry);
    m_editMenu->addSeparator();
    MnuReplan = m_editMenu->addAction(QString());
    MnuReplan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    MnuReplan->setObjectName(QStringLiteral("MnuReplan"));
    connect(MnuReplan, &QAction::triggered, this, &MainWindow::replanSelected);
    m_languageMenu = new LanguageMenu(this);
    menuBar()->addMenu(m_languageMenu);
    connect(m_languageMenu, &LanguageMenu::languageChosen, this, &MainWindow::setEnglish);
    MnuHelp = menuBar()->addMenu(QString());
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    MnuOpenHelp = MnuHelp->addAction(QString());
    MnuAbout = MnuHelp->addAction(QString());
    // The usual keys of desktop programs; G for generating the schedule.
    MnuOpen->setShortcut(QKeySequence::Open);
    MnuSave->setShortcut(QKeySequence::Save);
    MnuSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    MnuDo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    MnuPrint->setShortcut(QKeySequence::Print);
    MnuOpen->setObjectName(QStringLiteral("MnuOpen"));
    MnuSave->setObjectName(QStringLiteral("MnuSave"));
    MnuSaveAs->setObjectName(QStringLiteral("MnuSaveAs"));
    MnuDo->setObjectName(QStringLiteral("MnuDo"));
    MnuPrint->setObjectName(QStringLiteral("MnuPrint"));
    MnuJoin->setObjectName(QStringLiteral("MnuJoin"));
    MnuExit->setObjectName(QStringLiteral("MnuExit"));
    MnuOpenHelp->setObjectName(QStringLiteral("MnuOpenHelp"));
    MnuAbout->setObjectName(QStringLiteral("MnuAbout"));
}

QMenu* MainWindow::editMenu() const {
    return m_editMenu;
}

// Everything the user composes a plan with, in reading order: the book, its panel, the date and
// time, the end date; under them the study list and beside it the schedule's properties. The
// four frames stand side by side and the properties beside the list, so that a laptop screen
// holds the whole window with room for the list; a larger window gives its room to the list.
QWidget* MainWindow::createUpperArea() {
    FramAdd = makeControl<QWidget>("FramAdd");
    auto* grid = new QGridLayout(FramAdd);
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
    return FramAdd;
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
    layout->addWidget(createCommandButtons());
    m_savedFields = new SavedFieldsList;
    // Hidden from the start in normal use, so the window's smallest size leaves it no room.
    m_savedFields->setVisible(m_meUse);
    layout->addWidget(m_savedFields);
    return area;
}

// One row: the help, the run's progress and stop button, and the four commands at the row's end
// as in a dialog, ordinary buttons with their icons.
QWidget* MainWindow::createCommandButtons() {
    auto* area = new QWidget;
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    LblHelp = makeControl<QLabel>("LblHelp");
    CmdStop = makeControl<QPushButton>("CmdStop");
    CmdStop->hide();
    LblProg = makeControl<QLabel>("LblProg");
    LblProg->hide();
    PrgRun = makeControl<QProgressBar>("PrgRun");
    PrgRun->setRange(0, RunContext::kFullProgress);
    PrgRun->setTextVisible(false);
    PrgRun->hide();
    makeOptionGroup(OptLanguage, "OptLanguage", this, [this](int i) { OptLanguage_Click(i); });
    OptLanguage[0]->setText(QStringLiteral("עברית"));
    OptLanguage[1]->setText(QStringLiteral("English"));
    OptLanguage[0]->setChecked(true);
    layout->addWidget(LblHelp);
    layout->addWidget(OptLanguage[0]);
    layout->addWidget(OptLanguage[1]);
    layout->addStretch(1);
    layout->addWidget(LblProg);
    layout->addWidget(PrgRun);
    layout->addWidget(CmdStop);
    CmdDo = makeControl<QPushButton>("CmdDo");
    CmdOpen = makeControl<QPushButton>("CmdOpen");
    CmdSave = makeControl<QPushButton>("CmdSave");
    CmdExit = makeControl<QPushButton>("CmdExit");
    const std::array<std::pair<QPushButton*, QStyle::StandardPixmap>, 4> buttons = {{
        {CmdDo, QStyle::SP_FileDialogDetailedView},
        {CmdOpen, QStyle::SP_DialogOpenButton},
        {CmdSave, QStyle::SP_DialogSaveButton},
        {CmdExit, QStyle::SP_DialogCloseButton},
    }};
    for (const auto& [button, pixmap] : buttons) {
        button->setIcon(style()->standardIcon(pixmap));
        layout->addWidget(button);
    }
    return area;
}

} // namespace darvona
