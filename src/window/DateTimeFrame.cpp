/*
 * Builds the "Date and time" group box. It holds a start date with a DateInput, start-time and
 * duration boxes each paired with a MinuteScrollBar, rows for study and review weekdays, and three
 * no-study days. schedule() reads all of these into a StudySchedule; showSchedule and showWeekdays
 * write one back. Each time box and its bar keep in step: a bar move writes the box, and checking
 * a box when it loses focus sets the bar. scheduleEdited fires on date and day changes. refused
 * carries a message key when a day click breaks the rules and is undone.
 */
#include "window/DateTimeFrame.h"

#include "calendar/GregorianCalendar.h"
#include "text/NewFunction.h"
#include "text/TimeText.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/DateInput.h"
#include "window/MessageCatalogue.h"
#include "window/MinuteScrollBar.h"
#include "window/SelectAllOnFocus.h"
#include "window/WeekdayBoxes.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace darvona {

namespace {

// A day has 1440 minutes. The start-time bar covers them in steps of 30, and the duration bar
// covers up to 1439 in steps of 5.
constexpr int kMinutesPerDay = 1440;
constexpr int kTimeStep = 30;
constexpr int kDurationStep = 5;

// Beside a box: what is wrong with its text, in the warning colour; empty while it is right.
QLabel* makeCheckLabel(const char* name) {
    // Hidden until a wrong time shows it.
    auto* label = makeControl<QLabel>(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->hide();
    return label;
}

QLineEdit* makeTimeBox(const char* name, const QString& text) {
    auto* box = makeControl<QLineEdit>(name);
    // Up to five digits and colons, e.g. "08:00" or "800". ReadTimeText decides which of these
    // texts are times.
    box->setMaxLength(5);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:]*")), box));
    box->setText(text);
    return box;
}

// The minutes a time box holds, in any form people type; an empty box holds its scroll bar's.
std::optional<int> TypedMinutes(const QLineEdit* box, const MinuteScrollBar* bar) {
    // The modulo maps a bar value of a full day, 1440, to 0.
    if (box->text().isEmpty())
        return bar->minutes() % kMinutesPerDay;
    // Returns nullopt when the text is not a time.
    return ReadTimeText(box->text().toStdString());
}

} // namespace

DateTimeFrame::DateTimeFrame(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("FramDateTime"));
    auto* grid = new QGridLayout(this);
    createDateRows(grid);
    createTimeRows(grid);
    createDayRows(grid);
    grid->setRowStretch(8, 1); // the frames of the row share its height; the rows stay together
    auto* selectAll = new SelectAllOnFocus(this);
    for (QLineEdit* box : {m_startDate, m_time, m_duration})
        selectAll->watch(box);
    // The date text and every tick of a study or no-study day emit scheduleEdited. The time and
    // duration boxes and the review days do not.
    connect(m_startDate, &QLineEdit::textChanged, this, &DateTimeFrame::scheduleEdited);
    for (QCheckBox* day : m_days)
        connect(day, &QCheckBox::toggled, this, &DateTimeFrame::scheduleEdited);
    for (QCheckBox* day : m_noStudy)
        connect(day, &QCheckBox::toggled, this, &DateTimeFrame::scheduleEdited);
}

void DateTimeFrame::createDateRows(QGridLayout* grid) {
    m_startDateLabel = makeControl<QLabel>("LblStartDate");
    m_startDate = makeControl<QLineEdit>("TxtDate");
    m_calendarButton = makeControl<QToolButton>("CmdLuach");
    m_calendarButton->setText(QStringLiteral("..."));
    m_hebrewDate = makeControl<QLabel>("LblHebrewDate");
    // The DateInput takes the date box as its parent. It shows the Hebrew date in the label and
    // opens the calendar from the button.
    m_dateInput = new DateInput(m_startDate, m_calendarButton, m_hebrewDate);
    fitBoxTo(m_startDate, kDateSample);
    // Each box is named by its label, for screen readers too.
    m_startDateLabel->setBuddy(m_startDate);
    grid->addWidget(m_startDateLabel, 0, 0);
    grid->addWidget(m_startDate, 0, 1);
    grid->addWidget(m_calendarButton, 0, 2);
    // The Hebrew date sits on its own row, across the columns of the box and the button.
    grid->addWidget(m_hebrewDate, 1, 1, 1, 2);
}

