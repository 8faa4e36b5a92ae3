#include "window/MainWindow.h"

#include "text/NewFunction.h"
#include "text/NumberText.h"
#include "text/TimeText.h"
#include "window/ControlHelpers.h"
#include "window/DateInput.h"
#include "window/EndDateFrame.h"
#include "window/MessageCatalogue.h"
#include "window/MinuteScrollBar.h"
#include "window/UserDialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace darvona {

namespace {

constexpr int kMinutesPerDay = 1440;

// Beside a box: what is wrong with its text, in the warning colour; empty while it is right.
QLabel* makeCheckLabel(const char* name) {
    auto* label = makeControl<QLabel>(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

QLineEdit* makeTimeBox(const char* name, const QString& text) {
    auto* box = makeControl<QLineEdit>(name);
    box->setMaxLength(5);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:]*")), box));
    box->setText(text);
    return box;
}

} // namespace

QGroupBox* MainWindow::createDateTimeFrame() {
    FramDateTime = makeControl<QGroupBox>("FramDateTime");
    auto* grid = new QGridLayout(FramDateTime);
    LblStartDate = makeControl<QLabel>("LblStartDate");
    TxtDate = makeControl<QLineEdit>("TxtDate");
    CmdLuach = makeControl<QToolButton>("CmdLuach");
    CmdLuach->setText(QStringLiteral("..."));
    LblHebrewDate = makeControl<QLabel>("LblHebrewDate");
    m_startDate = new DateInput(TxtDate, CmdLuach, LblHebrewDate);
    fitBoxTo(TxtDate, kDateSample);
    grid->addWidget(LblStartDate, 0, 0);
    grid->addWidget(TxtDate, 0, 1);
    grid->addWidget(CmdLuach, 0, 2);
    grid->addWidget(LblHebrewDate, 1, 1, 1, 2);

    LblStartTime = makeControl<QLabel>("LblStartTime");
    TxtTime = makeTimeBox("TxtTime", QStringLiteral("08:00"));
    ScrlTime = new MinuteScrollBar(kMinutesPerDay, 30);
    ScrlTime->setObjectName(QStringLiteral("ScrlTime"));
    LblDuring = makeControl<QLabel>("LblDuring");
    TxtDuring = makeTimeBox("TxtDuring", QStringLiteral("00:30"));
    ScrlDuring = new MinuteScrollBar(kMinutesPerDay - 1, 5);
    ScrlDuring->setObjectName(QStringLiteral("ScrlDuring"));
    m_timeCheck = makeCheckLabel("LblTimeCheck");
    m_duringCheck = makeCheckLabel("LblDuringCheck");
    // Each box is named by its label, for screen readers too.
    LblStartDate->setBuddy(TxtDate);
    LblStartTime->setBuddy(TxtTime);
    LblDuring->setBuddy(TxtDuring);
    for (QLabel* check : {m_timeCheck, m_duringCheck})
        check->hide();
    grid->addWidget(LblStartTime, 2, 0);
    grid->addWidget(TxtTime, 2, 1);
    grid->addWidget(ScrlTime, 2, 2);
    grid->addWidget(m_timeCheck, 2, 3);
    grid->addWidget(LblDuring, 3, 0);
    grid->addWidget(TxtDuring, 3, 1);
    grid->addWidget(ScrlDuring, 3, 2);
    grid->addWidget(m_duringCheck, 3, 3);
    for (MinuteScrollBar* bar : {ScrlTime, ScrlDuring})
        bar->setFixedHeight(TxtTime->sizeHint().height());
    for (QLineEdit* box : {TxtTime, TxtDuring})
        fitBoxTo(box, QStringLiteral("00:000"));
    connect(ScrlTime, &MinuteScrollBar::minutesChanged, this,
            [this](int minutes) { TxtTime->setText(fromUtf8(Minutes2Time(minutes))); });
    connect(ScrlDuring, &MinuteScrollBar::minutesChanged, this,
            [this](int minutes) { TxtDuring->setText(fromUtf8(Minutes2Time(minutes))); });

    LblDays = makeControl<QLabel>("LblDays");
    LblDays->setAlignment(Qt::AlignCenter);
    grid->addWidget(LblDays, 4, 0, 1, 3);
    // The study days and the review days share their columns, one day above the other.
    auto* days = new QGridLayout;
    LblReviewDays = makeControl<QLabel>("LblReviewDays");
    days->addWidget(LblReviewDays, 1, 0);
    // Made row by row, so Tab walks the study days before the review days.
    const QString letters = QStringLiteral("אבגדהוז");
    for (int i = 0; i < 7; ++i) {
        ChkDays[i] = makeControl<QCheckBox>(arrayName("ChkDays", i));
        ChkDays[i]->setText(letters.mid(i, 1));
        ChkDays[i]->setChecked(true);
        days->addWidget(ChkDays[i], 0, i + 1);
        connect(ChkDays[i], &QCheckBox::clicked, this, [this, i] { ChkDays_Click(i); });
    }
    for (int i = 0; i < 7; ++i) {
        ChkReviewDays[i] = makeControl<QCheckBox>(arrayName("ChkReviewDays", i));
        ChkReviewDays[i]->setText(letters.mid(i, 1));
        days->addWidget(ChkReviewDays[i], 1, i + 1);
        connect(ChkReviewDays[i], &QCheckBox::clicked, this, [this, i] { ChkReviewDays_Click(i); });
    }
    grid->addLayout(days, 5, 0, 1, 3);

    // The label over its three days, which a row of their own keeps the frame narrow.
    LblNoStudy = makeControl<QLabel>("LblNoStudy");
    grid->addWidget(LblNoStudy, 6, 0, 1, 3);
    auto* noStudy = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        ChkNoStudy[i] = makeControl<QCheckBox>(arrayName("ChkNoStudy", i));
        noStudy->addWidget(ChkNoStudy[i]);
    }
    noStudy->addStretch();
    grid->addLayout(noStudy, 7, 0, 1, 3);
    grid->setRowStretch(8, 1); // the frames of the row share its height; the rows stay together
    for (QLineEdit* box : {TxtTime, TxtDuring})
        box->installEventFilter(this);
    return FramDateTime;
}

