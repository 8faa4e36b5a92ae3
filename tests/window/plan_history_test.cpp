#include "TempDir.h"
#include "WindowFixture.h"
#include "listcontrol/NewListBox.h"
#include "window/MainWindowCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace darvona::test {
namespace {

// What a step changes: the rows' start dates in order, the selected row and one output option.
struct Shown {
    QStringList dates;
    int selected;
    bool hebrewDate;
    friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.dates.join(' ').toStdString() << " selected " << shown.selected
         << (shown.hebrewDate ? " with" : " without") << " the Hebrew date";
}

class PlanHistoryTest : public WindowTest {
  protected:
    void add(const char* date) {
        control<QLineEdit>("TxtDate")->setText(QString::fromLatin1(date));
        control<QPushButton>("CmdAdd")->click();
    }
    NewListBox* list() const { return control<NewListBox>("NLst"); }
    Shown shown() const {
        QStringList dates;
        for (int row = 0; row < list()->ListCount(); ++row)
            dates << list()->List(row, 2);
        return {dates, list()->ListIndex(), control<QCheckBox>("ChkHDate")->isChecked()};
    }
    // The keys go to the list, as a user's would after working on it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        list()->setFocus();
        QTest::keyClick(list(), key, modifiers);
    }
    void selectRow(int row) {
        press(Qt::Key_PageUp, Qt::NoModifier);
        for (int i = 0; i < row; ++i)
            press(Qt::Key_Down, Qt::NoModifier);
    }
};

// Every kind of change is one step back with Ctrl+Z and forward again with Ctrl+Y. A step back
// shows the plan as it was when the change began, the row the user had selected included.
TEST_F(PlanHistoryTest, EveryPlanChangeIsUndoneAndRedoneInTurn) {
    showWindow();
    struct Change {
        int select; // the row the user selects first, -1 for none
        std::function<void()> make;
    };
    const Change changes[] = {
        {-1, [&] { add("01/01/2027"); }},
        {-1, [&] { add("02/01/2027"); }},
        {-1, [&] { add("03/01/2027"); }},
        {0,
         [&] {
             press(Qt::Key_Return, Qt::NoModifier); // opened for editing
             add("04/01/2027");                     // and updated
         }},
        {0, [&] { press(Qt::Key_Down); }},
        {1, [&] { press(Qt::Key_D); }},
        {-1, [&] { control<QCheckBox>("ChkHDate")->click(); }},
        {3, [&] { control<QPushButton>("CmdDel")->click(); }},
        {-1,
         [&] {
             dialogs.answers = {AnswerNo}; // do not save first
             control<QPushButton>("CmdClear")->click();
         }},
    };
    std::vector<Shown> before, after;
    for (const Change& change : changes) {
        if (change.select >= 0)
            selectRow(change.select);
        before.push_back(shown());
        change.make();
        after.push_back(shown());
    }
    ASSERT_EQ(after[5].dates, (QStringList{"02/01/2027", "04/01/2027", "04/01/2027", "03/01/2027"}))
        << "moved down, then duplicated";
    ASSERT_TRUE(after.back().dates.isEmpty());

    for (std::size_t step = std::size(changes); step-- > 0;) {
        press(Qt::Key_Z);
        EXPECT_EQ(shown(), before[step]) << "undoing change " << step;
    }
    EXPECT_FALSE(window->findChild<QAction*>("MnuUndo")->isEnabled());
    for (std::size_t step = 0; step < std::size(changes); ++step) {
        press(Qt::Key_Y);
        EXPECT_EQ(shown(), after[step]) << "redoing change " << step;
    }
    EXPECT_FALSE(window->findChild<QAction*>("MnuRedo")->isEnabled());
}

TEST_F(PlanHistoryTest, UndoingEndsAnEditAndANewChangeDropsTheRedo) {
    add("01/01/2027");
    add("02/01/2027");
    window->editEntry(0);
    window->findChild<QAction*>("MnuUndo")->trigger();
    EXPECT_EQ(window->editedRow(), -1);
    EXPECT_EQ(shown().dates, QStringList{"01/01/2027"});
    add("05/01/2027");
    EXPECT_FALSE(window->findChild<QAction*>("MnuRedo")->isEnabled());
}

// A loaded plan starts its own history: the plan before it is not a step back.
TEST_F(PlanHistoryTest, ALoadedPlanStartsItsOwnHistory) {
    add("01/01/2027");
    dialogs.answers = {AnswerNo};
    window->commands().openDefinitions(DARVONA_SOURCE_DIR "/examples/tanach-by-chapters.lst");
    EXPECT_FALSE(window->findChild<QAction*>("MnuUndo")->isEnabled());
}

TEST_F(PlanHistoryTest, DuplicateAddsACopyUnderTheSelectedRow) {
    add("01/01/2027");
    add("02/01/2027");
    selectRow(0);
    window->findChild<QAction*>("MnuDuplicate")->trigger();
    EXPECT_EQ(shown().dates, (QStringList{"01/01/2027", "01/01/2027", "02/01/2027"}));
    EXPECT_EQ(list()->ListIndex(), 1);
    EXPECT_EQ(window->studyList().entry(1), window->studyList().entry(0));
}

// The title names the plan's file and marks changes not saved, which undoing back to the saved
// plan takes away; Save then writes without asking, Save as asks.
TEST_F(PlanHistoryTest, TitleNamesThePlanAndMarksUnsavedChanges) {
    TempDir dir;
    showWindow();
    EXPECT_EQ(window->windowTitle(), "Darvona[*]");
    EXPECT_FALSE(window->isWindowModified());
    add("01/01/2027");
    EXPECT_TRUE(window->isWindowModified());

    dialogs.files = {QString::fromStdString(dir.file("week").string())};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), "week.lst[*] - Darvona");
    EXPECT_FALSE(window->isWindowModified());
    add("02/01/2027");
    EXPECT_TRUE(window->isWindowModified());
    press(Qt::Key_Z);
    EXPECT_FALSE(window->isWindowModified()) << "back to the saved plan";

    add("03/01/2027");
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.folders.size(), 1) << "Save writes the plan's own file";
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_NE(readFile(dir.file("week.lst")).find("03/01/2027"), std::string::npos);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.folders.size(), 2) << "Save as asks";
}

} // namespace
} // namespace darvona::test
