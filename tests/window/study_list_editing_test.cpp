/*
 * Drives the main window's editing controls the way a user does: choosing books, clicking radio
 * buttons and check boxes, and pressing Add, Delete, Clear and Start After. It then checks the
 * study list and both list boxes. Entries are read back either as typed entries from studyList()
 * or, through WriteEntry, as numbered stored fields. Several tests show the window first so that
 * row heights are real, and then select a row by pressing the mouse at a half-row offset in the
 * viewport. Messages go through the fixture's dialogs object: boxes records what was shown and
 * answers queues the replies.
 */
#include "WindowFixture.h"

#include "format/EntryCodec.h"
#include "generation/Marking.h"
#include "listcontrol/NewListBox.h"
#include "plan/EntryIdentity.h"
#include "plan/PlanLinks.h"
#include "window/MainWindowCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace darvona::test {
namespace {

using StudyListEditingTest = WindowTest;

// The fields row `row` of the list is stored with.
StudyEntry Stored(const MainWindow& window, int row) {
    // Writing the typed entry back gives the numbered fields, so tests can check the stored
    // layout, for example field 15 for the weekday mask.
    return WriteEntry(window.studyList().entry(row));
}

// Fields 4 onwards of the entry the add button writes; "-" marks an empty field.
QStringList bookFields(const TypedEntry& typed) {
    const StudyEntry entry = WriteEntry(typed);
    QStringList fields;
    // Fields 4 to 14 inclusive give eleven values, matching the eleven items of each expected
    // list.
    for (int k = 4; k <= 14; ++k)
        fields << (entry.field(k).empty() ? QStringLiteral("-")
                                          : QString::fromStdString(entry.field(k)));
    return fields;
}

TEST_F(StudyListEditingTest, AddWritesTheShownPanelIntoAnEntry) {
    struct Case {
        std::function<void()> setUp;
        QStringList fields;
    };
    // Cases run in order on the same window without any reset. Each setUp starts from the panel
    // the previous one left, and each Add appends one more row.
    const Case cases[] = {
        {[&] { chooseBook(0); }, {"תלמוד בבלי", "1", "1", "1", "0", "1", "1", "-", "-", "-", "-"}},
        {[&] {
             chooseBook(0);
             control<QRadioButton>("OptBavli(1)")->click();
             // Tractate index 3 and daf index 4 come back as fields 5 and 6, "3" and "4".
             choose(control<QComboBox>("CmbBavliMas"), 3);
             control<QRadioButton>("OptBavliDaf(1)")->click();
             choose(control<QComboBox>("CmbBavliDaf"), 4);
         },
         {"תלמוד בבלי", "3", "4", "1", "3", "2", "0", "-", "-", "-", "-"}},
        {[&] {
             // The next case only clicks OptMishna(0) and keeps tractate 2 from this one. That is
             // why its field 5 is also "2" while field 6 becomes "1,1,2".
             chooseBook(1);
             choose(control<QComboBox>("CmbMasechet"), 2);
             choose(control<QComboBox>("CmbPerek"), 3);
             choose(control<QComboBox>("CmbMishna"), 4);
         },
         {"משניות", "2", "3,4,0", "5", "1", "2", "-", "-", "-", "-", "-"}},
        {[&] { control<QRadioButton>("OptMishna(0)")->click(); },
         {"משניות", "2", "1,1,2", "5", "1", "1", "-", "-", "-", "-", "-"}},
        {[&] {
             chooseBook(2);
             choose(control<QComboBox>("CmbSiman"), 8);
             control<QCheckBox>("ChkNosim")->setChecked(true);
         },
         {"משנה ברורה", "1", "8", "1", "1", "2", "1", "2", "5", "1", "1"}},
        {[&] {
             chooseBook(3);
             control<QRadioButton>("OptTora(2)")->click();
             choose(control<QComboBox>("CmbToraParasha"), 3);
             // The typed 12 appears twice in the stored entry, in fields 6 and 8.
             control<QLineEdit>("TxtTora")->setText("12");
         },
         {"תורה", "1", "12", "1", "12", "3", "3", "1", "-", "-", "-"}},
        {[&] {
             chooseBook(5);
             choose(control<QComboBox>("CmbSeferKtuvim"), 2);
             control<QRadioButton>("OptPerekKtuvim(1)")->click();
         },
         {"כתובים", "2", "1", "1", "5", "1", "-", "2", "-", "-", "-"}},
        {[&] {
             chooseBook(6);
             choose(control<QComboBox>("CmbKSHASiman"), 2);
             choose(control<QComboBox>("CmbKSHASeif"), 9);
         },
         {"קיצור שו\"ע", "2", "9", "5", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        c.setUp();
        control<QPushButton>("CmdAdd")->click();
        const StudyList& list = window->studyList();
        // The row just added is the last one, read at ListCount() - 1.
        ASSERT_GT(list.ListCount(), 0);
        EXPECT_EQ(bookFields(list.entry(list.ListCount() - 1)), c.fields);
    }
    // Row 0 carries the common fields: the date box's text, the default time and duration, and all
    // seven days, since no case touched them.
    const StudyEntry first = Stored(*window, 0);
    EXPECT_EQ(QString::fromStdString(first.field(1)), control<QLineEdit>("TxtDate")->text());
    EXPECT_EQ(first.field(2), "08:00");
    EXPECT_EQ(first.field(3), "00:30");
    EXPECT_EQ(first.field(15), "1234567");
    // Each Add produced one NLst row.
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), static_cast<int>(std::size(cases)));
}

TEST_F(StudyListEditingTest, WeekdayBoxesBecomeTheMask) {
    // ChkDays(5) and ChkDays(6) are the sixth and seventh days, so their digits in the mask become
    // 0, giving 1234500.
    control<QCheckBox>("ChkDays(5)")->click();
    control<QCheckBox>("ChkDays(6)")->click();
    control<QLineEdit>("TxtTime")->setText(QStringLiteral("06:15"));
    control<QPushButton>("CmdAdd")->click();
    EXPECT_EQ(Stored(*window, 0).field(15), "1234500");
    EXPECT_EQ(Stored(*window, 0).field(2), "06:15");
    // With no review or no-study box checked, the entry stores only 15 fields.
    EXPECT_EQ(Stored(*window, 0).storedFieldCount(), 15) << "nothing new chosen";

    // Friday becomes a review day; festivals and 9 Av are kept free.
    control<QCheckBox>("ChkReviewDays(5)")->click();
    control<QCheckBox>("ChkNoStudy(0)")->click();
    control<QCheckBox>("ChkNoStudy(2)")->click();
    control<QPushButton>("CmdAdd")->click();
    // No-study boxes 0 and 2 set the first and third digits of field 16, giving 101.
    EXPECT_EQ(Stored(*window, 1).field(16), "101");
    // Review day 5, no longer a study day after the clicks above, puts its day number 6 at the
    // sixth position of field 17.
    EXPECT_EQ(Stored(*window, 1).field(17), "0000060");
}

TEST_F(StudyListEditingTest, AnImpossibleStartDateAddsNothing) {
    // 31 February does not exist, so Add refuses before writing anything.
    control<QLineEdit>("TxtDate")->setText(QStringLiteral("31/02/2005"));
    control<QPushButton>("CmdAdd")->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith(QStringLiteral("תאריך ההתחלה שגוי.")));
    EXPECT_EQ(dialogs.boxes[0].style, 16);
    // Neither the study list nor NLst gains a row.
    EXPECT_EQ(window->studyList().ListCount(), 0);
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 0);
}