void MainWindow::normaliseDates() {
    m_startDate->normalise();
    m_endDateFrame->normaliseDate();
}

void MainWindow::normaliseTimeInputs() {
    TxtTime_LostFocus();
    TxtDuring_LostFocus();
}

void MainWindow::TxtTime_LostFocus() {
    checkTimeBox(TxtTime, ScrlTime, m_timeCheck);
}

void MainWindow::TxtDuring_LostFocus() {
    checkTimeBox(TxtDuring, ScrlDuring, m_duringCheck);
}

// A time in any form people type is written back as HH:MM; an empty box gets back the last time
// it held. Anything else is marked beside the box, without a box to answer or a focus held, and
// Add refuses it.
void MainWindow::checkTimeBox(QLineEdit* box, MinuteScrollBar* bar, QLabel* check) {
    const std::optional<int> minutes = typedMinutes(box, bar);
    if (minutes) {
        bar->setMinutes(*minutes);
        box->setText(fromUtf8(Minutes2Time(*minutes)));
    }
    showTimeCheck(check, !minutes);
}

void MainWindow::showTimeCheck(QLabel* check, bool wrong) {
    check->setVisible(wrong);
    check->setText(wrong ? QString::fromUtf8(m_english ? "Not a time" : "שעה שגויה") : QString());
    check->setToolTip(
        wrong ? QString::fromStdString(MessageText("TxtTime_LostFocus_Str", 1, m_english))
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString());
}

std::optional<int> MainWindow::typedMinutes(const QLineEdit* box, const MinuteScrollBar* bar) {
    if (box->text().isEmpty())
        return bar->minutes() % kMinutesPerDay;
    return ReadTimeText(box->text().toStdString());
}

void MainWindow::ChkDays_Click(int Index) {
    if (ChkDays[Index]->isChecked() && ChkReviewDays[Index]->isChecked()) {
        Messages("ChkReviewDays_Click_Str", 1, StyleCritical);
        ChkDays[Index]->setChecked(false);
        return;
    }
    for (const QCheckBox* day : ChkDays)
        if (day->isChecked())
            return;
    Messages("ChkDays_Click_Str", 1, StyleCritical);
    ChkDays[Index]->setChecked(true);
}

// A day is either studied or reviewed: reviewing on a study day would recall that day's portion
// before it is learnt.
void MainWindow::ChkReviewDays_Click(int Index) {
    if (!ChkReviewDays[Index]->isChecked() || !ChkDays[Index]->isChecked())
        return;
    Messages("ChkReviewDays_Click_Str", 1, StyleCritical);
    ChkReviewDays[Index]->setChecked(false);
}

} // namespace darvona
