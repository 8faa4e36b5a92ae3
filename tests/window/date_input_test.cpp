#include "WindowFixture.h"

#include "calendar/GregorianCalendar.h"
#include "window/DateInput.h"
#include "window/MonthCalendar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace darvona::test {
namespace {

using DateInputTest = WindowTest;

TEST_F(DateInputTest, DatesTypedInCommonFormsAreWrittenInTheStandardOne) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* hebrew; // beside the box: the Hebrew date, or the mark of a wrong one
    };
    const char* wrong = "תאריך שגוי: יום/חודש/שנה";
    const Case cases[] = {
        {"1/1/2027", "01/01/2027", "כ\"ב טבת ה'תשפ\"ז"},
        {"1.1.2027", "01/01/2027", "כ\"ב טבת ה'תשפ\"ז"},
        {"01-01-2027", "01/01/2027", "כ\"ב טבת ה'תשפ\"ז"},
        {"2027-01-01", "01/01/2027", "כ\"ב טבת ה'תשפ\"ז"},
        {"1 1 2027", "01/01/2027", "כ\"ב טבת ה'תשפ\"ז"},
        {"12.9.26", "12/09/2026", "א' תשרי ה'תשפ\"ז"},
        {"31/2/2027", "31/2/2027", wrong},
        {"1/1-2027", "1/1-2027", wrong},
        {"", "", ""},
    };
    showWindow();
    for (QLineEdit* box : {control<QLineEdit>("TxtDate"), control<QLineEdit>("TxtEndDate")}) {
        QLabel* hebrew = box == control<QLineEdit>("TxtDate") ? control<QLabel>("LblHebrewDate")
                                                              : control<QLabel>("LblHebrewEndDate");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            box->setFocus();
            box->setText(QString::fromUtf8(c.typed));
            control<QLineEdit>("TxtTime")->setFocus(); // the user moves on
            EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(hebrew->text(), QString::fromUtf8(c.hebrew));
        }
    }
}

// A wrong date is marked as the user leaves the box, not while it is typed, and the mark goes as
// soon as the text is a date.
TEST_F(DateInputTest, AWrongDateIsMarkedOnLeavingTheBox) {
    showWindow();
    auto* box = control<QLineEdit>("TxtDate");
    auto* beside = control<QLabel>("LblHebrewDate");
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "31/02");
    EXPECT_EQ(beside->text(), "") << "nothing while it is being typed";
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(beside->text(), QStringLiteral("תאריך שגוי: יום/חודש/שנה"));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_NE(QApplication::focusWidget(), box) << "the user moved on";
    box->setText("28/02/2027");
    EXPECT_EQ(beside->text(), QStringLiteral("כ\"א אדר א' ה'תשפ\"ז"));
}

TEST_F(DateInputTest, AddingReadsTheTypedFormAndNamesTheExpectedOne) {
    control<QLineEdit>("TxtDate")->setText("3.5.27"); // Enter pressed without leaving the box
    window->CmdAdd_Click();
    ASSERT_EQ(window->studyList().ListCount(), 1);
    EXPECT_EQ(window->studyList().entry(0).schedule.startDay, DateToDayNumber(3, 5, 2027));

    control<QLineEdit>("TxtDate")->setText("31/02/2027");
    window->CmdAdd_Click();
    EXPECT_EQ(window->studyList().ListCount(), 1);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(QStringLiteral("יום/חודש/שנה")));
}

TEST_F(DateInputTest, TheCalendarShowsHebrewDatesAndWritesTheChosenDay) {
    showWindow();
    control<QLineEdit>("TxtDate")->setText("01/09/2026");
    control<QToolButton>("CmdLuach")->click();
    auto* popup = window->findChild<DatePopup*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    MonthCalendar* calendar = popup->calendar();
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 9, 1));
    calendar->grab(); // draws the cells, which tells where each day stands

    const QRect newYear = calendar->cellRect(QDate(2026, 9, 12));
    ASSERT_FALSE(newYear.isEmpty());
    QMouseEvent move(QEvent::MouseMove, newYear.center(),
                     calendar->cellArea()->mapToGlobal(newYear.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(calendar->cellArea(), &move);
    EXPECT_EQ(popup->hebrewDate()->text(), QStringLiteral("א' תשרי ה'תשפ\"ז"));

    QTest::mouseClick(calendar->cellArea(), Qt::LeftButton, {}, newYear.center());
    EXPECT_EQ(control<QLineEdit>("TxtDate")->text(), QStringLiteral("12/09/2026"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<DatePopup*>() == nullptr; }));
}

// Pixels of a day's cell in the weekend colour, red.
int RedPixels(const QImage& drawn, const QRect& cell) {
    int red = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QColor pixel = drawn.pixelColor(x, y);
            red += pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100;
        }
    return red;
}

// The calendar takes the keyboard as any date picker does: the arrows move the day, Page Down
// the month, Enter chooses. Weeks start on Sunday, and only the Sabbath has the weekend colour.
TEST_F(DateInputTest, TheCalendarTakesTheKeyboardAndColoursOnlyTheSabbath) {
    showWindow();
    auto* box = control<QLineEdit>("TxtDate");
    box->setText("01/09/2026");
    box->setFocus();
    QTest::keyClick(control<QToolButton>("CmdLuach"), Qt::Key_Space);
    auto* popup = window->findChild<DatePopup*>();
    ASSERT_NE(popup, nullptr);
    MonthCalendar* calendar = popup->calendar();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() && calendar->isAncestorOf(QApplication::focusWidget());
    }));

    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
    const QImage drawn = calendar->cellArea()->grab().toImage();
    // 4 to 6 September 2026: Friday, Sabbath, Sunday.
    EXPECT_EQ(RedPixels(drawn, calendar->cellRect(QDate(2026, 9, 4))), 0);
    EXPECT_GT(RedPixels(drawn, calendar->cellRect(QDate(2026, 9, 5))), 0);
    EXPECT_EQ(RedPixels(drawn, calendar->cellRect(QDate(2026, 9, 6))), 0);

    QWidget* keys = QApplication::focusWidget();
    QTest::keyClick(keys, Qt::Key_Down); // a week on
    QTest::keyClick(keys, Qt::Key_PageDown);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 10, 8));
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("08/10/2026"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<DatePopup*>() == nullptr; }));
}

} // namespace
} // namespace darvona::test
