/*
 * Checks how UpdHebrewList turns the study list into two list boxes: NLst with readable Hebrew
 * cells, and NLstNum with the stored field values. Entries are built from raw numbered fields,
 * passed through ReadEntry and appended to the window's study list. UpdHebrewList must then be
 * called before any cell is read. The tests cover books of each kind in columns 5 to 9, weekday
 * masks turned into day letters, and a row with an empty book. They also check which commands are
 * enabled when the list is empty and when it has rows.
 */
#include "WindowFixture.h"

#include "format/EntryCodec.h"
#include "listcontrol/NewListBox.h"

#include <QAction>
#include <QPushButton>

#include <initializer_list>
#include <utility>

namespace darvona::test {
namespace {

using StudyListDisplayTest = WindowTest;

// An entry of the example table: common fields as the examples give them, plus book fields.
TypedEntry entry(std::initializer_list<std::pair<int, const char*>> fields,
                 const char* weekdays = "1234567") {
    // Fields 1, 2, 3 and 15 are the date, start time, duration and weekday mask. They are the same
    // for every case, which is why columns 1 to 4 of each row are checked against one list.
    StudyEntry e;
    e.setField(1, "2/3/2005");
    e.setField(2, "8:00");
    e.setField(3, "00:30");
    e.setField(15, weekdays);
    // Book fields are set after the common ones, so a case that names field 1, 2, 3 or 15 would
    // override them.
    for (const auto& [k, text] : fields)
        e.setField(k, text);
    return ReadEntry(e, 0);
}

// Collects the cells of row r from column `from` to column `to`, both included; 5 to 9 gives five
// cells.
QStringList row(const NewListBox& list, int r, int from, int to) {
    QStringList cells;
    for (int col = from; col <= to; ++col)
        cells << list.List(r, col);
    return cells;
}

TEST_F(StudyListDisplayTest, RendersEveryBookInHebrew) {
    struct Case {
        TypedEntry entry;
        QStringList columns5to9;
    };
    const Case cases[] = {
        {entry({{4, "תלמוד בבלי"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "0"}, {9, "1"}, {10, "1"}}),
         {"תלמוד בבלי", "ברכות", "דף ב'", "1", "דפים"}},
        {entry({{4, "תלמוד בבלי"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "0"}, {9, "3"}, {10, "1"}}),
         {"תלמוד בבלי", "דף היומי", "ברכות ב'", "1", "דפים"}},
        // Any unit but 0 is folios, as generation reads it.
        {entry({{4, "תלמוד בבלי"}, {5, "1"}, {6, "3"}, {7, "2"}, {8, "0"}, {9, "1"}, {10, "2"}}),
         {"תלמוד בבלי", "ברכות", "דף ד'", "2", "דפים"}},
        {entry({{4, "תלמוד בבלי"}, {5, "1"}, {6, "3"}, {7, "2"}, {8, "0"}, {9, "1"}, {10, "0"}}),
         {"תלמוד בבלי", "ברכות", "דף ג' ע\"א", "2", "עמודים"}},
        {entry({{4, "תלמוד בבלי"}, {5, "1"}, {6, "3"}, {7, "2"}, {8, "1"}, {9, "2"}, {10, "0"}}),
         {"תלמוד בבלי", "ברכות", "דף ג' ע\"א - מוגבל למסכת", "2", "עמודים"}},
        {entry({{4, "משניות"}, {5, "1"}, {6, "2,3,0"}, {7, "5"}, {8, "1"}, {9, "2"}}),
         {"משניות", "ברכות", "ב',ג'", "5", "משניות"}},
        {entry({{4, "משניות"}, {5, "1"}, {6, "2,3,1"}, {7, "5"}, {8, "1"}, {9, "1"}}),
         {"משניות", "ברכות", "מסכת שלמה", "5", "משניות"}},
        {entry({{4, "משניות"}, {5, "1"}, {6, "4,1,0"}, {7, "2"}, {8, "2"}, {9, "2"}}),
         {"משניות", "ברכות", "ד'", "2", "פרקים"}},
        // Limited to the order: the order that holds the start tractate ends it.
        {entry({{4, "משניות"}, {5, "25"}, {6, "2,3,0"}, {7, "2"}, {8, "1"}, {9, "3"}}),
         {"משניות", "כתובות", "ב',ג' - מוגבל לסדר נשים", "2", "משניות"}},
        {entry({{4, "תלמוד בבלי"}, {5, "22"}, {6, "9"}, {7, "1"}, {8, "0"}, {9, "4"}, {10, "1"}}),
         {"תלמוד בבלי", "בבא מציעא", "דף י' - מוגבל לסדר נזיקין", "1", "דפים"}},
        // The week's portion: the calendar gives the verses.
        {entry(
             {{4, "תורה"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "5"}, {9, "4"}, {10, "1"}, {11, "1"}}),
         {"תורה", "פרשת השבוע", "", "", "פסוקים"}},
        {entry({{4, "משנה ברורה"},
                {5, "1"},
                {6, "1"},
                {7, "1"},
                {8, "1"},
                {9, "1"},
                {10, "1"},
                {11, "2"},
                {12, "5"},
                {13, "0"},
                {14, "1"}}),
         {"משנה ברורה", "לפי סימנים", "סימן א' סעיף א'", "5", "סעיפים"}},
        {entry({{4, "משנה ברורה"},
                {5, "1"},
                {6, "1"},
                {7, "1"},
                {8, "1"},
                {9, "1"},
                {10, "1"},
                {11, "3"},
                {12, "5"},
                {13, "0"},
                {14, "1"}}),
         {"משנה ברורה", "לפי עמודים", "חלק א' דף ד ע\"א", "1", "עמודים"}},
        {entry({{4, "משנה ברורה"}, {5, "4"}, {8, "1"}, {10, "1"}, {11, "3"}}),
         {"משנה ברורה", "לפי עמודים", "חלק ד' דף קצו ע\"א", "1", "עמודים"}},
        {entry({{4, "משנה ברורה"}, {6, "1"}, {7, "1"}, {9, "2"}, {11, "1"}, {12, "4"}}),
         {"משנה ברורה", "לפי נושא", "הלכות ציצית", "4", "סעיפים"}},
        {entry(
             {{4, "תורה"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "5"}, {9, "2"}, {10, "1"}, {11, "1"}}),
         {"תורה", "בראשית", "פרק א' פסוק א' - הגבלה לספר", "5", "פסוקים"}},
        {entry(
             {{4, "תורה"}, {5, "1"}, {6, "6"}, {7, "9"}, {8, "5"}, {9, "3"}, {10, "2"}, {11, "1"}}),
         {"תורה", "בראשית", "פרשת נח", "5", "פסוקים"}},
        {entry({{4, "נביאים"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "5"}, {9, "1"}, {11, "1"}}),
         {"נביאים", "יהושע", "פרק א' פסוק א'", "5", "פסוקים"}},
        {entry({{4, "כתובים"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "5"}, {9, "1"}, {11, "2"}}),
         {"כתובים", "תהילים", "פרק א'", "5", "פרקים"}},
        {entry({{4, "קיצור שו\"ע"}, {5, "1"}, {6, "1"}, {7, "5"}}),
         {"קיצור שו\"ע", "א'", "סימן א' סעיף א'", "5", "סעיפים"}},
        {entry({{4, "ספר החינוך"}, {5, "1"}, {6, "1"}, {7, "2"}, {8, "0"}}),
         {"ספר החינוך", "פר' בראשית", "פרשת בראשית מצוה א'", "2", "מצוות"}},
    };
    // Rows are appended in case order, so row r of NLst must match cases[r].
    for (const Case& c : cases)
        window->studyList().append(c.entry);
    // Appending alone does not refresh the boxes; UpdHebrewList rebuilds them from the study list.
    window->UpdHebrewList();
    ASSERT_EQ(control<NewListBox>("NLst")->ListCount(), static_cast<int>(std::size(cases)));
    for (int r = 0; r < control<NewListBox>("NLst")->ListCount(); ++r) {
        // Columns 1 to 4 come from the common fields: mask 1234567 becomes all seven day letters,
        // 2/3/2005 is padded to 02/03/2005, and 8:00 is padded to 08:00.
        EXPECT_EQ(row(*control<NewListBox>("NLst"), r, 1, 4),
                  (QStringList{"א,ב,ג,ד,ה,ו,ז", "02/03/2005", "08:00", "00:30"}));
        EXPECT_EQ(row(*control<NewListBox>("NLst"), r, 5, 9), cases[r].columns5to9) << "row " << r;
    }
    // After the rebuild, the last row is the selected one.
    EXPECT_EQ(control<NewListBox>("NLst")->ListIndex(),
              control<NewListBox>("NLst")->ListCount() - 1);
    // NLstNum keeps one row for each NLst row, holding stored values rather than display text.
    EXPECT_EQ(control<NewListBox>("NLstNum")->ListCount(),
              control<NewListBox>("NLst")->ListCount());
    // Row 5 is the Mishnayot case whose field 6 is "2,3,0". NLst shows it as the Hebrew numerals
    // ב',ג', while NLstNum column 6 keeps the raw value.
    EXPECT_EQ(control<NewListBox>("NLstNum")->List(5, 6), QStringLiteral("2,3,0"));
}

TEST_F(StudyListDisplayTest, WeekdayMasksBecomeLetters) {
    const std::pair<const char*, const char*> masks[] = {
        {"1234500", "א,ב,ג,ד,ה"}, {"0000007", "ז"}, {"1030507", "א,ג,ה,ז"}};
    // Each mask digit that is not 0 yields the letter of its day: 1030507 keeps days 1, 3, 5 and 7
    // and gives א,ג,ה,ז.
    for (const auto& [mask, letters] : masks)
        window->studyList().append(entry({{4, "קיצור שו\"ע"}, {5, "1"}, {6, "1"}, {7, "5"}}, mask));
    window->UpdHebrewList();
    // Rows follow the order of masks, so row r is checked against masks[r].
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(control<NewListBox>("NLst")->List(r, 1), QString::fromUtf8(masks[r].second));
}

// A row without a book studies nothing and has nothing to show.
TEST_F(StudyListDisplayTest, ARowThatStudiesNothingIsEmpty) {
    window->studyList().append(entry({{4, ""}, {5, "1"}}));
    window->UpdHebrewList();
    // Nine empty cells. Even the weekday, date, time and duration columns, which are filled for
    // the other rows, stay blank when field 4 is empty.
    EXPECT_EQ(row(*control<NewListBox>("NLst"), 0, 1, 9), QStringList(9, QString()));
}

TEST_F(StudyListDisplayTest, CommandsFollowWhetherTheListHasRows) {
    // With nothing appended, the rebuild leaves the list empty and the run and save commands off.
    window->UpdHebrewList();
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 0);
    EXPECT_FALSE(control<QPushButton>("CmdDo")->isEnabled());
    EXPECT_FALSE(control<QAction>("MnuSave")->isEnabled());
    // entry({}) sets only the common fields, yet one row is enough to enable the commands.
    window->studyList().append(entry({}));
    window->UpdHebrewList();
    for (QWidget* command : std::initializer_list<QWidget*>{control<QPushButton>("CmdDo"),
                                                            control<QPushButton>("CmdSave"),
                                                            control<QPushButton>("CmdClear")})
        EXPECT_TRUE(command->isEnabled());
    EXPECT_TRUE(control<QAction>("MnuDo")->isEnabled());
    EXPECT_TRUE(control<QAction>("MnuSave")->isEnabled());
    // The width string is checked as a whole; it holds eleven widths separated by semicolons.
    EXPECT_EQ(control<NewListBox>("NLst")->ColumnsWidth(),
              QStringLiteral("1050;1100;800;800;1000;1100;1800;700;650;1100;1650"));
}

} // namespace
} // namespace darvona::test