TEST_F(StudyListEditingTest, AddingTheSameStateTwiceGivesTwoEqualRows) {
    control<QPushButton>("CmdAdd")->click();
    // Add does not look for duplicates: two clicks with the same panel give two rows.
    control<QPushButton>("CmdAdd")->click();
    ASSERT_EQ(window->studyList().ListCount(), 2);
    EXPECT_EQ(window->studyList().entry(0), window->studyList().entry(1));
    // The ArLst rows behind the display are equal as well.
    EXPECT_EQ(control<NewListBox>("NLst")->ArLst()[0], control<NewListBox>("NLst")->ArLst()[1]);
}

TEST_F(StudyListEditingTest, DeleteRemovesTheSelectedRowFromBothLists) {
    // Adds three Bavli rows with tractates 1, 2 and 3.
    for (int tractate : {1, 2, 3}) {
        choose(control<QComboBox>("CmbBavliMas"), tractate);
        control<QPushButton>("CmdAdd")->click();
    }
    // Showing the window gives the list real row heights, which are needed to click a row by
    // position.
    window->show();
    const int h = control<NewListBox>("NLst")->rowHeight();
    // y = h + h/2 is the middle of row 1, the tractate 2 row.
    QTest::mousePress(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                      QPoint(20, h + h / 2));
    EXPECT_TRUE(control<QPushButton>("CmdDel")->isEnabled());
    control<QPushButton>("CmdDel")->click();
    ASSERT_EQ(window->studyList().ListCount(), 2);
    EXPECT_EQ(Stored(*window, 0).field(5), "1");
    // Rows after the deleted one move up, so tractate 3 is now row 1.
    EXPECT_EQ(Stored(*window, 1).field(5), "3");
    // NLst shows the tractate name, while NLstNum keeps the stored number.
    EXPECT_EQ(control<NewListBox>("NLst")->List(1, 6), QStringLiteral("עירובין"));
    EXPECT_EQ(control<NewListBox>("NLstNum")->List(1, 5), QStringLiteral("3"));
    control<QPushButton>("CmdDel")->click();
    EXPECT_TRUE(dialogs.boxes.empty()) << "the selection moved to the next row";
    // The third click also deletes, so a row was still selected after the second deletion left one
    // row.
    control<QPushButton>("CmdDel")->click();
    EXPECT_EQ(window->studyList().ListCount(), 0);
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 0);
    // With no rows left, the run, save, clear and delete commands all turn off.
    for (QWidget* command : std::initializer_list<QWidget*>{
             control<QPushButton>("CmdDo"), control<QPushButton>("CmdSave"),
             control<QPushButton>("CmdClear"), control<QPushButton>("CmdDel")})
        EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(control<QAction>("MnuDo")->isEnabled());
    EXPECT_FALSE(control<QAction>("MnuSave")->isEnabled());
}

