/*
 * Tests the view opened by Ctrl+T, which lists the plan's study for one day and the entries that
 * are behind, and the re-plan dialog opened by Ctrl+R. The fixture plants two entries and restarts
 * the history so that the setup is not an undoable change. Ticks in the view, re-plans and links
 * go through the plan history like any edit. The tests undo and redo them on history().stack() and
 * check that the study list, the tree items and the window's modified mark follow.
 */
#include "TempDir.h"
#include "WindowFixture.h"
#include "generation/Marking.h"
#include "listcontrol/NewListBox.h"
#include "window/BidiText.h"
#include "window/PlanHistory.h"
#include "window/TodayView.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUndoStack>

#include <functional>
#include <utility>

namespace darvona::test {
namespace {

// Two Kitzur Shulchan Aruch entries studied every day since 10 March 2026, the fixed today
// being the 15th: one seif a day at 07:00 and two at 20:00.
class TodayViewTest : public WindowTest {
  protected:
    // Times are minutes since midnight: 7 * 60 is 07:00 and 20 * 60 is 20:00.
    TodayViewTest() {
        for (const auto& [time, amount] : {std::pair{7 * 60, 1}, std::pair{20 * 60, 2}}) {
            TypedEntry entry{{}, KitzurEntry{1, 1, amount}};
            entry.schedule.startDay = DateToDayNumber(10, 3, 2026);
            entry.schedule.startMinutes = time;
            entry.schedule.durationMinutes = 30;
            window->studyList().append(entry);
        }
        window->UpdHebrewList();
        // Restarting the history forgets the fixture's appends, so the first undo in a test takes
        // back that test's own change.
        window->history().restart();
    }
    void openWithKeys() {
        showWindow();
        // Ctrl+T on the main window opens the view; the asserts stop the test if it did not
        // appear.
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        ASSERT_NE(window->todayView(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->todayView()));
    }
    QTreeWidget* lines() const { return findControl<QTreeWidget>(*window, "TodayLines"); }
    QTreeWidget* behind() const { return findControl<QTreeWidget>(*window, "TodayBehind"); }
    // Returns empty when the entry has no mark.
    std::optional<std::int32_t> learned(int row) const {
        return window->studyList().entry(row).tracking.learnedThrough;
    }
};

TEST_F(TodayViewTest, ShowsTodaysStudyAndAnotherDayFromThePicker) {
    openWithKeys();
    ASSERT_EQ(lines()->topLevelItemCount(), 2);
    EXPECT_EQ(lines()->topLevelItem(0)->text(1), "07:00");
    // 15 March is the sixth study day since the 10th. One seif a day reaches siman א' seif ו'; two
    // a day cover the eleventh and twelfth seifim, shown in siman ב' as ד'-ה'.
    EXPECT_EQ(lines()->topLevelItem(0)->text(3), isolated("א',ו'"));
    EXPECT_EQ(lines()->topLevelItem(1)->text(3), isolated("ב',ד'-ה'"));
    EXPECT_EQ(lines()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // With no marks at all, neither entry is listed as behind.
    EXPECT_EQ(behind()->topLevelItemCount(), 0);

    auto* date = findControl<QLineEdit>(*window, "TodayDate");
    EXPECT_EQ(date->text(), "15/03/2026");
    // The picker takes a dotted date without padding, and the lines follow at once; day 1 shows
    // the first seif.
    date->setText("10.3.2026");
    EXPECT_EQ(lines()->topLevelItem(0)->text(3), isolated("א',א'"));
    EXPECT_EQ(window->todayView()->day(), DateToDayNumber(10, 3, 2026));
}

// Ticking "למדתי עד היום" marks the entry through the day shown; it is undone as any change.
TEST_F(TodayViewTest, TheCheckMarksTheEntryAndUndoTakesItBack) {
    openWithKeys();
    // Row 1 is the 20:00 entry.
    lines()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // QTRY_COMPARE retries until the mark on row 1 reaches kToday.
    QTRY_COMPARE(learned(1), kToday);
    EXPECT_FALSE(learned(0));
    EXPECT_EQ(lines()->topLevelItem(1)->checkState(0), Qt::Checked);

    window->history().stack().undo();
    // Undo clears the mark and the tick together.
    EXPECT_FALSE(learned(1));
    EXPECT_EQ(lines()->topLevelItem(1)->checkState(0), Qt::Unchecked);
    window->history().stack().redo();
    EXPECT_EQ(learned(1), kToday);

    // Cleared, the mark goes back to the day before.
    lines()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QTRY_COMPARE(learned(1), kToday - 1);
}

TEST_F(TodayViewTest, EntriesBehindAreListedWithTheirDays) {
    // Row 0 is learned through the 12th, so the 13th and 14th are unstudied before today, the
    // 15th: 2 days behind since 13/03.
    MarkLearned(window->studyList(), 0, DateToDayNumber(12, 3, 2026));
    openWithKeys();
    ASSERT_EQ(behind()->topLevelItemCount(), 1);
    EXPECT_EQ(behind()->topLevelItem(0)->text(0), "רשומה 1: 2 ימי לימוד בפיגור, מאז 13/03/2026");
    // Switching to English relabels the open view, its lines and the menu without reopening the
    // view.
    window->setEnglish(true);
    EXPECT_EQ(window->todayView()->windowTitle(), "Today");
    EXPECT_EQ(behind()->topLevelItem(0)->text(0), "Entry 1: 2 study days behind, since 13/03/2026");
    EXPECT_EQ(control<QAction>("MnuToday")->text(), "&Today");
}

// "תכנן מחדש" on an entry behind: the dialog shows the amount and the last day before anything
// changes, for keeping the pace and for finishing by a date; applied, the entry stops after what
// was learned and goes on from the first seif not learned; undo takes it back.
TEST_F(TodayViewTest, TheReplanDialogShowsTheResultBeforeApplyingIt) {
    // Row 1, at two a day, learned through 10, 11 and 12 March and so has done six seifim; the new
    // entry goes on from the seventh.
    MarkLearned(window->studyList(), 1, DateToDayNumber(12, 3, 2026));
    window->UpdHebrewList();
    // The history is restarted after the mark, so the undo below returns to this state.
    window->history().restart();
    showWindow();
    const int h = control<NewListBox>("NLst")->rowHeight();
    // Selects row 1; Ctrl+R re-plans the selected row.
    QTest::mousePress(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                      QPoint(20, h + h / 2));
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    QDialog* dialog = nullptr;
    // The dialog may appear only after the key event is handled, so the test polls for it.
    QTRY_VERIFY((dialog = window->findChild<QDialog*>("ReplanDialog")) != nullptr);
    auto* result = dialog->findChild<QLabel*>("ReplanResult");
    EXPECT_TRUE(result->text().startsWith("2 ליום; יום הלימוד האחרון: "))
        << result->text().toStdString();
    // Re-planning starts the day after today.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("ReplanFrom")->text(), "16/03/2026");
    const StudyList before = window->studyList();

    dialog->findChild<QRadioButton*>("ReplanUntil")->click();
    auto* until = dialog->findChild<QLineEdit*>("ReplanUntilDate");
    // One day is too short to finish, so the result says more is needed and Apply stays off.
    until->setText("16/03/2026");
    EXPECT_TRUE(result->text().contains("דורש יותר מ-")) << result->text().toStdString();
    auto* apply = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(apply->isEnabled());
    // An impossible date keeps Apply off too.
    until->setText("31/2/2027");
    EXPECT_FALSE(apply->isEnabled());
    until->setText("15/03/2027");
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(window->studyList(), before) << "nothing applied before Apply";

    dialog->findChild<QRadioButton*>("ReplanKeepPace")->click();
    // Applying ends row 1 after what was learned and appends a third entry that starts tomorrow.
    apply->click();
    ASSERT_EQ(window->studyList().ListCount(), 3);
    EXPECT_EQ(window->studyList().entry(1).tracking.stopAfter, DateToDayNumber(12, 3, 2026));
    EXPECT_EQ(window->studyList().entry(2).schedule.startDay, kToday + 1);
    EXPECT_EQ(std::get<KitzurEntry>(window->studyList().entry(2).values).seif, 7);
    window->history().stack().undo();
    // One undo takes back both the stop and the new entry.
    EXPECT_EQ(window->studyList(), before);
}

// Marks, re-plans and links change the plan as any edit does: the title marks it unsaved, closing
// asks about it, and undo takes it back to the saved plan.
TEST_F(TodayViewTest, MarksReplansAndLinksAreUnsavedChangesThatUndoTakesBack) {
    TempDir dir;
    showWindow();
    // The queued file name answers the save dialog, so the plan is saved in the temporary
    // directory and counts as unchanged.
    dialogs.files = {QString::fromStdString(dir.file("plan.lst").string())};
    control<QPushButton>("CmdSave")->click();
    ASSERT_FALSE(window->isWindowModified());
    // Each change starts from the saved plan, since the undo below returns to it before the next
    // change runs.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"mark",
         [&] {
             window->showToday();
             lines()->topLevelItem(0)->setCheckState(0, Qt::Checked);
             QTRY_VERIFY(learned(0).has_value());
         }},
        {"replan",
         [&] {
             // Row 1 is selected and re-planned with the dialog's defaults.
             control<NewListBox>("NLst")->SelectIt(1);
             control<QAction>("MnuReplan")->trigger();
             QDialog* dialog = nullptr;
             QTRY_VERIFY((dialog = window->findChild<QDialog*>("ReplanDialog")) != nullptr);
             dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
         }},
        {"link",
         [&] {
             // The link needs both clicks: Start After sets the date, and Add creates the linked
             // entry.
             control<NewListBox>("NLst")->SelectIt(0);
             control<QPushButton>("CmdStartAfter")->click();
             control<QPushButton>("CmdAdd")->click();
         }},
    };
    const StudyList saved = window->studyList();
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_NE(window->studyList(), saved) << name;
        EXPECT_TRUE(window->isWindowModified()) << name;
        // Cancel answers the unsaved-changes question, so close returns false and the queued
        // answer is used up.
        dialogs.answers = {AnswerCancel};
        EXPECT_FALSE(window->close()) << name << ": closing asks first";
        EXPECT_TRUE(dialogs.answers.empty()) << name;
        // One undo is enough for each change to return to the saved plan and clear the modified
        // mark.
        window->history().stack().undo();
        EXPECT_EQ(window->studyList(), saved) << name;
        EXPECT_FALSE(window->isWindowModified()) << name;
    }
    // After all three undos, row 0 has no identity, mark or link left.
    EXPECT_TRUE(window->studyList().entry(0).tracking.empty());
}

} // namespace
} // namespace darvona::test
