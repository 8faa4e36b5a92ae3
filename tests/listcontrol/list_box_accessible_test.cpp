/*
 * Checks how NewListBox presents itself to assistive technology through Qt's accessibility
 * interfaces: as a named table whose children are an optional row of caption cells followed by the
 * list's cells, row by row. The fixture builds a shown right-to-left list of four rows in three
 * columns with captions. The helpers query the table interface afresh on each use instead of
 * holding it. The tests cover child numbering and cell identity, hit testing in the mirrored
 * layout, selection through the table and its selectedRowChanged reports, cells that follow their
 * rows as rows are removed, and the list's actions offered on each cell.
 */
#include "listcontrol/NewListBox.h"

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace darvona {
namespace {

// A right-to-left list of four rows in three columns with captions, as assistive technology
// sees it.
class ListBoxAccessibleTest : public ::testing::Test {
  protected:
    ListBoxAccessibleTest() {
        // Columns are set before any row is added, because changing the column count empties the
        // list.
        list.setColumns(3);
        list.setRightToLeft(true);
        list.setColumnsWidth(QStringLiteral("1440;1440;1440"));
        list.resize(400, list.heightForRows(6));
        list.setAccessibleName(QStringLiteral("רשימת הלימוד"));
        list.setColumnHeaders(
            {QStringLiteral("ימים"), QStringLiteral("ספר"), QStringLiteral("כמות")});
        for (int r = 0; r < 4; ++r) {
            list.AddItem(QStringLiteral("row %1").arg(r));
            // setList counts columns from one, so column 2 is the middle column, which the table
            // reports at column index 1, as cell(2, 1) in the first test shows.
            list.setList(r, 2, QStringLiteral("ספר %1").arg(r));
        }
        list.show();
    }

    QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(&list); }
    QAccessibleInterface* cell(int row, int column) {
        return table()->tableInterface()->cellAt(row, column);
    }
    // Accessibility hit testing and cell rectangles use screen coordinates, so viewport points are
    // mapped to global ones.
    QPoint globalPoint(int x, int y) { return list.viewport()->mapToGlobal(QPoint(x, y)); }

    NewListBox list;
};

TEST_F(ListBoxAccessibleTest, ReadsAsANamedTableWithAHeaderRowAndOneRowPerListRow) {
    QAccessibleInterface* shown = table();
    ASSERT_NE(shown->tableInterface(), nullptr);
    EXPECT_EQ(shown->role(), QAccessible::Table);
    EXPECT_EQ(shown->text(QAccessible::Name), QStringLiteral("רשימת הלימוד"));
    EXPECT_EQ(shown->tableInterface()->rowCount(), 4);
    EXPECT_EQ(shown->tableInterface()->columnCount(), 3);
    // Three caption cells come first, then twelve list cells: 3 + 4 × 3 = 15, so child 1 is the
    // middle caption.
    EXPECT_EQ(shown->childCount(), 15) << "the header row and four rows of three";
    EXPECT_EQ(shown->child(1)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(shown->child(1)->text(QAccessible::Name), QStringLiteral("ספר"));
    EXPECT_EQ(shown->tableInterface()->columnDescription(2), QStringLiteral("כמות"));

    QAccessibleInterface* bookOfRow2 = cell(2, 1);
    EXPECT_EQ(bookOfRow2->role(), QAccessible::Cell);
    EXPECT_EQ(bookOfRow2->text(QAccessible::Name), QStringLiteral("ספר 2"));
    EXPECT_EQ(cell(2, 1), bookOfRow2) << "a cell keeps one identity";
    // A cell's child index is the caption count plus row × columns plus column: for row 2, column
    // 1 that is 3 + 6 + 1 = 10, and indexOfChild gives the same number back.
    EXPECT_EQ(shown->child(3 + 2 * 3 + 1), bookOfRow2);
    EXPECT_EQ(shown->indexOfChild(bookOfRow2), 3 + 2 * 3 + 1);
    EXPECT_EQ(bookOfRow2->parent(), shown);
    QAccessibleTableCellInterface* place = bookOfRow2->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 2);
    EXPECT_EQ(place->columnIndex(), 1);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells()[0], shown->child(1));
    EXPECT_EQ(cell(4, 0), nullptr);
    EXPECT_EQ(cell(0, 3), nullptr);

    // Without captions the children start at cell (0, 0), whose name is the first column's text,
    // and cells list no header cells.
    list.setColumnHeaders({});
    EXPECT_EQ(table()->childCount(), 12) << "a list without captions has no header row";
    EXPECT_EQ(table()->child(0)->text(QAccessible::Name), QStringLiteral("row 0"));
    EXPECT_TRUE(table()->child(0)->tableCellInterface()->columnHeaderCells().isEmpty());
}

