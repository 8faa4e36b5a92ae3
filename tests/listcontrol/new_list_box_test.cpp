/*
 * Exercises NewListBox as a widget: cell addressing with rows from zero and columns from one,
 * whole-table reads and writes, ListBoxError numbers and sources for misuse, the notifier for a
 * refused column count, selection after removal, scrolling, and key and mouse handling with the
 * signals they raise. Column widths in twips and right-to-left painting are checked as well. A
 * fixture helper fills a shown three-column list sized to a given number of visible rows, and
 * another turns a thrown ListBoxError into a value. Pixel checks read the viewport's grabbed image
 * at positions derived from rowHeight and cellSpans.
 */
#include "listcontrol/ListBoxError.h"
#include "listcontrol/NewListBox.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace darvona {
namespace {

// A list of `rows` rows in three columns, shown exactly `visible` rows high.
class ListBoxTest : public ::testing::Test {
  protected:
    // Columns are set before rows because changing the column count empties the list; column 3 is
    // the last of three, as columns count from one.
    void fill(int rows, int visible = 5) {
        list.setColumns(3);
        list.resize(300, list.heightForRows(visible));
        list.show();
        for (int r = 0; r < rows; ++r) {
            list.AddItem(QStringLiteral("row %1").arg(r));
            list.setList(r, 3, QStringLiteral("last %1").arg(r));
        }
    }

    // Returns the ListBoxError the action throws, and records a test failure if it throws none.
    template <class F> ListBoxError errorOf(F action) {
        try {
            action();
        } catch (const ListBoxError& error) {
            return error;
        }
        ADD_FAILURE() << "no ListBoxError";
        return ListBoxError(0, "", "");
    }

    NewListBox list;
};

TEST_F(ListBoxTest, FreshListIsEmptyWithOneColumnAndNoSelection) {
    EXPECT_EQ(list.Columns(), 1);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.List(0, 1), QString());
}

TEST_F(ListBoxTest, CellsAreAddressedByRowFromZeroAndColumnFromOne) {
    fill(2);
    // The second argument is a zero-based column, so "third" lands in column 3 of row 2 and column
    // 1 of that row stays empty; 3 would be past the last column and is refused in a later test.
    list.AddItem(QStringLiteral("third"), 2);
    EXPECT_EQ(list.List(0, 1), QStringLiteral("row 0"));
    EXPECT_EQ(list.List(1, 3), QStringLiteral("last 1"));
    EXPECT_EQ(list.List(2, 3), QStringLiteral("third"));
    EXPECT_EQ(list.List(2, 1), QString());
    EXPECT_EQ(list.List(5, 1), QString());
    EXPECT_EQ(list.List(0, 4), QString());
    list.setColumns(2);
    EXPECT_EQ(list.ListCount(), 0) << "changing the column count empties the list";
    EXPECT_EQ(list.Columns(), 2);
}

TEST_F(ListBoxTest, WholeTableReadsAndWritesAtOnce) {
    list.setArLst({{"a", "b"}, {"c", "d"}});
    EXPECT_EQ(list.Columns(), 2);
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(1, 2), QStringLiteral("d"));
    EXPECT_EQ(list.ArLst(), (QList<QStringList>{{"a", "b"}, {"c", "d"}}));
    list.setArLst({});
    EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(ListBoxTest, MisuseRaisesNumberSourceAndDescription) {
    fill(1);
    struct Case {
        std::function<void()> action;
        int number;
        std::string source;
        std::string description;
    };
    // Out-of-range cells and columns raise number 9, a bad argument or width count raises 999, and
    // the two kinds carry different source strings, so each field is compared exactly.
    const Case cases[] = {
        {[&] { list.RemoveItem(-1); }, 999, "VirUvurozov", "Invalid argument"},
        {[&] { list.setList(1, 1, "x"); }, 9, "Vir Uvurozov", "מחוץ לתחום"},
        {[&] { list.setList(0, 4, "x"); }, 9, "Vir Uvurozov", "מחוץ לתחום"},
        {[&] { list.setColumnsWidth("1;2;3;4;5"); }, 999, "VirUvurozov",
         "מספר עמודות שגוי\r\n;-הקש רוחב עמודות מופרדים ב"},
        {[&] { list.AddItem("x", 3); }, 9, "Vir Uvurozov", "Subscript out of range"},
    };
    for (const Case& c : cases) {
        const ListBoxError error = errorOf(c.action);
        EXPECT_EQ(error.number(), c.number);
        EXPECT_EQ(error.source(), c.source);
        EXPECT_EQ(error.description(), c.description);
    }
    EXPECT_EQ(list.ListCount(), 1) << "a refused change leaves the rows";
}

