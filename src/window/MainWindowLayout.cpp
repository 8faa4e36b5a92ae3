#include "window/MainWindow.h"

#include "listcontrol/NewListBox.h"
#include "window/ControlHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace darvona {

namespace {

// Column header boundaries in twips from the list's left edge, and the headers from left to
// right.
constexpr std::array<int, 10> kHeaderBoundaries = {0,    840,  1695, 4260, 5415,
                                                   6585, 7545, 8505, 9660, 10755};
constexpr int kHeaderHeight = 255;
constexpr int kListWidth = 10755;
constexpr int kListRows = 7;

} // namespace

void MainWindow::createMenus() {
    MnuFile = menuBar()->addMenu(QString());
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    MnuOpen = MnuFile->addAction(QString());
    MnuSave = MnuFile->addAction(QString());
    MnuDo = MnuFile->addAction(QString());
    MnuFile->addSeparator();
    MnuExit = MnuFile->addAction(QString());
    MnuHelp = menuBar()->addMenu(QString());
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    MnuOpenHelp = MnuHelp->addAction(QString());
    MnuAbout = MnuHelp->addAction(QString());
    MnuOpen->setObjectName(QStringLiteral("MnuOpen"));
    MnuSave->setObjectName(QStringLiteral("MnuSave"));
    MnuDo->setObjectName(QStringLiteral("MnuDo"));
    MnuExit->setObjectName(QStringLiteral("MnuExit"));
    MnuOpenHelp->setObjectName(QStringLiteral("MnuOpenHelp"));
    MnuAbout->setObjectName(QStringLiteral("MnuAbout"));
}

QWidget* MainWindow::createUpperArea() {
    FramAdd = makeControl<QWidget>("FramAdd");
    auto* layout = new QVBoxLayout(FramAdd);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(createBookChooser());
    top->addWidget(createPanelArea(), 1);
    auto* timeColumn = new QVBoxLayout;
    timeColumn->addWidget(createDateTimeFrame());
    timeColumn->addWidget(createEndDateFrame());
    timeColumn->addStretch();
    top->addLayout(timeColumn);
    layout->addLayout(top);
    layout->addWidget(createStudyListArea());
    return FramAdd;
}

QGroupBox* MainWindow::createEndDateFrame() {
    FramEndDate = makeControl<QGroupBox>("FramEndDate");
    auto* grid = new QGridLayout(FramEndDate);
    LblEndDate = makeControl<QLabel>("LblEndDate");
    TxtEndDate = makeControl<QLineEdit>("TxtEndDate");
    CmdEndDate = makeControl<QPushButton>("CmdEndDate");
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(LblEndDate);
    dateRow->addWidget(TxtEndDate);
    dateRow->addWidget(CmdEndDate);
    grid->addLayout(dateRow, 0, 0);
    makeOptionGroup(OptEndDate, "OptEndDate", this, [](int) {});
    OptEndDate[0]->setChecked(true);
    TxtEndDatePercent = makeControl<QLineEdit>("TxtEndDatePercent", OptEndDate[0]);
    TxtEndDateDays = makeControl<QLineEdit>("TxtEndDateDays", OptEndDate[1]);
    for (QLineEdit* box : {TxtEndDatePercent, TxtEndDateDays}) {
        box->setMaxLength(3);
        box->setAlignment(Qt::AlignCenter);
    }
    grid->addWidget(OptEndDate[0], 1, 0);
    grid->addWidget(OptEndDate[1], 2, 0);
    OptEndDate[0]->installEventFilter(this);
    OptEndDate[1]->installEventFilter(this);
    return FramEndDate;
}

// The percentage and days boxes stand in the gap of spaces inside their option's caption.
void MainWindow::placeEndDateBoxes() {
    for (int i = 0; i < 2; ++i) {
        QRadioButton* option = OptEndDate[i];
        QLineEdit* box = i == 0 ? TxtEndDatePercent : TxtEndDateDays;
        const QString caption = option->text();
        const int gap = caption.indexOf(QStringLiteral("  "));
        const QFontMetrics metrics(option->font());
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        const int before = indicator + metrics.horizontalAdvance(caption.left(gap + 1));
        const int width = metrics.horizontalAdvance(caption.mid(gap + 1, 8));
        const int height = option->sizeHint().height();
        const int left = option->layoutDirection() == Qt::RightToLeft
                             ? option->width() - before - width
                             : before;
        box->setGeometry(left, 0, width, height);
    }
}