void DateTimeFrame::createTimeRows(QGridLayout* grid) {
    m_timeLabel = makeControl<QLabel>("LblStartTime");
    m_time = makeTimeBox("TxtTime", QStringLiteral("08:00"));
    m_timeBar = new MinuteScrollBar(kMinutesPerDay, kTimeStep);
    m_timeBar->setObjectName(QStringLiteral("ScrlTime"));
    m_durationLabel = makeControl<QLabel>("LblDuring");
    m_duration = makeTimeBox("TxtDuring", QStringLiteral("00:30"));
    m_durationBar = new MinuteScrollBar(kMinutesPerDay - 1, kDurationStep);
    m_durationBar->setObjectName(QStringLiteral("ScrlDuring"));
    m_timeCheck = makeCheckLabel("LblTimeCheck");
    m_durationCheck = makeCheckLabel("LblDuringCheck");
    m_timeLabel->setBuddy(m_time);
    m_durationLabel->setBuddy(m_duration);
    grid->addWidget(m_timeLabel, 2, 0);
    grid->addWidget(m_time, 2, 1);
    grid->addWidget(m_timeBar, 2, 2);
    grid->addWidget(m_timeCheck, 2, 3);
    grid->addWidget(m_durationLabel, 3, 0);
    grid->addWidget(m_duration, 3, 1);
    grid->addWidget(m_durationBar, 3, 2);
    grid->addWidget(m_durationCheck, 3, 3);
    // The bars are as tall as a time box, so each row stays level.
    for (MinuteScrollBar* bar : {m_timeBar, m_durationBar})
        bar->setFixedHeight(m_time->sizeHint().height());
    for (QLineEdit* box : {m_time, m_duration}) {
        // The sample has one more character than a time, like kDateSample. The event filter checks
        // the time when focus leaves the box.
        fitBoxTo(box, QStringLiteral("00:000"));
        box->installEventFilter(this);
    }
    // Each bar move writes its minutes into the box as text, e.g. 510 becomes "08:30".
    connect(m_timeBar, &MinuteScrollBar::minutesChanged, this,
            [this](int minutes) { m_time->setText(fromUtf8(Minutes2Time(minutes))); });
    connect(m_durationBar, &MinuteScrollBar::minutesChanged, this,
            [this](int minutes) { m_duration->setText(fromUtf8(Minutes2Time(minutes))); });
}

void DateTimeFrame::createDayRows(QGridLayout* grid) {
    m_daysLabel = makeControl<QLabel>("LblDays");
    m_daysLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_daysLabel, 4, 0, 1, 3);
    // The study days and the review days share their columns, one day above the other.
    auto* days = new QGridLayout;
    m_reviewDaysLabel = makeControl<QLabel>("LblReviewDays");
    days->addWidget(m_reviewDaysLabel, 1, 0);
    // Made row by row, so Tab walks the study days before the review days.
    m_days = makeWeekdayBoxes("ChkDays");
    for (int i = 0; i < 7; ++i) {
        m_days[i]->setChecked(true);
        days->addWidget(m_days[i], 0, i + 1);
        // clicked fires only on a user's click, so the setChecked calls in showWeekdays and
        // setDailyCycle do not run the day rules.
        connect(m_days[i], &QCheckBox::clicked, this, [this, i] { studyDayClicked(i); });
    }
    m_reviewDays = makeWeekdayBoxes("ChkReviewDays");
    for (int i = 0; i < 7; ++i) {
        days->addWidget(m_reviewDays[i], 1, i + 1);
        connect(m_reviewDays[i], &QCheckBox::clicked, this, [this, i] { reviewDayClicked(i); });
    }
    grid->addLayout(days, 5, 0, 1, 3);

    // The label over its three days, which a row of their own keeps the frame narrow.
    m_noStudyLabel = makeControl<QLabel>("LblNoStudy");
    grid->addWidget(m_noStudyLabel, 6, 0, 1, 3);
    auto* noStudy = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // The order is festival days, Chol HaMoed, then Tisha B'Av. noStudyDays and showSchedule
        // read the boxes in the same order.
        m_noStudy[i] = makeControl<QCheckBox>(arrayName("ChkNoStudy", i));
        noStudy->addWidget(m_noStudy[i]);
    }
    noStudy->addStretch();
    grid->addLayout(noStudy, 7, 0, 1, 3);
}

QString DateTimeFrame::startDateText() const {
    return m_startDate->text();
}

void DateTimeFrame::setStartDateText(const QString& text) {
    m_startDate->setText(text);
}

void DateTimeFrame::setStartDay(std::int32_t day) {
    m_startDate->setText(dayText(day));
}