TEST_F(ListBoxTest, ZeroColumnsIsRefusedWithAMessage) {
    QString shown, title;
    list.setNotifier([&](const QString& text, const QString& caption) {
        shown = text;
        title = caption;
    });
    fill(2);
    // Zero columns is refused with a message and, unlike a valid count, keeps both the columns and
    // the rows.
    list.setColumns(0);
    EXPECT_EQ(shown, QStringLiteral("ערך לא חוקי"));
    EXPECT_EQ(title, QStringLiteral("Vir Uvurozov"));
    EXPECT_EQ(list.Columns(), 3);
    EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(ListBoxTest, RemovingTheSelectedLastRowSelectsTheNewLastRow) {
    fill(3);
    // Traced: with row 2 of three selected and removed, row 1 is selected; removing row 0 then
    // leaves index 0, which now holds "row 1"; removing the only row leaves no selection.
    list.SelectIt(2);
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex(), 1);
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(list.List(0, 1), QStringLiteral("row 1"));
    list.RemoveItem(0);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ListBoxTest, SelectingScrollsTheRowIntoView) {
    fill(20, 5);
    EXPECT_TRUE(list.ScrlHVis());
    // Twenty rows with five visible give a scroll maximum of 20 − 5 = 15.
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 15) << "the last row can be scrolled to";
    // Row 12, below the view, becomes the last visible row: 12 − 5 + 1 = 8. Row 3 lies within rows
    // 0 to 4, so the list returns to the top, while row 7, above a view starting at 8, becomes the
    // top line.
    list.SelectIt(12);
    EXPECT_EQ(list.topLine(), 8) << "a row below the view becomes the last visible row";
    list.SelectIt(3);
    EXPECT_EQ(list.topLine(), 0) << "a row of the first page shows the list from the top";
    list.SelectIt(12);
    list.SelectIt(7);
    EXPECT_EQ(list.topLine(), 7) << "a row above the view comes to the top";
    list.SelectIt(25);
    EXPECT_EQ(list.ListIndex(), 0) << "a row past the end selects the first";
    list.setListIndex(30);
    EXPECT_EQ(list.ListIndex(), 0) << "writing a row past the end changes nothing";
    list.Clear();
    EXPECT_FALSE(list.ScrlHVis());
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAsTheKeyTableSays) {
    fill(20, 5);
    struct Case {
        int from;
        Qt::Key key;
        int to;
        int code;
    };
    // Left moves like Down and Right like Up; page keys move by the five visible rows and stop at
    // the ends, so 3 with Page Up gives 0 and 16 with Page Down gives 19; X moves nothing.
    const Case cases[] = {
        {3, Qt::Key_Down, 4, 40},       {3, Qt::Key_Left, 4, 37},
        {19, Qt::Key_Down, 19, 40},     {3, Qt::Key_Up, 2, 38},
        {3, Qt::Key_Right, 2, 39},      {0, Qt::Key_Up, 0, 38},
        {10, Qt::Key_PageUp, 5, 33},    {3, Qt::Key_PageUp, 0, 33},
        {10, Qt::Key_PageDown, 15, 34}, {16, Qt::Key_PageDown, 19, 34},
        {19, Qt::Key_PageDown, 19, 34}, {10, Qt::Key_Home, 0, 36},
        {10, Qt::Key_End, 19, 35},      {10, Qt::Key_X, 10, 'X'},
    };
    for (const Case& c : cases) {
        list.SelectIt(c.from);
        QSignalSpy keyDown(&list, &NewListBox::KeyDown);
        QSignalSpy click(&list, &NewListBox::Click);
        QTest::keyClick(&list, c.key);
        EXPECT_EQ(list.ListIndex(), c.to) << "from " << c.from << " key " << c.code;
        // Every key, handled or not, raises one KeyDown with its code and one Click.
        ASSERT_EQ(keyDown.size(), 1);
        EXPECT_EQ(keyDown[0][0].toInt(), c.code);
        EXPECT_EQ(click.size(), 1);
    }
}

TEST_F(ListBoxTest, ArrowKeysScrollOneRowWhenLeavingTheView) {
    fill(20, 5);
    // Row 4 is the last of five visible rows, so Down to row 5 scrolls by one row; Up from row 1
    // while it is the top line scrolls back to 0.
    list.SelectIt(4);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.topLine(), 1);
    list.SelectIt(1);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.topLine(), 0);
}

