#include "window/MainWindow.h"

#include "format/ScheduleFormats.h"

#include "listcontrol/NewListBox.h"
#include "window/BookPanel.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/DateInput.h"
#include "window/EditMenu.h"
#include "window/InterfaceLanguage.h"
#include "window/LanguageMenu.h"
#include "window/PlannedEndLabel.h"
#include "window/RecentPlans.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace darvona {

namespace {

const std::array<std::pair<const char*, const char*>, 8> kBookCaptions = {{
    {"תלמוד בבלי", "Talmud Bavli"},
    {"משניות", "Mishnayot"},
    {"משנה ברורה", "Mishna Berura"},
    {"תורה", "Torah"},
    {"נביאים", "Nevi'im"},
    {"כתובים", "Ketuvim"},
    {"קיצור שו\"ע (הר' גנצפריד)", "Kitzur Shulchan Aruch"},
    {"ספר החינוך", "Sefer HaChinuch"},
}};

} // namespace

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
    applyLanguageToolTips(english);
    showEditState(english);
    describeStudyList(english);
    applyLanguageFonts(english);
    for (BookPanel* panel : m_panels)
        panel->applyLanguage(english);
    fitPanelArea();
    m_plannedEnd->applyLanguage(english);
    for (QLabel* check : {m_timeCheck, m_duringCheck})
        showTimeCheck(check, !check->text().isEmpty());
    m_startDate->applyLanguage(english);
    m_endDate->applyLanguage(english);
    m_editMenu->applyLanguage(english);
    m_recentPlans->applyLanguage(english);
    m_languageMenu->applyLanguage(english);
    placeColumnHeaders();
    placeEndDateBoxes();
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
            {MnuJoin, "&הצטרף למחזור", "&Join a cycle"},
            {CmdDo, "&יצירת לוח", "Create &schedule"},
            {MnuExit, "&יציאה", "E&xit"},
            {CmdExit, "י&ציאה", "E&xit"},
            {MnuHelp, "&עזרה", "&Help"},
            {MnuOpenHelp, "&הצג עזרה", "&Show help"},
            {MnuAbout, "&אודות", "&About"},
            {FramBooks, "בחר ספר:", "Choose a book:"},
            {FramDateTime, "התאמת זמן", "Date and time"},
            {LblStartDate, "תאריך התחלה:", "Start date:"},
            {LblStartTime, "שעת התחלה:", "Start time:"},
            {LblDuring, "משך זמן:", "Duration:"},
            {LblDays, " ___________ הגבלה לימים בשבוע: ___________",
             " ____________ Limit to weekdays: ____________"},
            {LblReviewDays, "ימי חזרה", "Review days"},
            {LblNoStudy, "אין לימוד ב:", "No study on:"},
            {ChkNoStudy[0], "ימים טובים", "Festival days"},
            {ChkNoStudy[1], "חול המועד", "Chol HaMoed"},
            {ChkNoStudy[2], "תשעה באב", "Tisha B'Av"},
            {LblLstDays, "ימי השבוע", "Weekdays"},
            {LblLstDate, "תאריך", "Date"},
            {LblLstTime, "שעה", "Time"},
            {LblLstDuring, "משך", "Duration"},
            {LblLstBook, "לימוד בספר", "Book"},
            {LblLstStartBy, "התחל ב/לפי", "Starts at/by"},
            {LblLstDetails, "פרטי התחלה", "Start details"},
            {LblLstKamut, "כמות", "Amount"},
            {LblLstOf, "של", "Of"},
            {CmdStop, "עצ&ור!", "S&top!"},
            {LblHelp, "לעזרה, הקש \u2068F1\u2069 או הקלק כאן", "For help, press F1 or click here."},
            {FramEndDate, "חישוב תאריך סיום:", "Calculate finish date:"},
            {CmdEndDate, "&חשב", "&Calculate"},
            {LblEndDate, "תאריך סיום:", "Finish date:"},
            {OptEndDate[0], "אפשר חריגה עד          אחוז מהתקופה קדימה",
             "Overrun up to          % of the period"},
            {OptEndDate[1], "אפשר חריגה עד          ימים קדימה", "Overrun up to          days"},
            {FramMain, "מאפייני הלוח:", "Schedule properties:"},
            {LblReminder, "תזכורת", "Reminder"},
            {LblReminderMinutes, "דקות לפני", "minutes before"},
            {ChkWeekDay, "כלול יום בשבוע", "Include weekday"},
            {ChkHDate, "כלול תאריך עברי", "Include Hebrew date"},
            {ChkLDate, "כלול תאריך לועזי", "Include Gregorian date"},
            {ChkTime, "כלול שעת התחלה", "Include start time"},
            {ChkDuring, "כלול משך זמן", "Include duration"},
            {ChkSeferName, "כלול שם הספר", "Include book name"},
            {ChkGrouping, "קבץ תאריכים ושעות", "Group dates and times"},
            {LblSplit, "תו מפריד:", "Separator:"},
            {ChkFestivals, "כלול חגים ומועדים", "Include festivals"},
            {ChkOutsideIsrael, "מחוץ לארץ ישראל", "Outside the Land of Israel"},
            {CmdOpen, "&טעינת הגדרות", "L&oad definitions"},
            {CmdSave, "&שמירת הגדרות", "Sa&ve definitions"},
            {CmdDel, "&מחק", "&Delete"},
            {CmdClear, "&נקה", "Clea&r"},
            {CmdStartAfter, "התחל &אחרי סיום הרשומה", "Start after this entry e&nds"},
        },
        english);
    // The format buttons' captions come from the table of formats.
    for (std::size_t i = 0; i < OptOutlook.size(); ++i) {
        const ScheduleFormatInfo& format = FormatInfo(static_cast<ScheduleFormat>(i));
        setCaption(
            OptOutlook[i],
            QString::fromUtf8(english ? format.captionEnglish.data() : format.captionHebrew.data(),
                              static_cast<qsizetype>(english ? format.captionEnglish.size()
                                                             : format.captionHebrew.size())));
    }
    for (int i = 0; i < static_cast<int>(kBookCaptions.size()); ++i) {
        const auto& [hebrew, englishText] = kBookCaptions[i];
        LstSfarim->item(i)->setText(QString::fromUtf8(english ? englishText : hebrew));
        m_panels[i]->setTitle(LstSfarim->item(i)->text());
    }
}