std::optional<std::int32_t> DateTimeFrame::startDay() const {
    // Text that ParseDateText cannot read gives no day, and schedule() turns that into 0.
    const auto date = ParseDateText(m_startDate->text().toStdString());
    if (!date)
        return std::nullopt;
    return DateToDayNumber(*date);
}

std::optional<int> DateTimeFrame::startMinutes() const {
    return TypedMinutes(m_time, m_timeBar);
}

std::optional<int> DateTimeFrame::durationMinutes() const {
    return TypedMinutes(m_duration, m_durationBar);
}

std::uint8_t DateTimeFrame::weekdays() const {
    return tickedDays(m_days);
}

NoStudyDays DateTimeFrame::noStudyDays() const {
    return {m_noStudy[0]->isChecked(), m_noStudy[1]->isChecked(), m_noStudy[2]->isChecked()};
}

StudySchedule DateTimeFrame::schedule() const {
    StudySchedule schedule;
    // Each unreadable part becomes 0 here. The optional getters are what tell a 0 apart from a
    // missing value.
    schedule.startDay = startDay().value_or(0);
    schedule.startMinutes = startMinutes().value_or(0);
    schedule.durationMinutes = durationMinutes().value_or(0);
    schedule.weekdays = weekdays();
    schedule.noStudy = noStudyDays();
    schedule.reviewDays = tickedDays(m_reviewDays);
    return schedule;
}

void DateTimeFrame::showSchedule(const StudySchedule& schedule) {
    setStartDay(schedule.startDay);
    // The box is also written directly, so it shows the time whether or not setMinutes makes the
    // bar emit minutesChanged.
    m_timeBar->setMinutes(schedule.startMinutes);
    m_time->setText(fromUtf8(Minutes2Time(schedule.startMinutes)));
    m_durationBar->setMinutes(schedule.durationMinutes);
    m_duration->setText(fromUtf8(Minutes2Time(schedule.durationMinutes)));
    const NoStudyDays& free = schedule.noStudy;
    // The weekday rows are left to showWeekdays.
    m_noStudy[0]->setChecked(free.yomTov);
    m_noStudy[1]->setChecked(free.cholHamoed);
    m_noStudy[2]->setChecked(free.tishaBeAv);
}

void DateTimeFrame::showWeekdays(const StudySchedule& schedule) {
    // Day 1 to 7 maps to box 0 to 6 in both rows.
    for (int day = 1; day <= 7; ++day) {
        m_days[day - 1]->setChecked(schedule.studiesOn(day));
        m_reviewDays[day - 1]->setChecked(schedule.reviewsOn(day));
    }
}

void DateTimeFrame::normaliseDate() {
    m_dateInput->normalise();
}

void DateTimeFrame::checkTimes() {
    checkTimeBox(m_time, m_timeBar, m_timeCheck);
    checkTimeBox(m_duration, m_durationBar, m_durationCheck);
}

// A daily cycle ticks and locks all seven study days. Turning it off unlocks the days, which keep
// their ticks.
void DateTimeFrame::setDailyCycle(bool chosen) {
    for (QCheckBox* day : m_days)
        day->setEnabled(!chosen);
    m_daysLabel->setEnabled(!chosen);
    if (!chosen)
        return;
    for (QCheckBox* day : m_days)
        day->setChecked(true);
}