TEST_F(ListBoxTest, MousePressSelectsTheRowUnderThePointer) {
    fill(3, 5);
    list.setRightToLeft(true);
    list.show();
    QSignalSpy down(&list, &NewListBox::MouseDown);
    QSignalSpy click(&list, &NewListBox::Click);
    const int h = list.rowHeight();
    // h + h / 2 is the middle of row 1; MouseDown carries button 1 and shift state 1 for the left
    // button held with Shift.
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, h + h / 2));
    EXPECT_EQ(list.ListIndex(), 1);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].toInt(), 1);
    EXPECT_EQ(down[0][1].toInt(), 1) << "Shift";
    EXPECT_EQ(click.size(), 1);
    // 4h + 2 is below the three rows: the selection stays, yet Click is still raised, unlike on an
    // empty list.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(10, 4 * h + 2));
    EXPECT_EQ(list.ListIndex(), 1) << "below the last row the selection stays";
    EXPECT_EQ(click.size(), 2);
}

TEST_F(ListBoxTest, MousePressOnAnEmptyListRaisesNothing) {
    list.resize(200, 100);
    list.show();
    QSignalSpy click(&list, &NewListBox::Click);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(click.size(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ListBoxTest, WidthsAreHonouredSharedWhenBlankAndTheLastReachesTheEdge) {
    fill(1);
    // Widths are in twips, and 1440 twips are one inch, so the first column is logicalDpiX pixels
    // plus 30 twips of padding, 96 + 2 at 96 dpi. A blank width shares the viewport as width / 3,
    // the last column stretches to the edge whatever its width says, and a leading & is dropped
    // when the widths are read back.
    list.setColumnsWidth(QStringLiteral("&1440; ;-5"));
    EXPECT_EQ(list.ColumnsWidth(), QStringLiteral("1440; ;-5"));
    const int width = list.viewport()->width();
    const int padding = qRound(30.0 * list.logicalDpiX() / 1440);
    const auto spans = list.cellSpans();
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].first, 0);
    EXPECT_EQ(spans[0].second, list.logicalDpiX() + padding) << "1440 twips are one inch";
    EXPECT_EQ(spans[1].second, width / 3 + padding);
    EXPECT_EQ(spans[2].first + spans[2].second, width);
}

// Column 1 is painted at the right edge of a right-to-left list, in the selection colour.
TEST_F(ListBoxTest, RightToLeftListPaintsTheSelectedRowFromTheRightEdge) {
    fill(3, 5);
    list.setRightToLeft(true);
    list.setGrid(true);
    list.setColumnsWidth(QStringLiteral("1440;1440;1440"));
    list.SelectIt(1);
    const QImage image = list.viewport()->grab().toImage();
    const int h = list.rowHeight();
    const int firstCellLeft = list.viewport()->width() - list.cellSpans()[0].second;
    // Three pixels from the right edge of row 1 is column 1, painted in the selection colour,
    // while unselected row 2 stays white.
    EXPECT_EQ(image.pixelColor(list.viewport()->width() - 3, h + 1), QColor(10, 36, 106));
    EXPECT_EQ(image.pixelColor(firstCellLeft, 2), QColor(150, 150, 150))
        << "the first cell's edge line";
    EXPECT_EQ(image.pixelColor(5, h - 1), QColor(150, 150, 150)) << "the grid line";
    EXPECT_EQ(image.pixelColor(5, 2 * h + 2), QColor(Qt::white));
}

// In a right-to-left list a short text hugs the right edge of its cell, and a text too long for
// its cell stays inside it instead of running over the next column.
TEST_F(ListBoxTest, RightToLeftTextIsRightAlignedAndKeptInsideItsCell) {
    list.setColumns(2);
    list.resize(300, list.heightForRows(3));
    list.show();
    list.setRightToLeft(true);
    list.setColumnsWidth(QStringLiteral("1440;1440"));
    list.AddItem(QStringLiteral("א"));
    list.AddItem(QString(200, QChar(0x05D1)));
    const QImage image = list.viewport()->grab().toImage();
    const int h = list.rowHeight();
    // Counts the dark pixels of a row between two x positions, leaving out the row's top and
    // bottom pixel lines.
    auto ink = [&](int row, int from, int to) {
        int dark = 0;
        for (int x = from; x < to; ++x)
            for (int y = row * h + 1; y < (row + 1) * h - 1; ++y)
                if (image.pixelColor(x, y).lightness() < 128)
                    ++dark;
        return dark;
    };
    const int width = list.viewport()->width();
    const int firstLeft = width - list.cellSpans()[0].second;
    const int firstMiddle = firstLeft + list.cellSpans()[0].second / 2;
    EXPECT_GT(ink(0, firstMiddle, width - 1), 0) << "the letter sits in the right half";
    EXPECT_EQ(ink(0, firstLeft + 2, firstMiddle), 0) << "and nothing in the left half";
    EXPECT_GT(ink(1, firstLeft + 2, width - 1), 0);
    // The second column is empty, so any ink left of the first cell could only come from text
    // running out of it.
    EXPECT_EQ(ink(1, 0, firstLeft - 1), 0) << "the long text stays in its own cell";
}

} // namespace
} // namespace darvona
