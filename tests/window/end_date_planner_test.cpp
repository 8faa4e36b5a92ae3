/*
 * Tests the end-date planner. It takes a study entry, a start date, an end date, the study
 * weekdays, the days kept free and a tolerance. From these it writes into the amount box how much
 * to learn each day so the study ends by the end date. The fixture fills a real MainWindow form in
 * SetUp and runs CmdEndDate_Click on the window's commands through planUntil. Message boxes go to
 * ScriptedDialogs, which records each box and takes its answers from dialogs.answers. A last test
 * runs the planner on a FakeCommandHost alone: it reads only the host's EndDateForm and answers
 * through the host's calls.
 */
#include "window/EndDatePlanner.h"

#include "FakeCommandHost.h"
#include "FindControl.h"
#include "ScriptedDialogs.h"
#include "calendar/GregorianCalendar.h"
#include "window/MainWindow.h"
#include "window/MainWindowCommands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace darvona {
namespace {

class EndDatePlannerTest : public ::testing::Test {
  protected:
    // Dialogs are set before anything else so that every message box a test causes lands in
    // dialogs.boxes.
    void SetUp() override {
        window.setDialogs(&dialogs);
        // Deuteronomy 34, limited to the book: 12 verses to learn.
        control<QListWidget>("LstSfarim")->setCurrentRow(3);
        // Index 4 is the fifth book and index 33 the thirty-fourth chapter, counted from zero. The
        // TorahEntry read later holds book 5, chapter 34.
        control<QComboBox>("CmbSeferTora")->setCurrentIndex(4);
        control<QComboBox>("CmbPerekTora")->setCurrentIndex(33);
        control<QComboBox>("CmbPasukTora")->setCurrentIndex(0);
        // OptTora(1) is the choice that limits the range to the book, as the read entry's
        // kLimitToBook shows.
        control<QRadioButton>("OptTora(1)")->click();
        // These set the start date, an amount of 5 that each test can watch change, and a
        // tolerance of 10 percent or 5 days.
        control<QLineEdit>("TxtDate")->setText("01/01/2026");
        control<QLineEdit>("TxtTora")->setText("5");
        control<QLineEdit>("TxtEndDatePercent")->setText("10");
        control<QLineEdit>("TxtEndDateDays")->setText("5");
    }
    // Types the end date and runs the planner as its button would.
    void planUntil(const char* endDate) {
        control<QLineEdit>("TxtEndDate")->setText(endDate);
        CmdEndDate_Click(window.commands());
    }
    // Finds a child control by its object name, such as OptTora(1).
    template <class Control> Control* control(const char* name) {
        return test::findControl<Control>(window, QString::fromLatin1(name));
    }

    MainWindow window{false};
    test::ScriptedDialogs dialogs;
};

TEST_F(EndDatePlannerTest, WritesTheAmountFlashesItAndMovesOnToAdd) {
    window.show();
    const QColor normal = control<QLineEdit>("TxtTora")->palette().color(QPalette::Base);
    // Twelve verses over the four days from 1 to 4 January: 12 / 4 = 3 a day.
    planUntil("04/01/2026"); // four days for twelve verses
    EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "3");
    EXPECT_TRUE(dialogs.boxes.empty());
    // The planner hands the focus on to Add.
    EXPECT_EQ(window.focusWidget(), control<QPushButton>("CmdAdd"));
    // The flash runs on after the click has returned: the window is not frozen meanwhile.
    EXPECT_EQ(control<QLineEdit>("TxtTora")->palette().color(QPalette::Base), QColor(Qt::green));
    // The box returns to its normal colour only later; qWaitFor lets the event loop run the flash
    // to its end.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return control<QLineEdit>("TxtTora")->palette().color(QPalette::Base) == normal; }));
}