// Nevi'im, a chapter a day from Sunday 5 January 2025, is 380 study days; then Ketuvim can
// start. A second entry that studies nothing (the Torah by aliyot) has no end to start after.
TEST_F(StudyListEditingTest, StartAfterTheSelectedEntryEnds) {
    // 5 January 2025 is study day 1. With all seven days studied, day 380 falls on 19 January
    // 2026, so the next start is 20/01/2026.
    control<QLineEdit>("TxtDate")->setText(QStringLiteral("05/01/2025"));
    chooseBook(4);
    control<QRadioButton>("OptPerekNavi(1)")->click();
    control<QLineEdit>("TxtNavi")->setText(QStringLiteral("1"));
    control<QPushButton>("CmdAdd")->click();
    // Row 1 is changed through the list, not the form, so UpdHebrewList must be called to show it.
    window->studyList().append(window->studyList().entry(0));
    TypedEntry aliyot = window->studyList().entry(0);
    aliyot.values = TorahEntry{.unit = TorahEntry::kAliyot}; // a unit without a calculator
    window->studyList().replace(1, aliyot);
    window->UpdHebrewList();
    window->show();
    EXPECT_TRUE(control<QPushButton>("CmdStartAfter")->isEnabled()) << "the added row is selected";
    const int h = control<NewListBox>("NLst")->rowHeight();
    // y = h/2 selects row 0, the Nevi'im entry.
    QTest::mousePress(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                      QPoint(20, h / 2));
    ASSERT_TRUE(control<QPushButton>("CmdStartAfter")->isEnabled());
    control<QPushButton>("CmdStartAfter")->click();
    EXPECT_EQ(control<QLineEdit>("TxtDate")->text(), QStringLiteral("20/01/2026"));
    EXPECT_TRUE(dialogs.boxes.empty());

    // Row 1 is the aliyot entry, which has no last day.
    QTest::mousePress(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                      QPoint(20, h + h / 2));
    control<QPushButton>("CmdStartAfter")->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text,
              QStringLiteral("הרשומה שנבחרה אינה קובעת ימי לימוד, ולכן אין לה יום סיום."));
    // The refused click leaves the date set by the first one.
    EXPECT_EQ(control<QLineEdit>("TxtDate")->text(), QStringLiteral("20/01/2026"));
}