// The first column sits at the right edge of a right-to-left list; the table finds its cells
// where they are painted.
TEST_F(ListBoxAccessibleTest, ThePointUnderACellFindsItInTheMirroredList) {
    // y = h + h / 2 is the middle of row 1 in viewport coordinates, and three pixels from the
    // right edge falls in column 0 because the list is mirrored.
    const int h = list.rowHeight();
    const QPoint rightEdgeOfRow1 = globalPoint(list.viewport()->width() - 3, h + h / 2);
    QAccessibleInterface* found = table()->childAt(rightEdgeOfRow1.x(), rightEdgeOfRow1.y());
    EXPECT_EQ(found, cell(1, 0));
    EXPECT_TRUE(found->rect().contains(rightEdgeOfRow1));
    const QPoint leftEdgeOfRow3 = globalPoint(3, 3 * h + h / 2);
    EXPECT_EQ(table()->childAt(leftEdgeOfRow3.x(), leftEdgeOfRow3.y()), cell(3, 2));
    // y = 5h starts the sixth row slot, below the four rows; the fixture's six-row height keeps
    // this point inside the viewport.
    const QPoint belowTheRows = globalPoint(3, 5 * h);
    EXPECT_EQ(table()->childAt(belowTheRows.x(), belowTheRows.y()), nullptr);
}

TEST_F(ListBoxAccessibleTest, SelectingARowChoosesItAsAClickDoes) {
    QAccessibleTableInterface* rows = table()->tableInterface();
    QSignalSpy click(&list, &NewListBox::Click);
    // Selecting through the table sets ListIndex and raises Click once.
    EXPECT_TRUE(rows->selectRow(2));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(click.size(), 1) << "the owner hears of it";
    EXPECT_EQ(rows->selectedRows(), QList<int>{2});
    EXPECT_EQ(rows->selectedCellCount(), 3);
    EXPECT_TRUE(cell(2, 0)->state().selected);
    EXPECT_FALSE(cell(1, 0)->state().selected);
    EXPECT_FALSE(rows->selectRow(4));
    EXPECT_FALSE(rows->unselectRow(2)) << "the list keeps its one selected row";
    EXPECT_EQ(list.ListIndex(), 2);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(rows->selectedRows(), QList<int>{3});
    EXPECT_EQ(table()->focusChild(), cell(3, 0));
}

// What tells a screen reader that the selection moved: every way the selected row changes,
// the list's own moves and a removal that shifts the rows under the selection.
TEST_F(ListBoxAccessibleTest, EveryMoveOfTheSelectionIsReported) {
    struct Case {
        int selected;
        std::function<void()> change;
        QList<int> reported; // previous, current; empty when nothing moved
    };
    // Traced: Down from row 1 reports 1 to 2; clearing reports 1 to -1; removing the selected last
    // row 3 reports -1 for the gone row and 2 for the new last row; removing row 0 under selection
    // 2 reports the old selected row at its shifted index 1 and the selection at 2; removing row 3
    // below selection 1 reports nothing.
    const Case cases[] = {
        {1, [&] { QTest::keyClick(&list, Qt::Key_Down); }, {1, 2}},
        {1, [&] { list.setListIndex(-1); }, {1, -1}},
        {3, [&] { list.RemoveItem(3); }, {-1, 2}},
        {2, [&] { list.RemoveItem(0); }, {1, 2}},
        {1, [&] { list.RemoveItem(3); }, {}},
    };
    for (const Case& c : cases) {
        // Earlier cases remove rows, so each case tops the list up to four rows first.
        while (list.ListCount() < 4)
            list.AddItem(QStringLiteral("again"));
        list.SelectIt(c.selected);
        QSignalSpy moved(&list, &NewListBox::selectedRowChanged);
        c.change();
        QList<int> reported;
        if (!moved.isEmpty())
            reported = {moved[0][0].toInt(), moved[0][1].toInt()};
        EXPECT_EQ(reported, c.reported) << "from row " << c.selected;
        EXPECT_LE(moved.size(), 1);
    }
}