TEST_F(EndDatePlannerTest, ReadsTheChosenPanelDatesWeekdaysAndTolerance) {
    // Unchecking the Sabbath clears bit 6 of the weekday mask, leaving 0b0111111.
    control<QCheckBox>("ChkDays(6)")->setChecked(false);
    // OptEndDate(1) picks the tolerance in days, read from TxtEndDateDays.
    control<QRadioButton>("OptEndDate(1)")->click();
    control<QLineEdit>("TxtEndDateDays")->setText("7");
    control<QLineEdit>("TxtEndDate")->setText("31/01/2026");
    // readEndDateForm turns the window into an EndDateForm, and ReadEndDateRequest parses it into
    // the request checked below.
    const EndDateReading reading = ReadEndDateRequest(window.commands().readEndDateForm());
    ASSERT_TRUE(reading.request);
    const EndDateRequest& r = *reading.request;
    const TorahEntry& torah = std::get<TorahEntry>(r.entry.values);
    EXPECT_EQ(torah.book, 5);
    EXPECT_EQ(torah.chapter, 34);
    EXPECT_EQ(torah.option, TorahEntry::kLimitToBook);
    EXPECT_EQ(r.entry.schedule.startDay, DateToDayNumber(1, 1, 2026));
    EXPECT_EQ(r.endDay, DateToDayNumber(31, 1, 2026));
    EXPECT_EQ(r.entry.schedule.weekdays, 0b0111111); // Sunday to Friday
    EXPECT_EQ(r.tolerance.kind, ToleranceKind::Days);
    EXPECT_EQ(r.tolerance.days, 7);
}

// The 106 verses of ויגש, Sunday to Thursday from Sunday 13 December 2026 to Friday the 18th: 21 a
// day would leave one verse for Sunday the 20th, so 22, ending on Thursday, which the window
// says beside the planner until the form changes.
TEST_F(EndDatePlannerTest, ShowsTheLastStudyDayAtThePlannedAmount) {
    control<QComboBox>("CmbSeferTora")->setCurrentIndex(0);
    // Book index 0 with OptTora(2) picks by CmbToraParasha, here index 10. Unchecking Friday and
    // Saturday leaves Sunday to Thursday.
    control<QRadioButton>("OptTora(2)")->click();
    control<QComboBox>("CmbToraParasha")->setCurrentIndex(10);
    for (const char* day : {"ChkDays(5)", "ChkDays(6)"})
        control<QCheckBox>(day)->setChecked(false);
    control<QLineEdit>("TxtDate")->setText("13/12/2026");
    // The study days 13 to 17 December are five. At 21 a day, 21 × 5 = 105 leaves one of the 106
    // verses, so 22 is planned: 22 × 4 = 88 in four days, and the remaining 18 on Thursday the
    // 17th.
    planUntil("18/12/2026");
    EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "22");
    const QLabel* end = control<QLabel>("LblPlannedEnd");
    // The label gives the amount, then the weekday and date of the last study day.
    EXPECT_TRUE(end->text().startsWith("22 ליום: הלימוד מסתיים ביום חמישי "))
        << end->text().toStdString();
    EXPECT_TRUE(end->text().contains("17/12/2026")) << end->text().toStdString();

    // Changing the start date clears the label.
    control<QLineEdit>("TxtDate")->setText("14/12/2026");
    EXPECT_EQ(end->text(), "");
}

TEST_F(EndDatePlannerTest, RefusalsShowTheirMessageAndLeaveTheAmount) {
    struct Case {
        const char* start;
        const char* end;
        const char* message; // start of the box text; nullptr when the dates are read
    };
    // Each case resets the amount to 5 so that a refusal is seen to leave it. 1.1.26 and 4-1-2026
    // are read as 1 and 4 January 2026, giving 3 as in the first test. The last case ends before
    // it starts.
    const Case cases[] = {
        {"31/02/2026", "04/01/2026", "תאריך ההתחלה אינו חוקי.\nיש להקיש תאריך בצורה יום/חודש/שנה"},
        {"01/01/2026", "x", "תאריך הסיום אינו חוקי.\nיש להקיש תאריך בצורה יום/חודש/שנה"},
        {"1.1.26", "4-1-2026", nullptr}, // dates in the forms people type are read
        {"05/01/2026", "04/01/2026", "תאריך הסיום צריך להיות גדול מתאריך ההתחלה."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Boxes from the previous case are cleared so that each case counts only its own.
        dialogs.boxes.clear();
        control<QLineEdit>("TxtDate")->setText(c.start);
        control<QLineEdit>("TxtTora")->setText("5");
        planUntil(c.end);
        if (!c.message) {
            EXPECT_TRUE(dialogs.boxes.empty());
            EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "3");
            continue;
        }
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_TRUE(dialogs.boxes[0].text.startsWith(QString::fromUtf8(c.message)))
            << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(dialogs.boxes[0].style, 16);
        EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "5");
    }
}

