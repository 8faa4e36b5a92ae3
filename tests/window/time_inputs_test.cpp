/*
 * Checks the time and duration boxes of the main window with their scroll bars, and the rules on
 * the weekday and review-day check boxes. A time box is checked when it loses focus, either by
 * calling TxtTime_LostFocus or TxtDuring_LostFocus directly or through a real focus change. A
 * valid text is rewritten as HH:MM and its scroll bar set to the minute count; a refused one
 * raises one message and keeps the last accepted minutes. The scroll bars work the other way,
 * writing their value back into the box.
 */
#include "WindowFixture.h"

#include "window/MinuteScrollBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace darvona::test {
namespace {

using TimeInputsTest = WindowTest;

// U+2068 and U+2069 isolate the Latin HH:MM and its parts inside the right-to-left Hebrew text, so
// that they keep their order.
const QString kTimeMessage =
    QStringLiteral("הוגדר ערך שגוי.\nיש להגדיר שעה בפורמט \u2068HH:MM\u2069\n\u2068HH\u2069-שעות   "
                   "\u2068MM\u2069-דקות");

TEST_F(TimeInputsTest, StartsWithTheDefaultTimeAndDuration) {
    EXPECT_EQ(window->TxtTime->text(), QStringLiteral("08:00"));
    // 08:00 is 8 × 60 = 480 minutes.
    EXPECT_EQ(window->ScrlTime->minutes(), 480);
    EXPECT_EQ(window->TxtDuring->text(), QStringLiteral("00:30"));
    EXPECT_EQ(window->ScrlDuring->minutes(), 30);
}

TEST_F(TimeInputsTest, LeavingTheTimeBoxNormalisesOrRefusesIt) {
    struct Case {
        const char* typed;
        const char* shown; // nullptr: refused
        int minutes;
    };
    // Hour 24 wraps to 0, one-digit minutes are padded, and seconds are dropped. Hour 25, minute
    // 60, a missing colon or an empty side is refused.
    const Case cases[] = {
        {"8:30", "08:30", 510}, {"24:00", "00:00", 0},     {"24:30", "00:30", 30},
        {"8:5", "08:05", 485},  {"8:30:45", "08:30", 510}, {"25:00", nullptr, 0},
        {"12:60", nullptr, 0},  {"1230", nullptr, 0},      {"12:", nullptr, 0},
        {":30", nullptr, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from 600 minutes (10:00), so a refusal can be told apart from an
        // accepted value.
        window->ScrlTime->setMinutes(600);
        dialogs.boxes.clear();
        // setText alone does not check the box; the lost-focus handler does.
        window->TxtTime->setText(QString::fromUtf8(c.typed));
        window->TxtTime_LostFocus();
        if (c.shown) {
            EXPECT_EQ(window->TxtTime->text(), QString::fromUtf8(c.shown)) << c.typed;
            EXPECT_EQ(window->ScrlTime->minutes(), c.minutes) << c.typed;
            EXPECT_TRUE(dialogs.boxes.empty()) << c.typed;
        } else {
            ASSERT_EQ(dialogs.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(dialogs.boxes[0].text, kTimeMessage);
            EXPECT_EQ(dialogs.boxes[0].style, 16);
            EXPECT_TRUE(dialogs.boxes[0].rightToLeft);
            EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Darvona"));
            // A refused text stays in the box as typed.
            EXPECT_EQ(window->TxtTime->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(window->ScrlTime->minutes(), 600) << "the last accepted time stays";
        }
    }
}

TEST_F(TimeInputsTest, EmptyingTheDurationRestoresTheLastAcceptedOne) {
    window->TxtDuring->setText(QStringLiteral("1:15"));
    // 1:15 is accepted and shown as 01:15.
    window->TxtDuring_LostFocus();
    window->TxtDuring->clear();
    // An empty box is not refused: it takes back the last accepted duration.
    window->TxtDuring_LostFocus();
    EXPECT_EQ(window->TxtDuring->text(), QStringLiteral("01:15"));
    window->TxtDuring->setText(QStringLiteral("x"));
    // Nothing runs between the two setText calls, so only 30:00 is checked; 30 hours is refused
    // with one box.
    window->TxtDuring->setText(QStringLiteral("30:00"));
    window->TxtDuring_LostFocus();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(TimeInputsTest, ScrollBarsStepWithTheLargestValueAtTheTop) {
    window->TxtTime->setText(QStringLiteral("8:30"));
    window->TxtTime_LostFocus();
    // The upper arrow of a vertical scroll bar steps towards its top.
    window->ScrlTime->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // One single step is 30 minutes: 08:30 becomes 09:00, and two steps the other way give 08:00.
    EXPECT_EQ(window->TxtTime->text(), QStringLiteral("09:00"));
    window->ScrlTime->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    window->ScrlTime->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window->TxtTime->text(), QStringLiteral("08:00"));
    window->ScrlTime->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(window->TxtTime->text(), QStringLiteral("07:59")) << "the track moves one minute";
    window->ScrlTime->triggerAction(QAbstractSlider::SliderToMinimum);
    // The slider's minimum is the top of the time range. It shows 00:00 with 1440 minutes, whereas
    // a typed 24:00 gives 0.
    EXPECT_EQ(window->TxtTime->text(), QStringLiteral("00:00"));
    EXPECT_EQ(window->ScrlTime->minutes(), 1440);
    window->ScrlDuring->triggerAction(QAbstractSlider::SliderToMinimum);
    // The duration's range ends at 23:59.
    EXPECT_EQ(window->TxtDuring->text(), QStringLiteral("23:59"));
    window->ScrlDuring->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(window->TxtDuring->text(), QStringLiteral("23:59")) << "no wrap-around";
    window->ScrlDuring->triggerAction(QAbstractSlider::SliderToMaximum);
    window->ScrlDuring->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The other end of the duration's range is 00:00.
    EXPECT_EQ(window->TxtDuring->text(), QStringLiteral("00:00"));
}

TEST_F(TimeInputsTest, TimeBoxesTakeDigitsAndColonsOnly) {
    window->TxtTime->clear();
    // Letters are dropped as they are typed, so 1a2:b3 leaves 12:3.
    QTest::keyClicks(window->TxtTime, QStringLiteral("1a2:b3"));
    EXPECT_EQ(window->TxtTime->text(), QStringLiteral("12:3"));
    window->TxtDuring->clear();
    QTest::keyClicks(window->TxtDuring, QStringLiteral(":1:2:3"));
    // Only five characters are taken: after :1:2: the last 3 is dropped.
    EXPECT_EQ(window->TxtDuring->text(), QStringLiteral(":1:2:"));
}

TEST_F(TimeInputsTest, LosingFocusChecksTheBoxAndKeepsTheFocusOnRefusal) {
    window->show();
    // The window must be active for a focus change to move focus out of the box and trigger the
    // check.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->TxtTime->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->TxtTime->hasFocus(); }));
    window->TxtTime->setText(QStringLiteral("99:99"));
    // Moving the focus away checks the box. 99:99 is refused, the focus returns, and the text is
    // selected for retyping.
    window->TxtDuring->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.boxes.size() == 1; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->TxtTime->hasFocus(); }));
    EXPECT_EQ(window->TxtTime->selectedText(), QStringLiteral("99:99"));
    window->TxtTime->setText(QStringLiteral("7:45"));
    // A valid time is normalised on leaving, and the date box that takes the focus selects all its
    // text.
    window->TxtDate->setFocus();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->TxtTime->text() == QStringLiteral("07:45"); }));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->TxtDate->selectedText() == window->TxtDate->text(); }));
    // No second box appears, because the valid time raised nothing.
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(TimeInputsTest, TheLastWeekdayCannotBeUnchecked) {
    // Unchecking days 0 to 5 leaves day 6 as the only study day.
    for (int day = 0; day < 6; ++day)
        window->ChkDays[day]->click();
    EXPECT_TRUE(dialogs.boxes.empty());
    window->ChkDays[6]->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("יש לבחור לפחות יום אחד מימות השבוע."));
    EXPECT_EQ(dialogs.boxes[0].style, 16);
    // The refused click is undone, so day 6 stays checked.
    EXPECT_TRUE(window->ChkDays[6]->isChecked());
}

// A review day recalls what was studied before it, so it cannot be a study day itself.
TEST_F(TimeInputsTest, AReviewDayIsNeverAStudyDay) {
    const QString refusal = QStringLiteral("יום חזרה אינו יכול להיות גם יום לימוד.");
    // Day 6 is a study day by default, so it cannot also become a review day, and the box is
    // unchecked again.
    window->ChkReviewDays[6]->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, refusal);
    EXPECT_FALSE(window->ChkReviewDays[6]->isChecked());

    window->ChkDays[6]->click(); // the Sabbath is no longer a study day
    window->ChkReviewDays[6]->click();
    EXPECT_TRUE(window->ChkReviewDays[6]->isChecked());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    // The rule works both ways: making the review day a study day again is refused too.
    window->ChkDays[6]->click();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, refusal);
    EXPECT_FALSE(window->ChkDays[6]->isChecked());
}

} // namespace
} // namespace darvona::test