QWidget* MainWindow::createStudyListArea() {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    NLst = makeControl<NewListBox>("NLst");
    NLst->setRightToLeft(true);
    NLst->setGrid(true);
    NLst->setFixedWidth(twipsX(this, kListWidth));
    NLst->setFixedHeight(NLst->heightForRows(kListRows));
    connect(NLst, &NewListBox::Click, this, [this] { NLst_Click(); });

    auto* headers = new QWidget;
    headers->setFixedSize(NLst->width(), twipsY(this, kHeaderHeight));
    const std::array<QLabel**, 9> leftToRight = {&LblLstOf,      &LblLstKamut, &LblLstDetails,
                                                 &LblLstStartBy, &LblLstBook,  &LblLstDuring,
                                                 &LblLstTime,    &LblLstDate,  &LblLstDays};
    const std::array<const char*, 9> names = {"LblLstOf",      "LblLstKamut", "LblLstDetails",
                                              "LblLstStartBy", "LblLstBook",  "LblLstDuring",
                                              "LblLstTime",    "LblLstDate",  "LblLstDays"};
    for (std::size_t i = 0; i < leftToRight.size(); ++i) {
        *leftToRight[i] = makeControl<QLabel>(names[i], headers);
        (*leftToRight[i])->setAlignment(Qt::AlignCenter);
        LblLst[8 - i] = *leftToRight[i];
    }

    CmdAdd = makeControl<QPushButton>("CmdAdd");
    CmdAdd->setToolTip(QStringLiteral("הוספה לרשימת הלימוד"));
    CmdAdd->setDefault(true);
    CmdAdd->installEventFilter(this);
    connect(CmdAdd, &QPushButton::clicked, this, [this] { CmdAdd_Click(); });
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (CmdAdd->isEnabled())
                CmdAdd->click();
        });
    }
    CmdDel = makeControl<QPushButton>("CmdDel");
    CmdClear = makeControl<QPushButton>("CmdClear");
    connect(CmdDel, &QPushButton::clicked, this, [this] { CmdDel_Click(); });
    connect(CmdClear, &QPushButton::clicked, this, [this] { CmdClear_Click(); });
    CmdStartAfter = makeControl<QPushButton>("CmdStartAfter");
    connect(CmdStartAfter, &QPushButton::clicked, this, [this] { CmdStartAfter_Click(); });

    grid->addWidget(headers, 0, 1, Qt::AlignBottom);
    grid->addWidget(NLst, 1, 1);
    auto* addColumn = new QVBoxLayout;
    addColumn->addWidget(CmdAdd);
    addColumn->addStretch();
    grid->addLayout(addColumn, 1, 0);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(CmdDel);
    editRow->addWidget(CmdClear);
    editRow->addWidget(CmdStartAfter);
    editRow->addStretch();
    grid->addLayout(editRow, 2, 1);
    grid->setColumnStretch(2, 1);
    return area;
}

// Headers sit over the list's columns; the list keeps its right-to-left columns in both
// languages, so the places are measured from its left edge and never mirrored.
void MainWindow::placeColumnHeaders() {
    const std::array<QLabel*, 9> leftToRight = {LblLstOf,      LblLstKamut, LblLstDetails,
                                                LblLstStartBy, LblLstBook,  LblLstDuring,
                                                LblLstTime,    LblLstDate,  LblLstDays};
    for (std::size_t i = 0; i < leftToRight.size(); ++i) {
        const int left = twipsX(this, kHeaderBoundaries[i]);
        const int right = twipsX(this, kHeaderBoundaries[i + 1]);
        leftToRight[i]->setGeometry(left, 0, right - left, twipsY(this, kHeaderHeight));
    }
}

QWidget* MainWindow::createLowerArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(createOutputFrame());
    row->addWidget(createCommandButtons(), 1);
    layout->addLayout(row);
    NLstNum = makeControl<NewListBox>("NLstNum");
    NLstNum->setColumns(StudyEntry::kFieldCount);
    NLstNum->setFixedHeight(NLstNum->heightForRows(4));
    layout->addWidget(NLstNum);
    return area;
}

QWidget* MainWindow::createCommandButtons() {
    auto* area = new QWidget;
    auto* layout = new QHBoxLayout(area);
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
        button->setMinimumSize(90, 70);
        layout->addWidget(button);
    }
    auto* side = new QVBoxLayout;
    LblHelp = makeControl<QLabel>("LblHelp");
    CmdStop = makeControl<QPushButton>("CmdStop");
    CmdStop->hide();
    LblProg = makeControl<QLabel>("LblProg");
    LblProg->hide();
    makeOptionGroup(OptLanguage, "OptLanguage", this, [this](int i) { OptLanguage_Click(i); });
    OptLanguage[0]->setText(QStringLiteral("עברית"));
    OptLanguage[1]->setText(QStringLiteral("English"));
    OptLanguage[0]->setChecked(true);
    auto* languages = new QHBoxLayout;
    languages->addWidget(OptLanguage[0]);
    languages->addWidget(OptLanguage[1]);
    side->addWidget(LblHelp);
    side->addWidget(CmdStop);
    side->addWidget(LblProg);
    side->addLayout(languages);
    side->addStretch();
    layout->addLayout(side, 1);
    return area;
}

} // namespace darvona