// "התחל אחרי סיום הרשומה" links the entry added next to the selected one (the click alone
// changes nothing): it moves when the earlier entry changes, keeps its link and marks through
// editing, and deleting the earlier entry leaves it on the day it had.
TEST_F(StudyListEditingTest, StartAfterLinksTheNextEntry) {
    chooseBook(6); // Kitzur Shulchan Aruch, from its first seif, one a day
    control<QLineEdit>("TxtDate")->setText(QStringLiteral("1/1/2026"));
    control<QPushButton>("CmdAdd")->click();
    window->show();
    const int h = control<NewListBox>("NLst")->rowHeight();
    QTest::mousePress(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                      QPoint(20, h / 2));
    // planChanged is read before the click, so the check below shows that the click itself adds no
    // change.
    const bool changedBefore = window->commands().planChanged();
    control<QPushButton>("CmdStartAfter")->click();
    // The click alone sets a date in the form and changes nothing of the plan.
    EXPECT_FALSE(window->studyList().entry(0).tracking.identity);
    EXPECT_EQ(window->commands().planChanged(), changedBefore);
    // Only this Add creates the link: it gives row 0 an identity and records it as what row 1
    // follows.
    control<QPushButton>("CmdAdd")->click();
    ASSERT_EQ(window->studyList().ListCount(), 2);
    // list refers to the window's study list, so it sees every later change made through
    // window->studyList().
    const StudyList& list = window->studyList();
    ASSERT_TRUE(list.entry(0).tracking.identity);
    EXPECT_EQ(list.entry(1).tracking.follows, list.entry(0).tracking.identity);
    const std::int32_t start = SpanOf(list, 1).start;
    // SpanOf gives an entry's first and last study day. The follower starts the day after its
    // leader's last day: a last day of d gives a start of d + 1.
    EXPECT_EQ(start, *SpanOf(list, 0).last + 1);

    // Later by a week, the first entry takes the second with it.
    TypedEntry later = list.entry(0);
    // startDay counts days, so adding 7 makes it a week later. Replacing row 0 moves its follower
    // by the same 7 days.
    later.schedule.startDay += 7;
    window->studyList().replace(0, later);
    EXPECT_EQ(SpanOf(list, 1).start, start + 7);

    // Edited in the form, the second keeps its link and its mark.
    MarkLearned(window->studyList(), 1, start + 7);
    // editEntry loads row 1 into the form, and Add writes it back in place. The single row left
    // after one delete below shows that no row was appended.
    window->editEntry(1);
    control<QPushButton>("CmdAdd")->click();
    EXPECT_EQ(list.entry(1).tracking.follows, list.entry(0).tracking.identity);
    EXPECT_EQ(list.entry(1).tracking.learnedThrough, start + 7);

    QTest::mousePress(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                      QPoint(20, h / 2));
    // Deletes row 0, the leader.
    control<QPushButton>("CmdDel")->click();
    ASSERT_EQ(list.ListCount(), 1);
    // The follower loses its link but keeps start + 7, the day it had.
    EXPECT_FALSE(list.entry(0).tracking.follows);
    EXPECT_EQ(list.entry(0).schedule.startDay, start + 7);
}