bool DateTimeFrame::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_time || watched == m_duration) && event->type() == QEvent::FocusOut) {
        // Switching to another program or opening a list is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a real move of focus checks the box. A half-typed time stays as it is while another
        // window or a popup is in use.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_time)
                checkTimeBox(m_time, m_timeBar, m_timeCheck);
            else
                checkTimeBox(m_duration, m_durationBar, m_durationCheck);
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// A time in any form people type is written back as HH:MM; an empty box gets back the last time
// it held. Anything else is marked beside the box, without a box to answer or a focus held, and
// Add refuses it.
void DateTimeFrame::checkTimeBox(QLineEdit* box, MinuteScrollBar* bar, QLabel* check) {
    const std::optional<int> minutes = TypedMinutes(box, bar);
    // For example, an empty box with its bar at 480 gets "08:00" back. A wrong text stays in the
    // box and the bar keeps its value.
    if (minutes) {
        bar->setMinutes(*minutes);
        box->setText(fromUtf8(Minutes2Time(*minutes)));
    }
    showTimeCheck(check, !minutes);
}

void DateTimeFrame::showTimeCheck(QLabel* check, bool wrong) {
    check->setVisible(wrong);
    // The tooltip holds the catalogue message, with its CR-LF line breaks changed to plain
    // newlines.
    check->setText(wrong ? inLanguage(m_english, "שעה שגויה", "Not a time") : QString());
    check->setToolTip(
        wrong ? QString::fromStdString(MessageText("TxtTime_LostFocus_Str", 1, m_english))
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString());
}

void DateTimeFrame::studyDayClicked(int index) {
    // Ticking a study day that is already a review day is refused and undone.
    if (m_days[index]->isChecked() && m_reviewDays[index]->isChecked()) {
        emit refused(QStringLiteral("ChkReviewDays_Click_Str"));
        m_days[index]->setChecked(false);
        return;
    }
    // Unticking is allowed while another study day stays ticked. If the last one is unticked it is
    // ticked again, so a click never leaves the row empty.
    for (const QCheckBox* day : m_days)
        if (day->isChecked())
            return;
    emit refused(QStringLiteral("ChkDays_Click_Str"));
    m_days[index]->setChecked(true);
}

// A day is either studied or reviewed: reviewing on a study day would recall that day's portion
// before it is learnt.
void DateTimeFrame::reviewDayClicked(int index) {
    // Only ticking a review day on a day that is also a study day is refused. Unticking a review
    // day is always allowed.
    if (!m_reviewDays[index]->isChecked() || !m_days[index]->isChecked())
        return;
    emit refused(QStringLiteral("ChkReviewDays_Click_Str"));
    m_reviewDays[index]->setChecked(false);
}

void DateTimeFrame::applyLanguage(bool english) {
    m_english = english;
    applyTexts(english);
    for (QLabel* check : {m_timeCheck, m_durationCheck})
        showTimeCheck(check, !check->text().isEmpty());
    m_dateInput->applyLanguage(english);
    // The day letters are Hebrew and keep their order in both languages.
    for (const auto* group : {&m_days, &m_reviewDays})
        for (QCheckBox* day : *group)
            day->setLayoutDirection(Qt::RightToLeft);
    keepBoxesRightToLeft(this);
}

void DateTimeFrame::applyTexts(bool english) {
    applyCaptions(
        {
            {this, "התאמת זמן", "Date and time"},
            {m_startDateLabel, "תאריך התחלה:", "Start date:"},
            {m_timeLabel, "שעת התחלה:", "Start time:"},
            {m_durationLabel, "משך זמן:", "Duration:"},
            {m_daysLabel, " ___________ הגבלה לימים בשבוע: ___________",
             " ____________ Limit to weekdays: ____________"},
            {m_reviewDaysLabel, "ימי חזרה", "Review days"},
            {m_noStudyLabel, "אין לימוד ב:", "No study on:"},
            {m_noStudy[0], "ימים טובים", "Festival days"},
            {m_noStudy[1], "חול המועד", "Chol HaMoed"},
            {m_noStudy[2], "תשעה באב", "Tisha B'Av"},
        },
        english);
    // This tooltip goes on the review-days label, and through it on each review-day box.
    const char* reviewHebrew = "ימי חזרה: ביום כזה חוזרים על מה שנלמד מאז החזרה הקודמת. יום חזרה "
                               "אינו יום לימוד.";
    const char* reviewEnglish = "Review days: on such a day the study since the previous review "
                                "is gone over again. A review day is not a study day.";
    applyToolTips(
        {
            {this, "הגדרת התחלה ומשך זמן הלימוד", "The start and the length of the study"},
            {m_daysLabel, "ימי הלימוד בשבוע", "The weekdays of study"},
            {m_reviewDaysLabel, reviewHebrew, reviewEnglish},
            {m_noStudyLabel, "ימים שאין בהם לימוד: הלימוד עובר ליום הלימוד הבא",
             "Days without study: the study moves on to the next study day"},
            {m_noStudy[0], "אין לימוד בימים טובים, שבהם אסורה מלאכה",
             "No study on the festival days on which work is forbidden"},
            {m_noStudy[1], "אין לימוד בחול המועד סוכות ופסח",
             "No study on the intermediate days of Sukkot and Pesach"},
            {m_noStudy[2], "אין לימוד בתשעה באב", "No study on the fast of 9 Av"},
        },
        english);
    // Each day box repeats its row label's tooltip, in the language just applied.
    for (QCheckBox* day : m_days)
        day->setToolTip(m_daysLabel->toolTip());
    for (QCheckBox* day : m_reviewDays)
        day->setToolTip(m_reviewDaysLabel->toolTip());
}

} // namespace darvona
