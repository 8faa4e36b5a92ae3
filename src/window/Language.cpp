#include "window/MainWindow.h"

#include "listcontrol/NewListBox.h"
#include "window/ControlHelpers.h"
#include "window/InterfaceLanguage.h"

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

struct Caption {
    QObject* control;
    const char* hebrew;
    const char* english;
};

void setCaption(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
}

void setPointSize(QWidget* widget, int points) {
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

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
    setWindowTitle(QStringLiteral("Darvona"));
    ApplyApplicationLanguage(english);
    applyLanguageDirections(english);
    applyLanguageTexts(english);
    applyLanguageFonts(english);
    placeColumnHeaders();
    placeEndDateBoxes();
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void MainWindow::applyLanguageTexts(bool english) {
    const Caption captions[] = {
        // Menus and their items carry a mnemonic in both languages: Alt and the underlined letter.
        {MnuFile, "&קובץ", "&File"},
        {MnuOpen, "&טעינת הגדרות", "&Load definitions"},
        {MnuSave, "&שמירת הגדרות", "&Save definitions"},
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
        {OptBavli[0], "התחל ב:", "Start from:"},
        {OptMishna[1], "התחל ב:", "Start from:"},
        {OptTora[0], "התחל ב:", "Start from:"},
        {OptNavi[0], "התחל ב:", "Start from:"},
        {OptKtuvim[0], "התחל ב:", "Start from:"},
        {LblCptMBStartInAmud, "התחל ב:", "Start from:"},
        {LblCptKSHStart, "התחל ב:", "Start from:"},
        {OptBavli[1], "הגבל למסכת:", "Limit to masechet"},
        {OptMishna[0], "הגבל למסכת:", "Limit to masechet:"},
        {OptBavli[2], "דף היומי", "\"Hadaf hayomi\""},
        {OptBavliDaf[0], "דפים", "Papers"},
        {OptBavliDaf[1], "עמודים", "Pages"},
        {LblCptBavliMas, "מסכת:", "Masechet:"},
        {LblCptMishnaMas, "מסכת:", "Masechet:"},
        {LblCptBavliDaf, "דף:", "Page:"},
        {LblCptMBAmud, "עמוד:", "Page:"},
        {LblCptBavliPDay, "ליום", "Per day"},
        {LblCptMishnaPDay, "ליום", "Per day"},
        {LblCptToraPDay, "ליום", "Per day"},
        {LblCptNaviPDay, "ליום", "Per day"},
        {LblCptKtuvimPDay, "ליום", "Per day"},
        {LblCptMishnaPerek, "פרק:", "Chapter:"},
        {LblCptToraPerek, "פרק:", "Chapter:"},
        {LblCptNaviPerek, "פרק:", "Chapter:"},
        {LblCptKtuvimPerek, "פרק:", "Chapter:"},
        {LblCptMishnaMishna, "משנה:", "Mishna:"},
        {OptMishPerek[0], "משניות", "Sections"},
        {OptPerekTora[0], "פסוקים", "Sections"},
        {OptPerekNavi[0], "פסוקים", "Sections"},
        {OptPerekKtuvim[0], "פסוקים", "Sections"},
        {OptMishPerek[1], "פרקים", "Chapters"},
        {OptPerekTora[1], "פרקים", "Chapters"},
        {OptPerekNavi[1], "פרקים", "Chapters"},
        {OptPerekKtuvim[1], "פרקים", "Chapters"},
        {OptStartMB[0], "הגבלה לנושא:", "Limit to topic:"},
        {OptStartMB[1], "לפי סימנים", "By chapters"},
        {OptStartMB[2], "לפי עמודים", "By pages"},
        {LblCptMBStartSiman, "התחל בסימן:", "Start from Chapter:"},
        {LblCptMBStartSeif, "סעיף:", "Section:"},
        {LblCptKSHSection, "סעיף:", "Section:"},
        {LblCptToraPasuk, "פסוק:", "Section:"},
        {LblCptNaviPasuk, "פסוק:", "Section:"},
        {LblCptKtuvimPasuk, "פסוק:", "Section:"},
        {ChkNosim, "כלול שמות נושאים", "Include chapter's name"},
        {ChkHalakim, "כלול חלקי הספרים", "Include the book numbers"},
        {LblMBSeifim, "מס' סעיפים ליום:", "sections per day:"},
        {LblCptKSHPDay, "מס' סעיפים ליום:", "Sections per day:"},
        {LblCptMBHelek, "חלק:", "Num of book:"},
        {LblCptMBAmudimPDay, "עמ' ליום", "Pages per day"},
        {OptTora[1], "הגבל לספר", "Limit to book"},
        {OptNavi[1], "הגבל לספר:", "Limit to book:"},
        {OptKtuvim[1], "הגבל לספר:", "Limit to book:"},
        {OptTora[2], "הגבל לפרשה", "Limit to \"parasha\""},
        {LblCptToraSefer, "ספר:", "Book:"},
        {LblCptNaviSefer, "ספר:", "Book:"},
        {LblCptKtuvimSefer, "ספר:", "Book:"},
        {LblCptKSHChapter, "סימן:", "Chapter:"},
        {FramMain, "מאפייני הלוח:", "Properties:"},
        {OptOutlook[0], "התאמה אישית", "Castom"},
        {OptOutlook[1], "התאמה ליצוא ל-Outlook", "Export to Outlook"},
        {OptOutlook[2], "קובץ יומן (iCalendar)", "Calendar file (iCalendar)"},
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
        {CmdAdd, "הוסף", "Add"},
        {CmdDel, "מחק", "Delete"},
        {CmdClear, "נקה", "Clean"},
        {CmdStartAfter, "התחל אחרי סיום הרשומה", "Start after this entry ends"},
    };
    for (const Caption& caption : captions)
        setCaption(caption.control, QString::fromUtf8(english ? caption.english : caption.hebrew));
    for (int i = 0; i < static_cast<int>(kBookCaptions.size()); ++i) {
        const auto& [hebrew, englishText] = kBookCaptions[i];
        LstSfarim->item(i)->setText(QString::fromUtf8(english ? englishText : hebrew));
        Fram[i]->setTitle(LstSfarim->item(i)->text());
    }
}

void MainWindow::applyLanguageFonts(bool english) {
    setPointSize(LstSfarim, english ? 10 : 12);
    for (QCheckBox* box : {ChkNosim, ChkHalakim, ChkWeekDay, ChkHDate, ChkLDate, ChkTime, ChkDuring,
                           ChkSeferName, ChkGrouping, ChkFestivals, ChkOutsideIsrael})
        setPointSize(box, english ? 8 : 10);
}

// Frames, labels, option and command buttons (and with them the order of every group) read in
// the language's direction; text boxes, lists and the remaining check boxes stay right to left
// in both, since what they hold is Hebrew.
void MainWindow::applyLanguageDirections(bool english) {
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    menuBar()->setLayoutDirection(layoutDirection());
    QList<QWidget*> hebrewOnly = {LstSfarim, NLst,       NLstNum,
                                  ChkNosim,  ChkHalakim, ChkChinuchParashot};
    for (QCheckBox* day : ChkDays)
        hebrewOnly << day;
    for (QCheckBox* day : ChkReviewDays)
        hebrewOnly << day;
    for (QLineEdit* box : findChildren<QLineEdit*>())
        hebrewOnly << box;
    for (QComboBox* combo : findChildren<QComboBox*>())
        hebrewOnly << combo;
    for (QWidget* widget : hebrewOnly)
        widget->setLayoutDirection(Qt::RightToLeft);
}

} // namespace darvona