// Cells that a client holds keep showing their own row while rows above them come and go, and
// cells of a removed row or an emptied list are gone.
TEST_F(ListBoxAccessibleTest, KeptCellsFollowTheirRows) {
    QAccessibleInterface* row2 = cell(2, 0);
    const QAccessible::Id row0 = QAccessible::uniqueId(cell(0, 0));
    list.RemoveItem(0);
    // Removing row 0 unregisters its cells, while the held cell moves up to row index 1 and still
    // reads its own row's text.
    EXPECT_EQ(QAccessible::accessibleInterface(row0), nullptr);
    EXPECT_EQ(row2->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(row2->text(QAccessible::Name), QStringLiteral("row 2"));
    EXPECT_EQ(cell(1, 0), row2);
    list.AddItem(QStringLiteral("new"));
    EXPECT_EQ(table()->tableInterface()->rowCount(), 4);
    EXPECT_EQ(cell(3, 0)->text(QAccessible::Name), QStringLiteral("new"));
    // Column 1 counted from one is the first column, the one the held cell shows, so the held cell
    // sees the new text.
    list.setList(1, 1, QStringLiteral("changed"));
    EXPECT_EQ(row2->text(QAccessible::Name), QStringLiteral("changed"));

    const QAccessible::Id kept = QAccessible::uniqueId(row2);
    list.Clear();
    EXPECT_EQ(QAccessible::accessibleInterface(kept), nullptr);
    EXPECT_EQ(table()->childCount(), 3) << "only the header row is left";
}

// The list's enabled actions are commands on every row: the cell chooses its row, then the
// action runs once the event loop is back, on that row.
TEST_F(ListBoxAccessibleTest, CellsOfferTheListsActionsOnTheirOwnRow) {
    QAction edit(QStringLiteral("ערוך"));
    QAction remove(QStringLiteral("מחק"));
    remove.setShortcut(QKeySequence(Qt::Key_Delete));
    remove.setToolTip(QStringLiteral("מחיקת הרשומה"));
    QAction unavailable(QStringLiteral("לא זמין"));
    unavailable.setEnabled(false);
    list.addActions({&edit, &remove, &unavailable});
    int removedRow = -1;
    QObject::connect(&remove, &QAction::triggered, [&] { removedRow = list.ListIndex(); });

    QAccessibleActionInterface* commands = cell(1, 2)->actionInterface();
    ASSERT_NE(commands, nullptr);
    // Enabled actions are named by their text in the order they were added, followed by the
    // standard set-focus action; the disabled one is left out.
    EXPECT_EQ(commands->actionNames(), (QStringList{QStringLiteral("ערוך"), QStringLiteral("מחק"),
                                                    QAccessibleActionInterface::setFocusAction()}));
    EXPECT_EQ(commands->localizedActionDescription(QStringLiteral("מחק")),
              QStringLiteral("מחיקת הרשומה"));
    EXPECT_EQ(commands->keyBindingsForAction(QStringLiteral("מחק")),
              QStringList{QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText)});
    EXPECT_EQ(table()->child(0)->actionInterface(), nullptr) << "a header has no commands";

    // doAction selects the cell's row at once but triggers the action later, so removedRow stays
    // -1 until qWaitFor spins the event loop.
    commands->doAction(QStringLiteral("מחק"));
    EXPECT_EQ(list.ListIndex(), 1) << "the row is chosen at once";
    EXPECT_EQ(removedRow, -1) << "the action waits for the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return removedRow != -1; }));
    EXPECT_EQ(removedRow, 1);

    cell(3, 0)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(list.ListIndex(), 3);
}

} // namespace
} // namespace darvona
