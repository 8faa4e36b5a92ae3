/*
 * Builds and runs the group box of schedule output options: one radio button per entry of the
 * format table, a reminder row, column checkboxes, a separator box, and festivals and
 * outside-Israel boxes. options() reads the controls into an OutputOptions and setOptions writes
 * one back. formatChosen enables only what the chosen format's table entry says it uses. Every
 * user click or finished edit is sent on as changedByUser. The outside-Israel box is kept apart
 * from OutputOptions and reports through outsideIsraelChanged. Print layout and paper have no
 * control here and are only carried through.
 */
#include "window/OutputOptionsFrame.h"

#include "format/ScheduleFormats.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/Flash.h"
#include "window/SelectAllOnFocus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace darvona {

namespace {

constexpr int kFormatsPerRow = 2;

} // namespace

OutputOptionsFrame::OutputOptionsFrame(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("FramMain"));
    auto* grid = new QGridLayout(this);
    // The format buttons decide how many rows they take, so the column options start at the row
    // they return.
    addColumnOptions(grid, addFormatButtons(grid));
    connect(m_grouping, &QCheckBox::clicked, this, &OutputOptionsFrame::groupingClicked);
    // toggled fires on setOutsideIsrael as well as on a click, whenever the state changes.
    connect(m_outsideIsrael, &QCheckBox::toggled, this, &OutputOptionsFrame::outsideIsraelChanged);
    (new SelectAllOnFocus(this))->watch(m_split);
    // The defaults fill the controls and run formatChosen, so the enabling matches the default
    // format from the start.
    setOptions(OutputOptions{});
    // This comes last because it finds the buttons through findChildren, and a button made after
    // it would send no change; setChecked and setText above send neither clicked nor
    // editingFinished, so the defaults count as no change.
    reportUserChanges();
}

// A button for every format of the table, registered ones included (they are registered before
// the window is made), two to a row with the reminder row after the last; returns the first row
// left free.
int OutputOptionsFrame::addFormatButtons(QGridLayout* grid) {
    auto* buttons = new QButtonGroup(this);
    for (const ScheduleFormatInfo& format : ScheduleFormats()) {
        // The format's value is both the button id and its grid place: place 3 goes to row 1,
        // column 1. options() and applyLanguage read a button's index in m_formats as its format,
        // so this holds only while the table lists formats by value from 0.
        const int place = static_cast<int>(format.format);
        auto* button = makeControl<QRadioButton>(arrayName("OptOutlook", place));
        buttons->addButton(button, place);
        grid->addWidget(button, place / kFormatsPerRow, place % kFormatsPerRow);
        m_formats.push_back(button);
    }
    // formatChosen ignores the id and rereads the checked button through options().
    connect(buttons, &QButtonGroup::idClicked, this, &OutputOptionsFrame::formatChosen);
    const int reminderPlace = static_cast<int>(m_formats.size());
    grid->addLayout(createReminderRow(), reminderPlace / kFormatsPerRow,
                    reminderPlace % kFormatsPerRow);
    // Example: five formats fill places 0 to 4, the reminder takes place 5 at row 2, column 1, and
    // 3 is returned; with four, the reminder takes row 2, column 0, and 3 is returned too.
    return reminderPlace / kFormatsPerRow + 1;
}