TEST_F(EndDatePlannerTest, MoreDaysThanVersesAsksFirst) {
    // Thirty-one days for twelve verses is more days than verses, so the planner asks first. The
    // first answer leaves the amount at 5; the second goes on and plans one verse a day.
    dialogs.answers = {7};
    planUntil("31/01/2026");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].style, 35);
    EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "5");

    dialogs.answers = {6};
    planUntil("31/01/2026");
    EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "1");
}

TEST_F(EndDatePlannerTest, AnAmountOfAHundredIsRefused) {
    control<QRadioButton>("OptTora(0)")->click();
    // The whole Torah from Genesis 1:1, with start and end on the same day, needs more than 99 a
    // day. That is refused, and the amount stays at 5.
    control<QComboBox>("CmbSeferTora")->setCurrentIndex(0); // the whole Torah from Genesis 1:1
    planUntil("01/01/2026");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.endsWith("יחידות הלימוד גדולות מ-99."));
    EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "5");
}

TEST_F(EndDatePlannerTest, EndDateSelectsItsTextToleranceBoxesTakeOnlyNumbers) {
    QLineEdit* percent = control<QLineEdit>("TxtEndDatePercent");
    window.show();
    // Activating the window lets focus changes take effect, so the focus-in selection and the
    // checks on leaving a box run.
    QApplication::setActiveWindow(&window);
    control<QLineEdit>("TxtEndDate")->setFocus();
    QApplication::processEvents();
    // Focus on the end date box selects all its text, so typing replaces it.
    EXPECT_EQ(control<QLineEdit>("TxtEndDate")->selectedText(),
              control<QLineEdit>("TxtEndDate")->text());

    percent->setFocus();
    ASSERT_TRUE(percent->hasFocus());
    percent->clear();
    // Keys are sent as raw events so that the box's own filtering decides what goes in. The letter
    // and the minus are dropped, and the third digit does not fit, leaving 42.
    for (const auto& [key, text] : {std::pair{Qt::Key_A, "a"},
                                    {Qt::Key_4, "4"},
                                    {Qt::Key_Minus, "-"},
                                    {Qt::Key_2, "2"},
                                    {Qt::Key_3, "3"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(percent, &press);
    }
    EXPECT_EQ(percent->text(), "42"); // two characters at most

    // An emptied tolerance box is refused when the user leaves it: a message box is shown, and the
    // focus comes back to it.
    percent->clear();
    control<QLineEdit>("TxtEndDateDays")->setFocus(); // the user moves on
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "הערך שהוקש שגוי.\nיש להקיש מספרים בלבד.");
    EXPECT_EQ(window.focusWidget(), percent);

    // Tab and Shift+Tab leave a box that holds a number, as in every other box.
    for (QLineEdit* box :
         {control<QLineEdit>("TxtEndDatePercent"), control<QLineEdit>("TxtEndDateDays")}) {
        for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // A number is set first, since an empty box holds the focus, as just seen.
            box->setText("7");
            box->setFocus();
            QTest::keyClick(box, key);
            EXPECT_NE(QApplication::focusWidget(), box) << box->objectName().toStdString();
        }
    }
}

TEST_F(EndDatePlannerTest, ANonNumericStoredToleranceIsRefusedAtTheClick) {
    // setText gets past the key filtering, so the click itself must refuse the stored x7 and leave
    // the amount.
    control<QLineEdit>("TxtEndDatePercent")->setText("x7");
    planUntil("04/01/2026");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(control<QLineEdit>("TxtTora")->text(), "5");
}

