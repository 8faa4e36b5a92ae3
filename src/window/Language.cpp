#include "window/MainWindow.h"

#include "format/ScheduleFormats.h"

#include "listcontrol/NewListBox.h"
#include "window/BookPanel.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/EditMenu.h"
#include "window/InterfaceLanguage.h"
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

namespace darvona {

namespace {

const std::array<std::pair<const char*, const char*>, 8> kBookCaptions = {{
    {"תלמוד בבלי", "Talmud bavli"},
    {"משניות", "Mishnayot"},
    {"משנה ברורה", "Mishna Brura"},
    {"תורה", "Tora"},
    {"נביאים", "Nevii'm"},
    {"כתובים", "Ktuvim"},
    {"קיצור שו\"ע (הר' גנצפריד)", "Kitsur shulchan aruch"},
    {"ספר החינוך", "Sefer Ha'Chinuch"},
}};

} // namespace

void MainWindow::OptLanguage_Click(int Index) {
    m_english = OptLanguage[1]->isChecked();
    ChangeLanguage(Index == 0 ? QStringLiteral("HEB") : QStringLiteral("ENG"));
}

// The window cannot be used while the texts change: everything runs on its one thread.
void MainWindow::ChangeLanguage(const QString& code) {
    const bool english = code != QLatin1String("HEB");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    ApplyApplicationLanguage(english);
    applyLanguageDirections(english);
    applyLanguageTexts(english);
    showEditState(english);
    describeStudyList(english);
    applyLanguageFonts(english);
    for (BookPanel* panel : m_panels)
        panel->applyLanguage(english);
    m_plannedEnd->applyLanguage(english);
    m_editMenu->applyLanguage(english);
    m_recentPlans->applyLanguage(english);
    placeColumnHeaders();
    placeEndDateBoxes();
    refitAfterTextChange();
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void MainWindow::applyLanguageTexts(bool english) {
    applyCaptions(
        {
            // Menus and their items carry a mnemonic in both languages: Alt and the underlined
            // letter.
            {MnuFile, "&קובץ", "&File"},
            {MnuOpen, "&טעינת הגדרות", "&Load definitions"},
            {MnuSave, "&שמירת הגדרות", "&Save definitions"},
            {MnuSaveAs, "שמירת הגדרות &בשם...", "Save definitions &as..."},
            {MnuDo, "י&צירת לוח", "&Create List"},
            {CmdDo, "יצירת לוח", "Create List"},
            {MnuExit, "&יציאה", "E&xit"},
            {CmdExit, "יציאה", "Exit"},
            {MnuHelp, "&עזרה", "&Help"},
            {MnuOpenHelp, "&הצג עזרה", "&Show help"},
            {MnuAbout, "&אודות", "&About"},
            {FramBooks, "בחר ספר:", "Choose a book:"},
            {FramDateTime, "התאמת זמן", "Date/Time castom"},
            {LblStartDate, "תאריך התחלה:", "Start date:"},
            {LblStartTime, "שעת התחלה:", "Start time:"},
            {LblDuring, "משך זמן:", "Period:"},
            {LblDays, " ___________ הגבלה לימים בשבוע: ___________",
             " ____________ Limit to days: ____________"},
            {LblReviewDays, "ימי חזרה", "Review days"},
            {LblNoStudy, "אין לימוד ב:", "No study on:"},
            {ChkNoStudy[0], "ימים טובים", "Festival days"},
            {ChkNoStudy[1], "חול המועד", "Intermediate days"},
            {ChkNoStudy[2], "תשעה באב", "Tisha B'Av"},
            {LblLstDays, "ימי השבוע", "Week days"},
            {LblLstDate, "תאריך", "Dtae"},
            {LblLstTime, "שעה", "Time"},
            {LblLstDuring, "משך", "Period"},
            {LblLstBook, "לימוד בספר", "Book"},
            {LblLstStartBy, "התחל ב/לפי", "Start in/by"},
            {LblLstDetails, "פרטי התחלה", "Start Details"},
            {LblLstKamut, "כמות", "Amount"},
            {LblLstOf, "של", "Of"},
            {CmdStop, "עצור!", "Stop!"},
            {LblHelp, "לעזרה, הקש F1 או הקלק כאן", "For help, press F1 or click here."},
            {FramEndDate, "חישוב תאריך סיום:", "Calculate finish date:"},
            {CmdEndDate, "חשב", "Calculate"},
            {LblEndDate, "תאריך סיום:", "Finish date:"},
            {OptEndDate[0], "אפשר חריגה עד          אחוז מהתקופה קדימה",
             "Exceeding until         percent"},
            {OptEndDate[1], "אפשר חריגה עד          ימים קדימה", "Exceeding until         Days"},
            {FramMain, "מאפייני הלוח:", "Properties:"},
            {LblReminder, "תזכורת", "Reminder"},
            {LblReminderMinutes, "דקות לפני", "minutes before"},
            {ChkWeekDay, "כלול יום בשבוע", "Incluse week day"},
            {ChkHDate, "כלול תאריך עברי", "Include hebrew date"},
            {ChkLDate, "כלול תאריך לועזי", "Include Gregorian date"},
            {ChkTime, "כלול שעת התחלה", "Include start time"},
            {ChkDuring, "כלול משך זמן", "Include period"},
            {ChkSeferName, "כלול שם הספר", "Include book name"},
            {ChkGrouping, "קבץ תאריכים ושעות", "Group dates"},
            {LblSplit, "תו מפריד:", "Delimiter:"},
            {ChkFestivals, "כלול חגים ומועדים", "Include festivals"},
            {ChkOutsideIsrael, "מחוץ לארץ ישראל", "Outside the Land of Israel"},
            {CmdOpen, "טעינת הגדרות", "Load defina- tions"},
            {CmdSave, "שמירת הגדרות", "Save defina- tions"},
            {CmdDel, "מחק", "Delete"},
            {CmdClear, "נקה", "Clean"},
            {CmdStartAfter, "התחל אחרי סיום הרשומה", "Start after this entry ends"},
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

void MainWindow::applyLanguageFonts(bool english) {
    setPointSize(LstSfarim, english ? 10 : 12);
    for (QCheckBox* box : {ChkWeekDay, ChkHDate, ChkLDate, ChkTime, ChkDuring, ChkSeferName,
                           ChkGrouping, ChkFestivals, ChkOutsideIsrael})
        setPointSize(box, english ? 8 : 10);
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