void OutputOptionsFrame::addColumnOptions(QGridLayout* grid, int firstRow) {
    m_weekDay = makeControl<QCheckBox>("ChkWeekDay");
    m_hebrewDate = makeControl<QCheckBox>("ChkHDate");
    m_gregorianDate = makeControl<QCheckBox>("ChkLDate");
    m_time = makeControl<QCheckBox>("ChkTime");
    m_duration = makeControl<QCheckBox>("ChkDuring");
    m_bookName = makeControl<QCheckBox>("ChkSeferName");
    m_grouping = makeControl<QCheckBox>("ChkGrouping");
    grid->addWidget(m_weekDay, firstRow, 0);
    grid->addWidget(m_hebrewDate, firstRow + 1, 0);
    grid->addWidget(m_gregorianDate, firstRow + 2, 0);
    grid->addWidget(m_time, firstRow + 3, 0);
    grid->addWidget(m_duration, firstRow, 1);
    grid->addWidget(m_bookName, firstRow + 1, 1);
    grid->addWidget(m_grouping, firstRow + 2, 1);
    m_splitLabel = makeControl<QLabel>("LblSplit");
    m_split = makeControl<QLineEdit>("TxtSplit");
    // One separator character; the box is two wide letters wide plus 8 pixels.
    m_split->setMaxLength(1);
    m_split->setFixedWidth(m_split->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
    auto* split = new QHBoxLayout;
    split->addWidget(m_splitLabel);
    split->addWidget(m_split);
    split->addStretch();
    grid->addLayout(split, firstRow + 3, 1);
    m_festivals = makeControl<QCheckBox>("ChkFestivals");
    m_outsideIsrael = makeControl<QCheckBox>("ChkOutsideIsrael");
    grid->addWidget(m_festivals, firstRow + 4, 0);
    grid->addWidget(m_outsideIsrael, firstRow + 4, 1);
    // A taller window gives its room to the list, not to these rows.
    grid->setRowStretch(firstRow + 5, 1);
}

// "תזכורת [minutes] דקות לפני": up to a day ahead; an empty box sets no reminder.
QHBoxLayout* OutputOptionsFrame::createReminderRow() {
    m_reminderLabel = makeControl<QLabel>("LblReminder");
    m_reminder = makeControl<QLineEdit>("TxtReminder");
    m_reminderMinutes = makeControl<QLabel>("LblReminderMinutes");
    // Digits only, 0 to kMaxReminderMinutes, with at most four of them.
    m_reminder->setValidator(new QIntValidator(0, kMaxReminderMinutes, m_reminder));
    m_reminder->setMaxLength(4);
    m_reminder->setFixedWidth(m_reminder->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                              8);
    // The validator lets "1500" through while it is being typed; leaving the box brings it
    // back into range.
    connect(m_reminder, &QLineEdit::editingFinished, this, [this] {
        // An empty box gives 0 here and is left empty.
        if (m_reminder->text().toInt() > kMaxReminderMinutes)
            m_reminder->setText(QString::number(kMaxReminderMinutes));
    });
    // The label's shortcut moves focus to the box.
    m_reminderLabel->setBuddy(m_reminder);
    auto* row = new QHBoxLayout;
    row->addWidget(m_reminderLabel);
    row->addWidget(m_reminder);
    row->addWidget(m_reminderMinutes);
    row->addStretch();
    return row;
}

// The output options are saved with the plan, so the user's changes to them are plan changes.
void OutputOptionsFrame::reportUserChanges() {
    // This covers every format button and checkbox, as all are made by now; clicked comes only
    // from the user, not from setChecked.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &OutputOptionsFrame::changedByUser);
    for (QLineEdit* box : {m_split, m_reminder})
        connect(box, &QLineEdit::editingFinished, this, &OutputOptionsFrame::changedByUser);
}

// The chosen format's entry in the table of formats says which options it uses.
void OutputOptionsFrame::formatChosen() {
    // Columns covers the weekday, both date, time and duration boxes and the separator; the book
    // name, grouping and outside-Israel boxes stay enabled under every format.
    const FormatOptions uses = FormatInfo(options().OptOutlook).uses;
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_weekDay, m_hebrewDate, m_gregorianDate, m_time, m_duration, m_splitLabel, m_split})
        control->setEnabled(uses.columns);
    m_festivals->setEnabled(uses.festivals);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_reminderLabel, m_reminder, m_reminderMinutes})
        control->setEnabled(uses.reminder);
}

// Grouping joins the portions of one day and time; without the book name they are hard to
// tell apart, so the book-name box asks for attention.
void OutputOptionsFrame::groupingClicked() {
    // Only a click that turns grouping on while the book name is off flashes; turning grouping off
    // does nothing.
    if (m_grouping->isChecked() && !m_bookName->isChecked())
        Flash(m_bookName, {QPalette::WindowText, QPalette::ButtonText});
}

OutputOptions OutputOptionsFrame::options() const {
    OutputOptions options;
    // The last checked button wins; with none checked, the default format of OutputOptions stays.
    for (std::size_t button = 0; button < m_formats.size(); ++button) {
        if (m_formats[button]->isChecked())
            options.OptOutlook = static_cast<ScheduleFormat>(button);
    }
    options.ChkWeekDay = m_weekDay->isChecked();
    options.ChkHDate = m_hebrewDate->isChecked();
    options.ChkLDate = m_gregorianDate->isChecked();
    options.ChkTime = m_time->isChecked();
    options.ChkDuring = m_duration->isChecked();
    options.ChkSeferName = m_bookName->isChecked();
    options.ChkGrouping = m_grouping->isChecked();
    options.TxtSplit = m_split->text().toStdString();
    options.ChkFestivals = m_festivals->isChecked();
    // Example: "90" gives 90 minutes and "1500" gives kMaxReminderMinutes; an empty box, text that
    // is not a number, or a negative number leaves reminderMinutes unset.
    bool isNumber = false;
    const int minutes = m_reminder->text().toInt(&isNumber);
    if (isNumber && minutes >= 0)
        options.reminderMinutes = std::min(minutes, kMaxReminderMinutes);
    // These two have no control in the frame; keeping them in members lets setOptions followed by
    // options() return them.
    options.printLayout = m_printLayout;
    options.paper = m_paper;
    return options;
}

