#include "window/MainWindow.h"

#include "format/StudyEntry.h"
#include "listcontrol/NewListBox.h"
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
#include "window/UserDialogs.h"

#include <QCheckBox>
#include <QFocusFrame>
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

namespace {

// The list's column widths in twips, column 1 (the rightmost) first, as the list takes them.
const QString kColumnWidthsText = QStringLiteral("1050;1100;900;900;1100; 1100; 2500; 800;800");
constexpr std::array<int, 9> kColumnWidths = {1050, 1100, 900, 900, 1100, 1100, 2500, 800, 800};
// The details column takes whatever a wider window adds to the list.
constexpr std::size_t kGrowingColumn = 6;
constexpr int kTwipsPerInch = 1440;
constexpr int kHeaderHeight = 255;
// The list's smallest size: its width in twips and the rows it shows.
constexpr int kListWidth = 10755;
constexpr int kListRows = 10;

} // namespace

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
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    NLst = makeControl<NewListBox>("NLst");
    NLst->setRightToLeft(true);
    NLst->setGrid(true);
    NLst->setMinimumSize(twipsX(this, kListWidth), NLst->heightForRows(kListRows));
    NLst->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listFocus = new QFocusFrame(area);
    m_listFocus->setObjectName(QStringLiteral("NLstFocus"));
    QPalette focusColour = m_listFocus->palette();
    focusColour.setColor(QPalette::WindowText, focusColour.color(QPalette::Highlight));
    m_listFocus->setPalette(focusColour);
    connect(NLst, &NewListBox::Click, this, [this] {
        NLst_Click();
        // Undoing the change the user makes next selects this row again.
        m_history->noteSelection(NLst->ListIndex());
    });

    m_headers = new QWidget;
    m_headers->setFixedHeight(twipsY(this, kHeaderHeight));
    // The headers follow the list's columns whenever the list, its visible area (a scroll bar
    // coming or going) or the header row changes size or place.
    for (QWidget* watched : {static_cast<QWidget*>(NLst), NLst->viewport(), m_headers})
        watched->installEventFilter(this);
    const std::array<QLabel**, 9> leftToRight = {&LblLstOf,      &LblLstKamut, &LblLstDetails,
                                                 &LblLstStartBy, &LblLstBook,  &LblLstDuring,
                                                 &LblLstTime,    &LblLstDate,  &LblLstDays};
    const std::array<const char*, 9> names = {"LblLstOf",      "LblLstKamut", "LblLstDetails",
                                              "LblLstStartBy", "LblLstBook",  "LblLstDuring",
                                              "LblLstTime",    "LblLstDate",  "LblLstDays"};
    for (std::size_t i = 0; i < leftToRight.size(); ++i) {
        *leftToRight[i] = makeControl<QLabel>(names[i], m_headers);
        (*leftToRight[i])->setAlignment(Qt::AlignCenter);
        LblLst[8 - i] = *leftToRight[i];
    }

    CmdAdd = makeControl<QPushButton>("CmdAdd");
    CmdAdd->setDefault(true);
    CmdAdd->installEventFilter(this);
    connect(CmdAdd, &QPushButton::clicked, this, [this] { CmdAdd_Click(); });
    CmdDel = makeControl<QPushButton>("CmdDel");
    CmdClear = makeControl<QPushButton>("CmdClear");
    connect(CmdDel, &QPushButton::clicked, this, [this] { CmdDel_Click(); });
    connect(CmdClear, &QPushButton::clicked, this, [this] { CmdClear_Click(); });
    CmdStartAfter = makeControl<QPushButton>("CmdStartAfter");
    connect(CmdStartAfter, &QPushButton::clicked, this, [this] { CmdStartAfter_Click(); });
    CmdUp = makeControl<QPushButton>("CmdUp");
    CmdUp->setText(QStringLiteral("▲"));
    CmdDown = makeControl<QPushButton>("CmdDown");
    CmdDown->setText(QStringLiteral("▼"));
    connect(CmdUp, &QPushButton::clicked, this, [this] { moveEntry(-1); });
    connect(CmdDown, &QPushButton::clicked, this, [this] { moveEntry(1); });
    connectListKeys();

    grid->addWidget(m_headers, 0, 1, Qt::AlignBottom);
    grid->addWidget(NLst, 1, 1);
    auto* addColumn = new QVBoxLayout;
    addColumn->addWidget(CmdAdd);
    addColumn->addStretch();
    grid->addLayout(addColumn, 1, 0);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(CmdDel);
    editRow->addWidget(CmdClear);
    editRow->addWidget(CmdStartAfter);
    editRow->addWidget(CmdUp);
    editRow->addWidget(CmdDown);
    editRow->addStretch();
    grid->addLayout(editRow, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return area;
}

QString MainWindow::listColumnWidths() const {
    const int extra = NLst->width() - NLst->minimumWidth();
    if (extra <= 0)
        return kColumnWidthsText;
    std::array<int, 9> widths = kColumnWidths;
    widths[kGrowingColumn] += extra * kTwipsPerInch / logicalDpiX();
    QStringList texts;
    for (int width : widths)
        texts << QString::number(width);
    return texts.join(QLatin1Char(';'));
}

// Each header stands exactly over its column. The list keeps its right-to-left columns in both
// languages, so the columns are measured from the right edge of the list's visible area.
void MainWindow::placeColumnHeaders() {
    const QWidget* cells = NLst->viewport();
    const int offset =
        cells->mapTo(this, QPoint(0, 0)).x() - m_headers->mapTo(this, QPoint(0, 0)).x();
    const auto spans = NLst->cellSpans();
    for (std::size_t c = 0; c < LblLst.size() && c < spans.size(); ++c) {
        const auto [fromRight, width] = spans[c];
        const int left = cells->width() - fromRight - width;
        LblLst[c]->setGeometry(offset + left, 0, width, m_headers->height());
    }
}

void MainWindow::listResized() {
    NLst->setColumnsWidth(listColumnWidths());
    placeColumnHeaders();
}

QWidget* MainWindow::createLowerArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_commandBar = new CommandBar;
    connect(m_commandBar, &CommandBar::languageChosen, this, &MainWindow::setEnglish);
    layout->addWidget(m_commandBar);
    NLstNum = makeControl<NewListBox>("NLstNum");
    NLstNum->setColumns(StudyEntry::kFieldCount);
    NLstNum->setFixedHeight(NLstNum->heightForRows(4));
    // Hidden from the start in normal use, so the window's smallest size leaves it no room.
    NLstNum->setVisible(m_meUse);
    layout->addWidget(NLstNum);
    return area;
}

} // namespace darvona
