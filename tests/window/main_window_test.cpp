#include "WindowFixture.h"

#include "listcontrol/NewListBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace darvona::test {
namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, OpensInHebrewReadyForAFirstEntry) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Darvona"));
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(window->english());
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(window->TxtDate->text(), today);
    EXPECT_EQ(window->TxtEndDate->text(), today);
    EXPECT_EQ(window->LstSfarim->currentRow(), 0);
    for (QCheckBox* day : window->ChkDays)
        EXPECT_TRUE(day->isChecked());
    for (QWidget* command : std::initializer_list<QWidget*>{window->CmdDo, window->CmdSave,
                                                            window->CmdDel, window->CmdClear})
        EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(window->MnuDo->isEnabled());
    EXPECT_FALSE(window->MnuSave->isEnabled());
    EXPECT_TRUE(window->MnuOpen->isEnabled());
    EXPECT_TRUE(window->CmdStop->isHidden());
    EXPECT_TRUE(window->LblProg->isHidden());
    EXPECT_EQ(window->NLst->Columns(), 9);
    EXPECT_EQ(window->NLstNum->Columns(), StudyEntry::kFieldCount);
    EXPECT_EQ(window->CmdAdd->text(), QStringLiteral("הוסף"));
    EXPECT_EQ(window->CmdAdd->toolTip(), QStringLiteral("הוספה לרשימת הלימוד"));
}

TEST_F(MainWindowTest, ControlsAreFoundByTheirNames) {
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("CmbBavliMas")), window->CmbBavliMas);
    EXPECT_EQ(window->findChild<QRadioButton*>(QStringLiteral("OptBavli(2)")), window->OptBavli[2]);
    EXPECT_EQ(window->findChild<QCheckBox*>(QStringLiteral("ChkDays(6)")), window->ChkDays[6]);
    EXPECT_EQ(window->findChild<QGroupBox*>(QStringLiteral("Fram(7)")), window->Fram[7]);
    EXPECT_EQ(window->findChild<NewListBox*>(QStringLiteral("NLst")), window->NLst);
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("TxtEndDateDays")),
              window->TxtEndDateDays);
}

TEST_F(MainWindowTest, HeadersStandOverTheirColumns) {
    const auto twips = [&](int t) { return qRound(t * window->logicalDpiX() / 1440.0); };
    EXPECT_EQ(window->LblLstOf->x(), 0);
    EXPECT_EQ(window->LblLstOf->width(), twips(840));
    EXPECT_EQ(window->LblLstDays->x(), twips(9660));
    EXPECT_EQ(window->LblLstDays->x() + window->LblLstDays->width(), twips(10755));
    EXPECT_EQ(window->LblLstDays->height(), qRound(255 * window->logicalDpiY() / 1440.0));
}

TEST_F(MainWindowTest, FormatChoiceEnablesThePersonalColumns) {
    const OutputOptions defaults;
    EXPECT_EQ(window->outputOptions(), defaults);
    window->OptOutlook[1]->click();
    for (QWidget* control : std::initializer_list<QWidget*>{
             window->ChkWeekDay, window->ChkHDate, window->ChkLDate, window->ChkTime,
             window->ChkDuring, window->ChkFestivals, window->LblSplit, window->TxtSplit})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(window->ChkSeferName->isEnabled());
    EXPECT_TRUE(window->ChkOutsideIsrael->isEnabled()) << "festival days are kept in both";
    EXPECT_TRUE(window->ChkGrouping->isEnabled());
    EXPECT_EQ(window->outputOptions().OptOutlook, ScheduleFormat::CalendarImport);

    OutputOptions options;
    options.ChkHDate = true;
    options.ChkWeekDay = false;
    options.ChkGrouping = true;
    options.TxtSplit = "|";
    options.ChkFestivals = options.ChkOutsideIsrael = true;
    window->setOutputOptions(options);
    EXPECT_EQ(window->outputOptions(), options);
    EXPECT_TRUE(window->TxtSplit->isEnabled());
}

// The calendar file shares the calendar-import file's columns (none of the personal ones) and
// alone takes a reminder, which is kept whether or not it applies.
TEST_F(MainWindowTest, CalendarFileChoiceEnablesTheReminder) {
    const std::initializer_list<QWidget*> reminder = {window->LblReminder, window->TxtReminder,
                                                      window->LblReminderMinutes};
    for (QWidget* control : reminder)
        EXPECT_FALSE(control->isEnabled());
    window->OptOutlook[2]->click();
    for (QWidget* control : reminder)
        EXPECT_TRUE(control->isEnabled());
    EXPECT_FALSE(window->ChkHDate->isEnabled());
    EXPECT_FALSE(window->TxtSplit->isEnabled());
    EXPECT_TRUE(window->ChkSeferName->isEnabled());
    EXPECT_TRUE(window->ChkFestivals->isEnabled()) << "the events' descriptions name festivals";
    EXPECT_EQ(window->outputOptions().OptOutlook, ScheduleFormat::ICalendar);
    EXPECT_EQ(window->outputOptions().reminderMinutes, std::nullopt);

    struct Case {
        const char* typed;
        const char* shown; // after leaving the box
        std::optional<int> minutes;
    };
    const Case cases[] = {{"15", "15", 15}, {"0", "0", 0}, {"1500", "1440", 1440}, {"", "", {}}};
    for (const Case& c : cases) {
        window->TxtReminder->clear();
        QTest::keyClicks(window->TxtReminder, c.typed);
        emit window->TxtReminder->editingFinished();
        EXPECT_EQ(window->TxtReminder->text(), c.shown) << c.typed;
        EXPECT_EQ(window->outputOptions().reminderMinutes, c.minutes) << c.typed;
    }
    QTest::keyClicks(window->TxtReminder, "-5x");
    EXPECT_EQ(window->TxtReminder->text(), "5");

    window->OptOutlook[0]->click();
    for (QWidget* control : reminder)
        EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(window->outputOptions().reminderMinutes, 5);
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::ICalendar;
    options.reminderMinutes = 30;
    window->setOutputOptions(options);
    EXPECT_TRUE(window->OptOutlook[2]->isChecked());
    EXPECT_EQ(window->outputOptions(), options);
}

TEST_F(MainWindowTest, GroupingWithoutTheBookNameFlashesTheBookNameBox) {
    const QColor normal = window->ChkSeferName->palette().color(QPalette::WindowText);
    window->ChkGrouping->click();
    EXPECT_EQ(window->ChkSeferName->palette().color(QPalette::WindowText), QColor(Qt::green));
    QTRY_COMPARE(window->ChkSeferName->palette().color(QPalette::WindowText), normal);
    QTest::qWait(700);
    EXPECT_EQ(window->ChkSeferName->palette().color(QPalette::WindowText), normal);
    window->ChkSeferName->setChecked(true);
    window->ChkGrouping->click();
    window->ChkGrouping->click();
    EXPECT_EQ(window->ChkSeferName->palette().color(QPalette::WindowText), normal);
}

TEST_F(MainWindowTest, EnterPressesTheAddButton) {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->LstSfarim, Qt::Key_Return);
    EXPECT_EQ(window->studyList().ListCount(), 1);
}

} // namespace
} // namespace darvona::test
