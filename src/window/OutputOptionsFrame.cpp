#include "window/MainWindow.h"

#include "format/ScheduleFormats.h"
#include "window/ControlHelpers.h"
#include "window/Flash.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace darvona {

QGroupBox* MainWindow::createOutputFrame() {
    FramMain = makeControl<QGroupBox>("FramMain");
    auto* grid = new QGridLayout(FramMain);
    const int firstRow = addFormatButtons(grid);
    ChkWeekDay = makeControl<QCheckBox>("ChkWeekDay");
    ChkHDate = makeControl<QCheckBox>("ChkHDate");
    ChkLDate = makeControl<QCheckBox>("ChkLDate");
    ChkTime = makeControl<QCheckBox>("ChkTime");
    ChkDuring = makeControl<QCheckBox>("ChkDuring");
    ChkSeferName = makeControl<QCheckBox>("ChkSeferName");
    ChkGrouping = makeControl<QCheckBox>("ChkGrouping");
    grid->addWidget(ChkWeekDay, firstRow, 0);
    grid->addWidget(ChkHDate, firstRow + 1, 0);
    grid->addWidget(ChkLDate, firstRow + 2, 0);
    grid->addWidget(ChkTime, firstRow + 3, 0);
    grid->addWidget(ChkDuring, firstRow, 1);
    grid->addWidget(ChkSeferName, firstRow + 1, 1);
    grid->addWidget(ChkGrouping, firstRow + 2, 1);
    LblSplit = makeControl<QLabel>("LblSplit");
    TxtSplit = makeControl<QLineEdit>("TxtSplit");
    TxtSplit->setMaxLength(1);
    TxtSplit->setFixedWidth(TxtSplit->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
    auto* split = new QHBoxLayout;
    split->addWidget(LblSplit);
    split->addWidget(TxtSplit);
    split->addStretch();
    grid->addLayout(split, firstRow + 3, 1);
    ChkFestivals = makeControl<QCheckBox>("ChkFestivals");
    ChkOutsideIsrael = makeControl<QCheckBox>("ChkOutsideIsrael");
    grid->addWidget(ChkFestivals, firstRow + 4, 0);
    grid->addWidget(ChkOutsideIsrael, firstRow + 4, 1);
    grid->setRowStretch(firstRow + 5,
                        1); // a taller window gives its room to the list, not to these rows
    connect(ChkGrouping, &QCheckBox::clicked, this, [this] { ChkGrouping_Click(); });
    // The box shows a setting of the plan, not of its output: the study list keeps it.
    connect(ChkOutsideIsrael, &QCheckBox::toggled, this,
            [this](bool outside) { m_studyList.setSettings(PlanSettings{outside}); });
    setOutputOptions(OutputOptions{});
    recordOptionChanges();
    return FramMain;
}

// A button for every format of the table, registered ones included (they are registered before
// the window is made), two to a row with the reminder row after the last; returns the first row
// left free.
int MainWindow::addFormatButtons(QGridLayout* grid) {
    constexpr int kPerRow = 2;
    auto* buttons = new QButtonGroup(this);
    for (const ScheduleFormatInfo& format : ScheduleFormats()) {
        const int place = static_cast<int>(format.format);
        auto* button = makeControl<QRadioButton>(arrayName("OptOutlook", place));
        buttons->addButton(button, place);
        grid->addWidget(button, place / kPerRow, place % kPerRow);
        OptOutlook.push_back(button);
    }
    connect(buttons, &QButtonGroup::idClicked, this, [this](int i) { OptOutlook_Click(i); });
    const int reminderPlace = static_cast<int>(OptOutlook.size());
    grid->addLayout(createReminderRow(), reminderPlace / kPerRow, reminderPlace % kPerRow);
    return reminderPlace / kPerRow + 1;
}

// The output options are saved with the plan, so the user's changes to them are plan changes.
void MainWindow::recordOptionChanges() {
    for (QAbstractButton* button : FramMain->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &MainWindow::recordPlanChange);
    for (QLineEdit* box : {TxtSplit, TxtReminder})
        connect(box, &QLineEdit::editingFinished, this, &MainWindow::recordPlanChange);
}

// "תזכורת [minutes] דקות לפני": up to a day ahead; an empty box sets no reminder.
QHBoxLayout* MainWindow::createReminderRow() {
    LblReminder = makeControl<QLabel>("LblReminder");
    TxtReminder = makeControl<QLineEdit>("TxtReminder");
    LblReminderMinutes = makeControl<QLabel>("LblReminderMinutes");
    TxtReminder->setValidator(new QIntValidator(0, kMaxReminderMinutes, TxtReminder));
    TxtReminder->setMaxLength(4);
    TxtReminder->setFixedWidth(
        TxtReminder->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    // The validator lets "1500" through while it is being typed; leaving the box brings it
    // back into range.
    connect(TxtReminder, &QLineEdit::editingFinished, this, [this] {
        if (TxtReminder->text().toInt() > kMaxReminderMinutes)
            TxtReminder->setText(QString::number(kMaxReminderMinutes));
    });
    LblReminder->setBuddy(TxtReminder);
    auto* row = new QHBoxLayout;
    row->addWidget(LblReminder);
    row->addWidget(TxtReminder);
    row->addWidget(LblReminderMinutes);
    row->addStretch();
    return row;
}

// The chosen format's entry in the table of formats says which options it uses.
void MainWindow::OptOutlook_Click(int) {
    const FormatOptions uses = FormatInfo(outputOptions().OptOutlook).uses;
    for (QWidget* control : std::initializer_list<QWidget*>{ChkWeekDay, ChkHDate, ChkLDate, ChkTime,
                                                            ChkDuring, LblSplit, TxtSplit})
        control->setEnabled(uses.columns);
    ChkFestivals->setEnabled(uses.festivals);
    for (QWidget* control :
         std::initializer_list<QWidget*>{LblReminder, TxtReminder, LblReminderMinutes})
        control->setEnabled(uses.reminder);
}

// Grouping joins the portions of one day and time; without the book name they are hard to
// tell apart, so the book-name box asks for attention.
void MainWindow::ChkGrouping_Click() {
    if (ChkGrouping->isChecked() && !ChkSeferName->isChecked())
        Flash(ChkSeferName, {QPalette::WindowText, QPalette::ButtonText});
}

OutputOptions MainWindow::outputOptions() const {
    OutputOptions options;
    for (std::size_t button = 0; button < OptOutlook.size(); ++button) {
        if (OptOutlook[button]->isChecked())
            options.OptOutlook = static_cast<ScheduleFormat>(button);
    }
    options.ChkWeekDay = ChkWeekDay->isChecked();
    options.ChkHDate = ChkHDate->isChecked();
    options.ChkLDate = ChkLDate->isChecked();
    options.ChkTime = ChkTime->isChecked();
    options.ChkDuring = ChkDuring->isChecked();
    options.ChkSeferName = ChkSeferName->isChecked();
    options.ChkGrouping = ChkGrouping->isChecked();
    options.TxtSplit = TxtSplit->text().toStdString();
    options.ChkFestivals = ChkFestivals->isChecked();
    bool isNumber = false;
    const int minutes = TxtReminder->text().toInt(&isNumber);
    if (isNumber && minutes >= 0)
        options.reminderMinutes = std::min(minutes, kMaxReminderMinutes);
    options.printLayout = m_printLayout;
    options.paper = m_paper;
    return options;
}

void MainWindow::setOutputOptions(const OutputOptions& options) {
    const int format = static_cast<int>(options.OptOutlook);
    OptOutlook[static_cast<std::size_t>(format)]->setChecked(true);
    OptOutlook_Click(format);
    ChkWeekDay->setChecked(options.ChkWeekDay);
    ChkHDate->setChecked(options.ChkHDate);
    ChkLDate->setChecked(options.ChkLDate);
    ChkTime->setChecked(options.ChkTime);
    ChkDuring->setChecked(options.ChkDuring);
    ChkSeferName->setChecked(options.ChkSeferName);
    ChkGrouping->setChecked(options.ChkGrouping);
    TxtSplit->setText(QString::fromStdString(options.TxtSplit));
    ChkFestivals->setChecked(options.ChkFestivals);
    TxtReminder->setText(options.reminderMinutes ? QString::number(*options.reminderMinutes)
                                                 : QString());
    m_printLayout = options.printLayout;
    m_paper = options.paper;
}

} // namespace darvona