TEST_F(EndDatePlannerTest, UnavailableForTheDailyFolio) {
    // Row 0 with OptBavli(2) turns the planner button off, and the percent box with it;
    // OptBavli(0) turns the button back on.
    control<QListWidget>("LstSfarim")->setCurrentRow(0);
    control<QRadioButton>("OptBavli(2)")->click();
    EXPECT_FALSE(control<QPushButton>("CmdEndDate")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("TxtEndDatePercent")->isEnabled());
    control<QRadioButton>("OptBavli(0)")->click();
    EXPECT_TRUE(control<QPushButton>("CmdEndDate")->isEnabled());
}

// The 20 mitzvot of בא from Friday 15 April 2022 to Sunday the 24th: ten days, two a day; kept
// free, the festival days of Pesach leave eight (six outside the Land of Israel).
TEST_F(EndDatePlannerTest, SeferHaChinuchCountsMitzvotOverTheDaysNotKeptFree) {
    // Row 7 with CmbChinuchParasha index 3 and OptChinuch(1) picks the mitzvot counted here, with
    // the days tolerance set to 0.
    control<QListWidget>("LstSfarim")->setCurrentRow(7);
    control<QComboBox>("CmbChinuchParasha")->setCurrentIndex(3);
    control<QRadioButton>("OptChinuch(1)")->click();
    control<QLineEdit>("TxtDate")->setText("15/04/2022");
    control<QRadioButton>("OptEndDate(1)")->click();
    control<QLineEdit>("TxtEndDateDays")->setText("0");
    planUntil("24/04/2022");
    // There are ten days from the 15th to the 24th: 20 / 10 = 2.
    EXPECT_EQ(control<QLineEdit>("TxtChinuchMitsvotPDay")->text(), "2");
    control<QCheckBox>("ChkNoStudy(0)")->setChecked(true);
    planUntil("24/04/2022");
    // With the festival days kept free, eight days remain: 20 / 8 = 2.5 is planned as 3, so the
    // amount rounds up.
    EXPECT_EQ(control<QLineEdit>("TxtChinuchMitsvotPDay")->text(), "3");
    control<QCheckBox>("ChkOutsideIsrael")->setChecked(true);
    planUntil("24/04/2022");
    // Outside the Land of Israel six days remain: 20 / 6 ≈ 3.3 is planned as 4.
    EXPECT_EQ(control<QLineEdit>("TxtChinuchMitsvotPDay")->text(), "4");
}

// The planner knows the window only as its host: it plans from the form the host reads and
// answers through it, or names the tolerance box to correct.
TEST(EndDatePlannerHostTest, PlansFromTheFormAndAnswersThroughTheHost) {
    test::FakeCommandHost host;
    // Filling host.endDateForm stands for the form the window would read.
    EndDateForm& form = host.endDateForm;
    form.startDate = "01/01/2026";
    form.endDate = "04/01/2026";
    form.weekdays = StudySchedule::kEveryDay;
    form.percent = "10";
    form.days = "x";
    // No entry is set yet, so the planner neither plans nor shows a message.
    CmdEndDate_Click(host);
    EXPECT_TRUE(host.shown.empty() && host.plannedAmounts.empty()) << "no book chosen";

    // Deuteronomy 34 limited to the book: twelve verses in four days.
    form.entry = TorahEntry{5, 34, 1, 5, TorahEntry::kLimitToBook, 1, TorahEntry::kVerses};
    CmdEndDate_Click(host);
    // The amount goes back through the host, recorded in plannedAmounts, rather than into a box.
    EXPECT_EQ(host.plannedAmounts, std::vector<int>{3});
    EXPECT_TRUE(host.shown.empty());

    // Switching to the days tolerance makes the planner read days, which holds "x". It shows the
    // message keyed for that box, asks the host to focus it, and plans nothing more.
    form.toleranceKind = ToleranceKind::Days;
    CmdEndDate_Click(host);
    EXPECT_EQ(host.plannedAmounts.size(), 1u);
    EXPECT_EQ(host.shownKeys(), QStringList{"TxtEndDateDays_LostFocus_Str1"});
    EXPECT_EQ(host.focusedTolerances, std::vector<ToleranceKind>{ToleranceKind::Days});
}

} // namespace
} // namespace darvona
