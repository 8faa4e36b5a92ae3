/*
 * Tests how the main window edits rows of its study list through its controls. Filling the book
 * panels and clicking CmdAdd appends a row. editEntry opens a row, which turns that button into an
 * update button that writes the panels back over the row, and editedRow reports the open row, or
 * -1 when none is open. The tests check that an entry opened and updated unchanged comes back
 * exactly, and that the open edit follows moves and deletions and ends on clear, Escape or its own
 * row's deletion. They also check that list keys and a double-click reach the same commands, and
 * that an entry without a book is refused with a message. The fixture's dialogs record every
 * message box and supply queued answers.
 */
#include "WindowFixture.h"

#include "listcontrol/NewListBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace darvona::test {
namespace {

class EntryEditingTest : public WindowTest {
  protected:
    // Types the start date and clicks CmdAdd; while a row is open for editing, the same click
    // updates that row instead of appending.
    void add(const QString& date) {
        control<QLineEdit>("TxtDate")->setText(date);
        control<QPushButton>("CmdAdd")->click();
    }
    // The list is given the focus first so the key reaches it and not whatever widget had it.
    void pressOnList(int key, Qt::KeyboardModifiers modifiers = {}) {
        control<NewListBox>("NLst")->setFocus();
        QTest::keyClick(control<NewListBox>("NLst"), static_cast<Qt::Key>(key), modifiers);
    }
};

// Every book's entry, with its schedule, comes back unchanged when it is opened for editing and
// updated without a change, whatever the panels showed before.
TEST_F(EntryEditingTest, UpdatingAnOpenedEntryKeepsItExactly) {
    // Each set-up leaves a different book panel and different options showing, so the list ends
    // with one entry per kind of schedule.
    const std::function<void()> setUps[] = {
        [&] {
            chooseBook(0);
            control<QRadioButton>("OptBavli(1)")->click();
            choose(control<QComboBox>("CmbBavliMas"), 5);
            control<QRadioButton>("OptBavliDaf(1)")->click();
            choose(control<QComboBox>("CmbBavliDaf"), 7);
        },
        [&] {
            chooseBook(0);
            control<QRadioButton>("OptBavli(2)")->click();
        },
        [&] {
            chooseBook(1);
            choose(control<QComboBox>("CmbMasechet"), 4);
            choose(control<QComboBox>("CmbPerek"), 2);
            choose(control<QComboBox>("CmbMishna"), 3);
            control<QRadioButton>("OptMishPerek(1)")->click();
        },
        [&] {
            chooseBook(1);
            choose(control<QComboBox>("CmbMasechet"), 25);
            choose(control<QComboBox>("CmbPerek"), 3);
            choose(control<QComboBox>("CmbMishna"), 2);
            control<QRadioButton>("OptMishna(2)")->click();
        },
        [&] {
            chooseBook(0);
            choose(control<QComboBox>("CmbBavliMas"), 22);
            choose(control<QComboBox>("CmbBavliDaf"), 9);
            control<QRadioButton>("OptBavli(3)")->click();
        },
        [&] {
            chooseBook(3);
            control<QRadioButton>("OptTora(3)")->click();
        },
        [&] {
            chooseBook(2);
            choose(control<QComboBox>("CmbSiman"), 8);
            // An unchecked box here stores a value other than the one a fresh panel shows.
            control<QCheckBox>("ChkNosim")->setChecked(false);
        },
        [&] {
            chooseBook(2);
            control<QRadioButton>("OptStartMB(2)")->click();
            choose(control<QComboBox>("CmbMBSefer"), 2);
            choose(control<QComboBox>("CmbMBAmud"), 3);
        },
        [&] {
            chooseBook(3);
            control<QRadioButton>("OptTora(2)")->click();
            choose(control<QComboBox>("CmbToraParasha"), 3);
        },
        [&] {
            chooseBook(3);
            choose(control<QComboBox>("CmbSeferTora"), 2);
            choose(control<QComboBox>("CmbPerekTora"), 5);
            control<QRadioButton>("OptPerekTora(1)")->click();
        },
        [&] {
            chooseBook(4);
            choose(control<QComboBox>("CmbSeferNavi"), 3);
            control<QRadioButton>("OptNavi(1)")->click();
        },
        [&] {
            chooseBook(5);
            choose(control<QComboBox>("CmbSeferKtuvim"), 2);
            choose(control<QComboBox>("CmbPerekKtuvim"), 4);
        },
        [&] {
            chooseBook(6);
            choose(control<QComboBox>("CmbKSHASiman"), 12);
            choose(control<QComboBox>("CmbKSHASeif"), 2);
        },
        [&] {
            chooseBook(7);
            control<QRadioButton>("OptChinuch(1)")->click();
            choose(control<QComboBox>("CmbChinuchParasha"), 4);
            control<QLineEdit>("TxtChinuchMitsvotPDay")->setText(QStringLiteral("3"));
        },
    };
    // The day number varies each entry: day 1 gives time 6:15, date 01/04/2027 and ChkNoStudy(1);
    // day 3 gives 8:15, 03/04/2027 and ChkNoStudy(0).
    int day = 1;
    for (const auto& setUp : setUps) {
        setUp();
        control<QLineEdit>("TxtTime")->setText(QStringLiteral("%1:15").arg(day + 5));
        window->dateTimeFrame().checkTimes();
        control<QCheckBox>(arrayName("ChkNoStudy", day % 3))->setChecked(true);
        const int before = window->studyList().ListCount();
        // day is post-incremented here, so the failure message below names the set-up by day - 1.
        add(QStringLiteral("%1/04/2027").arg(day++));
        EXPECT_EQ(window->studyList().ListCount(), before + 1) << "set-up " << day - 1;
    }
    // A last entry with Saturday as both a study and a review day, giving 14 set-ups plus this
    // one, 15 rows.
    control<QCheckBox>("ChkDays(6)")->click();
    control<QCheckBox>("ChkReviewDays(6)")->setChecked(true);
    add(QStringLiteral("20/04/2027"));
    // A copy, so the final comparison sees the list as it was before any row was opened.
    const StudyList added = window->studyList();
    ASSERT_EQ(added.ListCount(), static_cast<int>(std::size(setUps)) + 1);
    // No message box appeared, so every set-up was accepted as added.
    ASSERT_TRUE(dialogs.boxes.empty());

    for (int row = 0; row < added.ListCount(); ++row) {
        // Odd rows are opened with panel 0 showing and even rows with panel 5, so opening must
        // replace the panel and its values rather than keep them; row 0, for example, switches to
        // panel 5 first.
        chooseBook(row % 2 ? 0 : 5); // some other panel showing, with other values
        window->editEntry(row);
        // If the row could not be opened, the text of the last message box explains why.
        EXPECT_EQ(window->editedRow(), row)
            << (dialogs.boxes.empty() ? std::string() : dialogs.boxes.back().text.toStdString());
        EXPECT_EQ(control<QPushButton>("CmdAdd")->text(), QStringLiteral("ע&דכן"));
        // Clicking the update caption writes the row back, ends the edit and restores the add
        // caption, leaving that row selected.
        control<QPushButton>("CmdAdd")->click();
        EXPECT_EQ(window->editedRow(), -1);
        EXPECT_EQ(control<QPushButton>("CmdAdd")->text(), QStringLiteral("&הוסף"));
        EXPECT_EQ(control<NewListBox>("NLst")->ListIndex(), row);
    }
    // Whole-list equality shows no field of any entry changed through the open-and-update round.
    EXPECT_EQ(window->studyList(), added);
}

TEST_F(EntryEditingTest, UpdateReplacesOnlyTheEditedRow) {
    for (const char* date : {"01/01/2027", "02/01/2027", "03/01/2027"})
        add(QString::fromLatin1(date));
    // Adding selects the new row, which enables deleting it.
    EXPECT_EQ(control<NewListBox>("NLst")->ListIndex(), 2) << "the new row is selected";
    EXPECT_TRUE(control<QPushButton>("CmdDel")->isEnabled());

    window->editEntry(1);
    EXPECT_EQ(control<QLineEdit>("TxtDate")->text(), QStringLiteral("02/01/2027"));
    // With row 1 open, add replaces it: the count stays 3 and only row 1 takes 09/09/2027.
    add(QStringLiteral("09/09/2027"));
    ASSERT_EQ(window->studyList().ListCount(), 3);
    EXPECT_EQ(startDateOf(0), QStringLiteral("01/01/2027"));
    EXPECT_EQ(startDateOf(1), QStringLiteral("09/09/2027"));
    EXPECT_EQ(startDateOf(2), QStringLiteral("03/01/2027"));
    // Column 2 of the visible list shows the start date, so the display is refreshed as well as
    // the data.
    EXPECT_EQ(control<NewListBox>("NLst")->List(1, 2), QStringLiteral("09/09/2027"));

    // Giving up an edit leaves the row alone; the next click adds.
    showWindow();
    window->editEntry(0);
    control<QLineEdit>("TxtDate")->setText(QStringLiteral("05/05/2027"));
    // Escape abandons the edit, so the 05/05/2027 typed for row 0 is never written and the
    // following click appends a fourth row.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(window->editedRow(), -1);
    control<QPushButton>("CmdAdd")->click();
    EXPECT_EQ(window->studyList().ListCount(), 4);
    EXPECT_EQ(startDateOf(0), QStringLiteral("01/01/2027"));
}

// The edit follows its row when rows move or go; it ends when its row is deleted, the list is
// cleared or another plan is loaded.
TEST_F(EntryEditingTest, TheEditFollowsItsRow) {
    for (const char* date : {"01/01/2027", "02/01/2027", "03/01/2027"})
        add(QString::fromLatin1(date));
    window->editEntry(1);
    // Moving the open row 1 up carries the edit with it to row 0.
    window->moveEntry(-1);
    EXPECT_EQ(window->editedRow(), 0);
    EXPECT_EQ(startDateOf(0), QStringLiteral("02/01/2027"));
    control<NewListBox>("NLst")->SelectIt(2);
    // Moving row 2 up swaps rows 1 and 2, neither of which is the edited row 0.
    window->moveEntry(-1);
    EXPECT_EQ(window->editedRow(), 0) << "a move below the edited row does not touch it";
    control<NewListBox>("NLst")->SelectIt(0);
    // Deleting the edited row itself ends the edit.
    control<QPushButton>("CmdDel")->click();
    EXPECT_EQ(window->editedRow(), -1);

    window->editEntry(1);
    control<NewListBox>("NLst")->SelectIt(0);
    // Deleting a row above the open one shifts the edit from row 1 to row 0 and keeps it open.
    control<QPushButton>("CmdDel")->click();
    EXPECT_EQ(window->editedRow(), 0);
    EXPECT_EQ(control<QPushButton>("CmdAdd")->text(), QStringLiteral("ע&דכן"));
    // Switching the language retranslates the update caption while the edit continues.
    control<QRadioButton>("OptLanguage(1)")->click();
    EXPECT_EQ(control<QPushButton>("CmdAdd")->text(), QStringLiteral("&Update"));
    // Clearing asks whether to save the changed plan; answering No lets the clear go ahead, which
    // ends the edit.
    dialogs.answers = {AnswerNo}; // do not save the changed plan
    window->CmdClear_Click();
    EXPECT_EQ(window->editedRow(), -1);
    EXPECT_EQ(control<QPushButton>("CmdAdd")->text(), QStringLiteral("&Add"));
}

TEST_F(EntryEditingTest, KeysOnTheListEditDeleteAndMoveRows) {
    showWindow();
    for (const char* date : {"01/01/2027", "02/01/2027", "03/01/2027"})
        add(QString::fromLatin1(date));
    control<NewListBox>("NLst")->SelectIt(1);
    pressOnList(Qt::Key_Return);
    EXPECT_EQ(window->editedRow(), 1) << "Enter on the list opens the row, it does not add";
    EXPECT_EQ(window->studyList().ListCount(), 3);

    control<NewListBox>("NLst")->SelectIt(0);
    // Ctrl+Down moves the selected row 0 down to 1 and the selection follows; the edited row 1 is
    // swapped up to 0.
    pressOnList(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(startDateOf(1), QStringLiteral("01/01/2027"));
    EXPECT_EQ(control<NewListBox>("NLst")->ListIndex(), 1);
    EXPECT_EQ(window->editedRow(), 0) << "the edited row moved up";
    pressOnList(Qt::Key_Down, Qt::ControlModifier);
    // The row is already last, so this press changes nothing and leaves CmdDown disabled.
    pressOnList(Qt::Key_Down, Qt::ControlModifier); // already last
    EXPECT_EQ(startDateOf(2), QStringLiteral("01/01/2027"));
    EXPECT_FALSE(control<QPushButton>("CmdDown")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CmdUp")->isEnabled());
    control<QPushButton>("CmdUp")->click();
    EXPECT_EQ(startDateOf(1), QStringLiteral("01/01/2027"));

    // Delete removes the selected row, 01/01/2027 at index 1 after CmdUp, without asking.
    pressOnList(Qt::Key_Delete);
    ASSERT_EQ(window->studyList().ListCount(), 2);
    EXPECT_EQ(startDateOf(0), QStringLiteral("02/01/2027"));
    EXPECT_EQ(startDateOf(1), QStringLiteral("03/01/2027"));
    EXPECT_TRUE(dialogs.boxes.empty());

    const int h = control<NewListBox>("NLst")->rowHeight();
    // Double-clicks the vertical middle of the second row; with a row height of 20 that is y = 30.
    QTest::mouseDClick(control<NewListBox>("NLst")->viewport(), Qt::LeftButton, {},
                       QPoint(20, h + h / 2));
    EXPECT_EQ(window->editedRow(), 1);
    EXPECT_EQ(control<QLineEdit>("TxtDate")->text(), QStringLiteral("03/01/2027"));
}

TEST_F(EntryEditingTest, AnEntryWithoutABookCannotBeOpened) {
    // AddItem appends a blank entry directly, bypassing the panels, so it has no book;
    // UpdHebrewList shows it in the list.
    window->studyList().AddItem();
    window->UpdHebrewList();
    window->editEntry(0);
    EXPECT_EQ(window->editedRow(), -1);
    // The refusal comes as exactly one message box.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(QStringLiteral("אין ספר")));
}

} // namespace
} // namespace darvona::test