void OutputOptionsFrame::setOptions(const OutputOptions& options) {
    // The format value indexes m_formats directly, so it must be below the number of formats made.
    m_formats[static_cast<std::size_t>(options.OptOutlook)]->setChecked(true);
    // setChecked does not emit idClicked, so the enabling is brought up to date by hand.
    formatChosen();
    m_weekDay->setChecked(options.ChkWeekDay);
    m_hebrewDate->setChecked(options.ChkHDate);
    m_gregorianDate->setChecked(options.ChkLDate);
    m_time->setChecked(options.ChkTime);
    m_duration->setChecked(options.ChkDuring);
    m_bookName->setChecked(options.ChkSeferName);
    m_grouping->setChecked(options.ChkGrouping);
    m_split->setText(QString::fromStdString(options.TxtSplit));
    m_festivals->setChecked(options.ChkFestivals);
    // No reminder shows as an empty box, which options() reads back as no reminder.
    m_reminder->setText(options.reminderMinutes ? QString::number(*options.reminderMinutes)
                                                : QString());
    m_printLayout = options.printLayout;
    m_paper = options.paper;
}

bool OutputOptionsFrame::outsideIsrael() const {
    return m_outsideIsrael->isChecked();
}

void OutputOptionsFrame::setOutsideIsrael(bool outside) {
    m_outsideIsrael->setChecked(outside);
}

void OutputOptionsFrame::applyLanguage(bool english) {
    applyCaptions(
        {
            {this, "מאפייני הלוח:", "Schedule properties:"},
            {m_reminderLabel, "תזכורת", "Reminder"},
            {m_reminderMinutes, "דקות לפני", "minutes before"},
            {m_weekDay, "כלול יום בשבוע", "Include weekday"},
            {m_hebrewDate, "כלול תאריך עברי", "Include Hebrew date"},
            {m_gregorianDate, "כלול תאריך לועזי", "Include Gregorian date"},
            {m_time, "כלול שעת התחלה", "Include start time"},
            {m_duration, "כלול משך זמן", "Include duration"},
            {m_bookName, "כלול שם הספר", "Include book name"},
            {m_grouping, "קבץ תאריכים ושעות", "Group dates and times"},
            {m_splitLabel, "תו מפריד:", "Separator:"},
            {m_festivals, "כלול חגים ומועדים", "Include festivals"},
            {m_outsideIsrael, "מחוץ לארץ ישראל", "Outside the Land of Israel"},
        },
        english);
    // The format buttons' captions come from the table of formats.
    for (std::size_t i = 0; i < m_formats.size(); ++i) {
        // Index i is taken as format i, as in options().
        const ScheduleFormatInfo& format = FormatInfo(static_cast<ScheduleFormat>(i));
        const std::string_view caption = english ? format.captionEnglish : format.captionHebrew;
        setCaption(m_formats[i],
                   QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    const char* reminderHebrew =
        "תזכורת לפני כל לימוד בקובץ היומן, 0 עד 1440 דקות; ריק – ללא תזכורת";
    const char* reminderEnglish =
        "A reminder before each study in the calendar file, 0 to 1440 minutes; empty for none";
    applyToolTips(
        {
            {m_festivals, "שם החג או המועד אחרי התאריך העברי; בקובץ יומן, בתיאור האירוע",
             "The festival's name after the Hebrew date; in a calendar file, in the event's "
             "description"},
            {m_outsideIsrael, "לוח חוץ לארץ: יום טוב שני של גלויות נחשב יום טוב",
             "Outside the Land of Israel: the second festival day counts as a festival day"},
            {m_reminderLabel, reminderHebrew, reminderEnglish},
            {m_reminder, reminderHebrew, reminderEnglish},
            {m_reminderMinutes, reminderHebrew, reminderEnglish},
        },
        english);
    for (QCheckBox* box : {m_weekDay, m_hebrewDate, m_gregorianDate, m_time, m_duration, m_bookName,
                           m_grouping, m_festivals, m_outsideIsrael})
        setPointSize(box, english ? 8 : 10);
    keepBoxesRightToLeft(this);
}

} // namespace darvona
