/*
 * Tests the part of the main window that holds the start time, the duration and the weekdays. It
 * covers how leaving a time box rewrites or marks what was typed, how the minute scroll bars step
 * and drive the boxes, and how the weekday and review-day check boxes refuse some choices. Most
 * tests call dateTimeFrame().checkTimes() directly in place of the focus leaving a box, so no
 * window needs showing. The tests that rely on real focus and Tab call showWindow() first. Message
 * boxes are counted through dialogs.boxes, which stays empty wherever a wrong time is only marked
 * beside its box.
 */
#include "WindowFixture.h"

#include "window/MinuteScrollBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace darvona::test {
namespace {

using DateTimeFrameTest = WindowTest;

const QString kTimeMessage =
    QStringLiteral("הוגדר ערך שגוי.\nיש להגדיר שעה בפורמט \u2068HH:MM\u2069\n\u2068HH\u2069-שעות   "
                   "\u2068MM\u2069-דקות");
// The short mark written into the check label beside a box whose time was refused.
const QString kWrongTime = QStringLiteral("שעה שגויה");

TEST_F(DateTimeFrameTest, StartsWithTheDefaultTimeAndDuration) {
    EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QStringLiteral("08:00"));
    // The scroll bar holds the same time in minutes: 8 × 60 = 480.
    EXPECT_EQ(control<MinuteScrollBar>("ScrlTime")->minutes(), 480);
    EXPECT_EQ(control<QLineEdit>("TxtDuring")->text(), QStringLiteral("00:30"));
    EXPECT_EQ(control<MinuteScrollBar>("ScrlDuring")->minutes(), 30);
}

// A time in any form people type is written back as HH:MM; anything else is marked beside the
// box, without a message box, and the last accepted time stays on the scroll bar.
TEST_F(DateTimeFrameTest, LeavingTheTimeBoxNormalisesOrMarksIt) {
    struct Case {
        const char* typed;
        const char* shown; // nullptr: marked wrong
        int minutes;
    };
    // Traced forms: a lone number is hours ("7" is 07:00, 420), and four digits are HHMM ("1230"
    // is 12:30, 750). 24:MM is written as 00:MM. A missing part on either side of the colon, an
    // hour past 24 or minutes of 60 are refused.
    const Case cases[] = {
        {"8:30", "08:30", 510}, {"24:00", "00:00", 0}, {"24:30", "00:30", 30},
        {"8:5", "08:05", 485},  {"7", "07:00", 420},   {"0700", "07:00", 420},
        {"1230", "12:30", 750}, {"25:00", nullptr, 0}, {"12:60", nullptr, 0},
        {"12:", nullptr, 0},    {":30", nullptr, 0},   {"99", nullptr, 0},
    };
    const auto* check = control<QLabel>("LblTimeCheck");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts with a known last-accepted value on the scroll bar. A refused case can
        // then be seen to leave 600 there rather than whatever the previous case set.
        control<MinuteScrollBar>("ScrlTime")->setMinutes(600);
        control<QLineEdit>("TxtTime")->setText(QString::fromUtf8(c.typed));
        // This stands for leaving the box; the same call checks the duration box too, as the next
        // test uses it.
        window->dateTimeFrame().checkTimes();
        if (c.shown) {
            EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(control<MinuteScrollBar>("ScrlTime")->minutes(), c.minutes);
            EXPECT_EQ(check->text(), "");
        } else {
            EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(control<MinuteScrollBar>("ScrlTime")->minutes(), 600)
                << "the last accepted time stays";
            EXPECT_EQ(check->text(), kWrongTime);
            EXPECT_EQ(check->toolTip(), kTimeMessage);
        }
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(DateTimeFrameTest, EmptyingTheDurationRestoresTheLastAcceptedOne) {
    control<QLineEdit>("TxtDuring")->setText(QStringLiteral("1:15"));
    window->dateTimeFrame().checkTimes();
    // An emptied duration box is refilled with the last accepted value, written in the standard
    // form 01:15 rather than as it was typed.
    control<QLineEdit>("TxtDuring")->clear();
    window->dateTimeFrame().checkTimes();
    EXPECT_EQ(control<QLineEdit>("TxtDuring")->text(), QStringLiteral("01:15"));
    // A duration of thirty hours is past a day and is marked like a wrong time, again without a
    // message box.
    control<QLineEdit>("TxtDuring")->setText(QStringLiteral("30:00"));
    window->dateTimeFrame().checkTimes();
    EXPECT_EQ(control<QLabel>("LblDuringCheck")->text(), kWrongTime);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(DateTimeFrameTest, ScrollBarsStepWithTheLargestValueAtTheTop) {
    control<QLineEdit>("TxtTime")->setText(QStringLiteral("8:30"));
    window->dateTimeFrame().checkTimes();
    // The upper arrow of a vertical scroll bar steps towards its top.
    control<MinuteScrollBar>("ScrlTime")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // Each arrow step moves half an hour here: 08:30 goes up to 09:00, and two steps down reach
    // 08:00. The track (page step) moves a single minute, 08:00 to 07:59.
    EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QStringLiteral("09:00"));
    control<MinuteScrollBar>("ScrlTime")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    control<MinuteScrollBar>("ScrlTime")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QStringLiteral("08:00"));
    control<MinuteScrollBar>("ScrlTime")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QStringLiteral("07:59"))
        << "the track moves one minute";
    // The top of the time bar is 1440 minutes, written 00:00, so the bar's range holds both ends
    // of the day.
    control<MinuteScrollBar>("ScrlTime")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QStringLiteral("00:00"));
    EXPECT_EQ(control<MinuteScrollBar>("ScrlTime")->minutes(), 1440);
    // The duration bar tops out at 23:59 and stops there. Its bottom is 00:00, and a step down
    // from it stays at 00:00.
    control<MinuteScrollBar>("ScrlDuring")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(control<QLineEdit>("TxtDuring")->text(), QStringLiteral("23:59"));
    control<MinuteScrollBar>("ScrlDuring")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(control<QLineEdit>("TxtDuring")->text(), QStringLiteral("23:59")) << "no wrap-around";
    control<MinuteScrollBar>("ScrlDuring")->triggerAction(QAbstractSlider::SliderToMaximum);
    control<MinuteScrollBar>("ScrlDuring")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(control<QLineEdit>("TxtDuring")->text(), QStringLiteral("00:00"));
}

