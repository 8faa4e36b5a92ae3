/*
 * Builds the join dialog from a proposal and keeps its preview and OK button in step with every
 * edit. The cycle list follows the order of WorldCycles(), so a list index is also an index into
 * that table. Choosing a cycle enables only the review boxes for days it does not study and
 * redraws the preview; edits to the date, time or duration, and the continue box, redraw it too.
 * request() turns the boxes back into a JoinRequest, and showWhatJoins uses it both to enable OK
 * and to describe the first day and the cycle's span.
 */
#include "window/JoinCycleDialog.h"

#include "calendar/GregorianCalendar.h"
#include "generation/Generation.h"
#include "text/NewFunction.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/DateInput.h"
#include "window/WeekdayBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace darvona {

namespace {

// Turns a time box into minutes after dropping outer spaces; text that Time2Minutes rejects with
// TimeFormatError gives no value instead of an exception.
std::optional<int> minutesIn(const QLineEdit* box) {
    try {
        return Time2Minutes(box->text().trimmed().toStdString());
    } catch (const TimeFormatError&) {
        return std::nullopt;
    }
}

} // namespace

JoinCycleDialog::JoinCycleDialog(const JoinRequest& proposal, bool english, QWidget* parent)
    : QDialog(parent), m_english(english) {
    setObjectName(QStringLiteral("JoinCycleDialog"));
    setWindowTitle(QStringLiteral("Darvona"));
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    auto* grid = new QGridLayout(this);
    auto* cycleCaption = makeControl<QLabel>("LblJoinCycle");
    CmbJoinCycle = makeControl<QComboBox>("CmbJoinCycle");
    for (const WorldCycle& cycle : WorldCycles())
        CmbJoinCycle->addItem(
            fromUtf8(std::string(english ? cycle.englishCaption : cycle.hebrewCaption)));
    grid->addWidget(cycleCaption, 0, 0);
    grid->addWidget(CmbJoinCycle, 0, 1, 1, 2);

    auto* fromCaption = makeControl<QLabel>("LblJoinFrom");
    TxtJoinFrom = makeControl<QLineEdit>("TxtJoinFrom");
    CmdJoinLuach = makeControl<QToolButton>("CmdJoinLuach");
    CmdJoinLuach->setText(QStringLiteral("..."));
    LblJoinHebrewDate = makeControl<QLabel>("LblJoinHebrewDate");
    TxtJoinFrom->setText(dayText(proposal.from));
    // The date input works on the three controls just made; parenting it to the dialog ends it
    // with the dialog.
    m_from = new DateInput(TxtJoinFrom, CmdJoinLuach, LblJoinHebrewDate);
    m_from->setParent(this);
    grid->addWidget(fromCaption, 1, 0);
    grid->addWidget(TxtJoinFrom, 1, 1);
    grid->addWidget(CmdJoinLuach, 1, 2);
    grid->addWidget(LblJoinHebrewDate, 2, 1, 1, 2);

    auto* timeCaption = makeControl<QLabel>("LblJoinTime");
    TxtJoinTime = makeControl<QLineEdit>("TxtJoinTime");
    TxtJoinTime->setText(fromUtf8(Minutes2Time(proposal.startMinutes)));
    auto* duringCaption = makeControl<QLabel>("LblJoinDuring");
    TxtJoinDuring = makeControl<QLineEdit>("TxtJoinDuring");
    TxtJoinDuring->setText(fromUtf8(Minutes2Time(proposal.durationMinutes)));
    grid->addWidget(timeCaption, 3, 0);
    grid->addWidget(TxtJoinTime, 3, 1);
    grid->addWidget(duringCaption, 4, 0);
    grid->addWidget(TxtJoinDuring, 4, 1);

    auto* reviewCaption = makeControl<QLabel>("LblJoinReview");
    auto* review = new QHBoxLayout;
    ChkJoinReview = makeWeekdayBoxes("ChkJoinReview");
    for (int i = 0; i < kDaysInWeek; ++i) {
        // Bit i of reviewDays ticks box i: a mask of 5 (binary 101) ticks boxes 0 and 2.
        ChkJoinReview[i]->setChecked((proposal.reviewDays >> i & 1u) != 0);
        review->addWidget(ChkJoinReview[i]);
    }
    review->addStretch();
    grid->addWidget(reviewCaption, 5, 0);
    grid->addLayout(review, 5, 1, 1, 2);

    ChkJoinContinue = makeControl<QCheckBox>("ChkJoinContinue");
    ChkJoinContinue->setChecked(proposal.continueIntoNext);
    grid->addWidget(ChkJoinContinue, 6, 0, 1, 3);

    LblJoinPreview = makeControl<QLabel>("LblJoinPreview");
    LblJoinPreview->setWordWrap(true);
    grid->addWidget(LblJoinPreview, 7, 0, 1, 3);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons->setObjectName(QStringLiteral("JoinButtons"));
    grid->addWidget(m_buttons, 8, 0, 1, 3);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    applyCaptions(
        {
            {cycleCaption, "מחזור:", "Cycle:"},
            {fromCaption, "החל מ:", "From:"},
            {timeCaption, "שעת התחלה:", "Start time:"},
            {duringCaption, "משך:", "Duration:"},
            {reviewCaption, "ימי חזרה:", "Review days:"},
            {ChkJoinContinue, "המשך למחזור הבא", "Continue into the next cycle"},
            {m_buttons->button(QDialogButtonBox::Ok), "הצטרף", "Join"},
            {m_buttons->button(QDialogButtonBox::Cancel), "ביטול", "Cancel"},
        },
        english);
    keepBoxesRightToLeft(this);
    // A screen reader names each box by its caption.
    cycleCaption->setBuddy(CmbJoinCycle);
    fromCaption->setBuddy(TxtJoinFrom);
    timeCaption->setBuddy(TxtJoinTime);
    duringCaption->setBuddy(TxtJoinDuring);
    // The cycles' names are in the interface language, English ones in Latin letters.
    CmbJoinCycle->setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);

    // The proposal's cycle is found by address. A cycle not in the table, or none, leaves the
    // first cycle selected, which the list chose when its first item was added.
    for (std::size_t i = 0; i < WorldCycles().size(); ++i)
        if (&WorldCycles()[i] == proposal.cycle)
            CmbJoinCycle->setCurrentIndex(static_cast<int>(i));
    // The signals are connected after the starting choice, so that choice raises no call;
    // cycleChosen is then run once by hand to set the review boxes and the preview.
    connect(CmbJoinCycle, &QComboBox::currentIndexChanged, this, [this] { cycleChosen(); });
    for (QLineEdit* box : {TxtJoinFrom, TxtJoinTime, TxtJoinDuring})
        connect(box, &QLineEdit::textChanged, this, [this] { showWhatJoins(); });
    connect(ChkJoinContinue, &QCheckBox::toggled, this, [this] { showWhatJoins(); });
    cycleChosen();
}