// A duplicated row is an entry of its own: it does not share the identity it was copied with.
TEST_F(StudyListEditingTest, ADuplicateGetsAnIdentityOfItsOwn) {
    control<QPushButton>("CmdAdd")->click();
    // StoreIdentity gives row 0 an identity before it is copied.
    StoreIdentity(window->studyList(), 0);
    window->UpdHebrewList();
    window->show();
    QTest::mousePress(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                      QPoint(20, control<NewListBox>("NLst")->rowHeight() / 2));
    window->duplicateEntry();
    ASSERT_EQ(window->studyList().ListCount(), 2);
    EXPECT_TRUE(window->studyList().entry(1).tracking.identity);
    // The copy and its source differ in identity, so a link to the source does not attach to the
    // copy.
    EXPECT_NE(IdentityOf(window->studyList().entry(1)), IdentityOf(window->studyList().entry(0)));
}

TEST_F(StudyListEditingTest, DeleteWithoutASelectionIsRefused) {
    // Calls the slot directly on an empty list, with no row selected.
    window->CmdDel_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("יש לבחור את השורה למחיקה."));
}

TEST_F(StudyListEditingTest, ClearEmptiesEverything) {
    control<QPushButton>("CmdAdd")->click();
    control<QPushButton>("CmdAdd")->click();
    dialogs.answers = {AnswerNo}; // the plan was never saved: drop it
    control<QPushButton>("CmdClear")->click();
    EXPECT_EQ(window->studyList().ListCount(), 0);
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 0);
    EXPECT_EQ(control<NewListBox>("NLstNum")->ListCount(), 0);
    EXPECT_FALSE(control<QPushButton>("CmdClear")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("CmdDel")->isEnabled());
    // Of the commands checked here, only Open stays enabled.
    EXPECT_TRUE(control<QPushButton>("CmdOpen")->isEnabled());
}

TEST_F(StudyListEditingTest, ShiftRightClickOnAddShowsTheMishnaSummary) {
    chooseBook(1);
    // With no answer queued, the first box gets no reply that lets the summary go on, so it stops
    // after one box.
    QTest::mousePress(control<QPushButton>("CmdAdd"), Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(dialogs.boxes.size(), 1u) << "only Yes goes on";
    dialogs.boxes.clear();
    // Seven answers of 6, one for each box, carry the summary through all seven boxes.
    dialogs.answers = {6, 6, 6, 6, 6, 6, 6};
    QTest::mousePress(control<QPushButton>("CmdAdd"), Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(dialogs.boxes.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(dialogs.boxes[i].title, QStringLiteral("Darvona - סיכום ששה סדרי משנה"));
        EXPECT_TRUE(dialogs.boxes[i].rightToLeft);
        // The first six boxes ask whether to go on and use style 3. The last uses style 0 and asks
        // nothing.
        EXPECT_EQ(dialogs.boxes[i].style, i < 6 ? 3 : 0);
        EXPECT_EQ(dialogs.boxes[i].text.endsWith(QStringLiteral("\n\nהאם להמשיך?")), i < 6);
    }
    // Boxes 1 to 6 each start with the word for an order, six in all; box 0 comes before them.
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_TRUE(dialogs.boxes[i].text.startsWith(QStringLiteral("סדר"))) << i;
    // The summary only shows messages and adds nothing to the list.
    EXPECT_EQ(window->studyList().ListCount(), 0);
}

TEST_F(StudyListEditingTest, MishnaSummaryNeedsMishnayotAndShiftAlone) {
    // Book 3 is the Torah, as the add cases show, so Shift with a right click shows nothing.
    chooseBook(3);
    QTest::mousePress(control<QPushButton>("CmdAdd"), Qt::RightButton, Qt::ShiftModifier);
    chooseBook(1);
    // Control together with Shift is not Shift alone, so again no summary is shown.
    QTest::mousePress(control<QPushButton>("CmdAdd"), Qt::RightButton,
                      Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(dialogs.boxes.empty());
}

} // namespace
} // namespace darvona::test