// Keys other than digits and colons are dropped as typed: "1a2:b3" gives "12:3". In the duration
// box the final 3 after ":1:2:" does not go in either.
TEST_F(DateTimeFrameTest, TimeBoxesTakeDigitsAndColonsOnly) {
    control<QLineEdit>("TxtTime")->clear();
    QTest::keyClicks(control<QLineEdit>("TxtTime"), QStringLiteral("1a2:b3"));
    EXPECT_EQ(control<QLineEdit>("TxtTime")->text(), QStringLiteral("12:3"));
    control<QLineEdit>("TxtDuring")->clear();
    QTest::keyClicks(control<QLineEdit>("TxtDuring"), QStringLiteral(":1:2:3"));
    EXPECT_EQ(control<QLineEdit>("TxtDuring")->text(), QStringLiteral(":1:2:"));
}

// Leaving a wrong time marks it and lets the user go on; Add then refuses it with the time
// message, and a corrected time is taken.
TEST_F(DateTimeFrameTest, AWrongTimeDoesNotHoldTheFocusAndAddRefusesIt) {
    // A shown window is needed for real focus and for Tab to move it.
    showWindow();
    auto* time = control<QLineEdit>("TxtTime");
    time->setFocus();
    time->setText(QStringLiteral("99:99"));
    // Tab leaves the box even though 99:99 is wrong: the mark is set, but the focus is not held.
    QTest::keyClick(time, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), time);
    EXPECT_EQ(control<QLabel>("LblTimeCheck")->text(), kWrongTime);
    EXPECT_TRUE(dialogs.boxes.empty());

    // Add refuses the marked time with the full time message and adds nothing.
    control<QPushButton>("CmdAdd")->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, kTimeMessage);
    EXPECT_EQ(window->studyList().ListCount(), 0);

    // Add reads the box as it stands: 0745 is taken as 07:45, that is 465 minutes, and the mark
    // beside the box is cleared.
    time->setText(QStringLiteral("0745")); // Add pressed without leaving the box
    control<QPushButton>("CmdAdd")->click();
    ASSERT_EQ(window->studyList().ListCount(), 1);
    EXPECT_EQ(window->studyList().entry(0).schedule.startMinutes, 7 * 60 + 45);
    EXPECT_EQ(control<QLabel>("LblTimeCheck")->text(), "");
}

TEST_F(DateTimeFrameTest, TheLastWeekdayCannotBeUnchecked) {
    // This unchecks six of the seven weekdays, all checked at the start; none of these clicks is
    // refused.
    for (int day = 0; day < 6; ++day)
        control<QCheckBox>(arrayName("ChkDays", day))->click();
    EXPECT_TRUE(dialogs.boxes.empty());
    // Unchecking the last day left is refused with a message box, and the check stays on.
    control<QCheckBox>("ChkDays(6)")->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("יש לבחור לפחות יום אחד מימות השבוע."));
    EXPECT_EQ(dialogs.boxes[0].style, 16);
    EXPECT_TRUE(control<QCheckBox>("ChkDays(6)")->isChecked());
}

// A review day recalls what was studied before it, so it cannot be a study day itself.
TEST_F(DateTimeFrameTest, AReviewDayIsNeverAStudyDay) {
    const QString refusal = QStringLiteral("יום חזרה אינו יכול להיות גם יום לימוד.");
    // Day 6, the Sabbath, is still a study day, so making it a review day is refused and the click
    // undone.
    control<QCheckBox>("ChkReviewDays(6)")->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, refusal);
    EXPECT_FALSE(control<QCheckBox>("ChkReviewDays(6)")->isChecked());

    control<QCheckBox>("ChkDays(6)")->click(); // the Sabbath is no longer a study day
    control<QCheckBox>("ChkReviewDays(6)")->click();
    EXPECT_TRUE(control<QCheckBox>("ChkReviewDays(6)")->isChecked());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    // The refusal holds in the other order too: a review day cannot be made a study day.
    control<QCheckBox>("ChkDays(6)")->click();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, refusal);
    EXPECT_FALSE(control<QCheckBox>("ChkDays(6)")->isChecked());
}

} // namespace
} // namespace darvona::test