// A control without a tip of its own shows its frame's, which tells nothing about it.
void MainWindow::applyLanguageToolTips(bool english) {
    const char* reviewHebrew = "ימי חזרה: ביום כזה חוזרים על מה שנלמד מאז החזרה הקודמת. יום חזרה "
                               "אינו יום לימוד.";
    const char* reviewEnglish = "Review days: on such a day the study since the previous review "
                                "is gone over again. A review day is not a study day.";
    const char* reminderHebrew =
        "תזכורת לפני כל לימוד בקובץ היומן, 0 עד 1440 דקות; ריק – ללא תזכורת";
    const char* reminderEnglish =
        "A reminder before each study in the calendar file, 0 to 1440 minutes; empty for none";
    applyToolTips(
        {
            {FramDateTime, "הגדרת התחלה ומשך זמן הלימוד", "The start and the length of the study"},
            {LblDays, "ימי הלימוד בשבוע", "The weekdays of study"},
            {LblReviewDays, reviewHebrew, reviewEnglish},
            {LblNoStudy, "ימים שאין בהם לימוד: הלימוד עובר ליום הלימוד הבא",
             "Days without study: the study moves on to the next study day"},
            {ChkNoStudy[0], "אין לימוד בימים טובים, שבהם אסורה מלאכה",
             "No study on the festival days on which work is forbidden"},
            {ChkNoStudy[1], "אין לימוד בחול המועד סוכות ופסח",
             "No study on the intermediate days of Sukkot and Pesach"},
            {ChkNoStudy[2], "אין לימוד בתשעה באב", "No study on the fast of 9 Av"},
            {ChkFestivals, "שם החג או המועד אחרי התאריך העברי; בקובץ יומן, בתיאור האירוע",
             "The festival's name after the Hebrew date; in a calendar file, in the event's "
             "description"},
            {ChkOutsideIsrael, "לוח חוץ לארץ: יום טוב שני של גלויות נחשב יום טוב",
             "Outside the Land of Israel: the second festival day counts as a festival day"},
            {LblReminder, reminderHebrew, reminderEnglish},
            {TxtReminder, reminderHebrew, reminderEnglish},
            {LblReminderMinutes, reminderHebrew, reminderEnglish},
        },
        english);
    for (QCheckBox* day : ChkDays)
        day->setToolTip(LblDays->toolTip());
    for (QCheckBox* day : ChkReviewDays)
        day->setToolTip(LblReviewDays->toolTip());
    showPlannerAvailability();
}

void MainWindow::applyLanguageFonts(bool english) {
    setPointSize(LstSfarim, english ? 10 : 12);
    fitBookChooser();
    for (QCheckBox* box : {ChkWeekDay, ChkHDate, ChkLDate, ChkTime, ChkDuring, ChkSeferName,
                           ChkGrouping, ChkFestivals, ChkOutsideIsrael})
        setPointSize(box, english ? 8 : 10);
}

// The book chooser is as wide as its longest name and tall enough for all eight, so it needs no
// scroll bar and leaves the rest of the row to the panels and the dates.
void MainWindow::fitBookChooser() {
    const int frame = 2 * LstSfarim->frameWidth();
    LstSfarim->setFixedWidth(LstSfarim->sizeHintForColumn(0) + frame +
                             LstSfarim->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    LstSfarim->setMinimumHeight(LstSfarim->sizeHintForRow(0) * LstSfarim->count() + frame);
}

// Frames, labels, option and command buttons (and with them the order of every group) read in
// the language's direction; text boxes, lists and the remaining check boxes stay right to left
// in both, since what they hold is Hebrew. Each book's panel sees to its own controls.
void MainWindow::applyLanguageDirections(bool english) {
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    menuBar()->setLayoutDirection(layoutDirection());
    QList<QWidget*> hebrewOnly = {LstSfarim, NLst, NLstNum};
    for (QCheckBox* day : ChkDays)
        hebrewOnly << day;
    for (QCheckBox* day : ChkReviewDays)
        hebrewOnly << day;
    for (QWidget* widget : hebrewOnly)
        widget->setLayoutDirection(Qt::RightToLeft);
    for (QWidget* frame : std::initializer_list<QWidget*>{FramDateTime, FramEndDate, FramMain})
        keepBoxesRightToLeft(frame);
}

} // namespace darvona