const WorldCycle& JoinCycleDialog::chosenCycle() const {
    // An index of -1, meaning nothing is chosen, is read as the first cycle.
    return WorldCycles()[static_cast<std::size_t>(std::max(CmbJoinCycle->currentIndex(), 0))];
}

// A review day is a day the cycle does not study.
void JoinCycleDialog::cycleChosen() {
    const WorldCycle& cycle = chosenCycle();
    for (int i = 0; i < kDaysInWeek; ++i) {
        // studiesOn counts days from 1, so box 0 is day 1.
        const bool studyDay = cycle.studiesOn(i + 1);
        ChkJoinReview[i]->setEnabled(!studyDay);
        // A study day's box is cleared as well as disabled, so the ticked mask never names a day
        // the cycle studies.
        if (studyDay)
            ChkJoinReview[i]->setChecked(false);
    }
    showWhatJoins();
}

std::optional<JoinRequest> JoinCycleDialog::request() const {
    const auto from = ReadDateText(TxtJoinFrom->text().toStdString());
    const std::optional<int> time = minutesIn(TxtJoinTime);
    const std::optional<int> during = minutesIn(TxtJoinDuring);
    // All three boxes must read; one bad box makes the whole request empty rather than partly
    // filled.
    if (!from || !time || !during)
        return std::nullopt;
    // The date is stored as a day number; continuation and review days come from their boxes, not
    // from the proposal.
    JoinRequest request{&chosenCycle(), DateToDayNumber(*from), *time, *during};
    request.continueIntoNext = ChkJoinContinue->isChecked();
    request.reviewDays = tickedDays(ChkJoinReview);
    return request;
}

// "ביום 12/02/2026: זכריה י"ג. המחזור מסתיים ב-11/02/2026.", and when going on "המחזור הבא:
// 12/02/2026 עד 23/02/2028."
void JoinCycleDialog::showWhatJoins() {
    const std::optional<JoinRequest> chosen = request();
    // OK is enabled only while the boxes make a request, so the dialog can be accepted only from a
    // readable state.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(chosen.has_value());
    if (!chosen) {
        LblJoinPreview->setText(m_english ? QStringLiteral("Give a date and two times.")
                                          : QStringLiteral("יש להזין תאריך ושתי שעות."));
        return;
    }
    const JoinedDays days = JoinedSpan(*chosen);
    // The portion named is what the first joined entry studies on the span's first day, worked out
    // with default plan settings.
    const TypedEntry first = JoinCycle(*chosen).front().entry;
    const QString portion = fromUtf8(PortionOnDay(first, days.first, PlanSettings{}));
    // In an English sentence the Hebrew portion keeps its own order inside a right-to-left
    // isolate; without it a final geresh would stand at the portion's other end.
    const QString shown = m_english ? QChar(0x2067) + portion + QChar(0x2069) : portion;
    QString text = (m_english ? QStringLiteral("On %1: %2. The cycle ends on %3.")
                              : QStringLiteral("ביום %1: %2. המחזור מסתיים ב-%3."))
                       .arg(dayText(days.first), shown, dayText(days.last));
    // The next cycle's span is shown only when going on into it.
    if (chosen->continueIntoNext)
        text += (m_english ? QStringLiteral(" The next cycle: %1 to %2.")
                           : QStringLiteral(" המחזור הבא: %1 עד %2."))
                    .arg(dayText(days.nextFirst), dayText(days.nextLast));
    LblJoinPreview->setText(text);
    // The text may wrap onto another line: the dialog grows to show it whole.
    adjustSize();
}

} // namespace darvona
