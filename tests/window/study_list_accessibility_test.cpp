/*
 * Works the study list as an assistive client would, through the accessible interface queried for
 * the list control: its table, header children, cells and row actions. Entries are added by typing
 * a date and pressing Add. A row action is run by name, and the test then waits for its effect,
 * instead of treating the action as done when doAction returns.
 */
#include "WindowFixture.h"

#include "listcontrol/NewListBox.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace darvona::test {
namespace {

// The study list as a screen reader reads and works it, through the list's accessible table.
class StudyListAccessibilityTest : public WindowTest {
  protected:
    void add(const QString& date) {
        control<QLineEdit>("TxtDate")->setText(date);
        control<QPushButton>("CmdAdd")->click();
    }
    QAccessibleInterface* table() {
        return QAccessible::queryAccessibleInterface(control<NewListBox>("NLst"));
    }
    QAccessibleInterface* cell(int row, int column) {
        return table()->tableInterface()->cellAt(row, column);
    }
    // Runs a row command as a client does and waits for it to be carried out.
    void command(int row, const QString& name) {
        // Both values are taken before the action, so a deletion, an edit or a move each ends the
        // wait. If none comes, qWaitFor returns false and the expectation fails.
        const int rows = control<NewListBox>("NLst")->ListCount();
        const QString before = startDateOf(row);
        cell(row, 0)->actionInterface()->doAction(name);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return control<NewListBox>("NLst")->ListCount() != rows || window->editedRow() >= 0 ||
                   startDateOf(row) != before;
        }));
    }
};

TEST_F(StudyListAccessibilityTest, TheListIsANamedTableWithTheHeadersShownInEitherLanguage) {
    add(QStringLiteral("01/01/2027"));
    for (bool english : {false, true}) {
        // Switching language renames the table and its header children to the labels' current
        // text, while cell contents stay Hebrew.
        control<QRadioButton>(arrayName("OptLanguage", english ? 1 : 0))->click();
        EXPECT_EQ(table()->text(QAccessible::Name),
                  english ? QStringLiteral("Study list") : QStringLiteral("רשימת הלימוד"));
        const QStringList headers = {"LblLstDays", "LblLstDate",    "LblLstTime",    "LblLstDuring",
                                     "LblLstBook", "LblLstStartBy", "LblLstDetails", "LblLstKamut",
                                     "LblLstOf",   "LblLstEnds",    "LblLstStatus"};
        ASSERT_EQ(table()->tableInterface()->columnCount(), headers.size());
        for (int column = 0; column < headers.size(); ++column)
            EXPECT_EQ(table()->child(column)->text(QAccessible::Name),
                      control<QLabel>(headers[column])->text());
        EXPECT_EQ(cell(0, 4)->text(QAccessible::Name), QStringLiteral("תלמוד בבלי"))
            << "rows stay Hebrew";
        const QStringList commands = english
                                         ? QStringList{"Edit", "Delete", "Move up", "Move down"}
                                         : QStringList{"ערוך", "מחק", "העבר למעלה", "העבר למטה"};
        // Only the first four action names are compared, so further actions after them do not
        // break the test.
        EXPECT_EQ(cell(0, 0)->actionInterface()->actionNames().mid(0, 4), commands);
    }
    // The loop ends in English, so the date header now reads Date.
    EXPECT_EQ(table()->child(1)->text(QAccessible::Name), QStringLiteral("Date"));
}

TEST_F(StudyListAccessibilityTest, RowCommandsAndSelectionActOnTheWindowsPlan) {
    for (const char* date : {"01/01/2027", "02/01/2027", "03/01/2027"})
        add(QString::fromLatin1(date));
    // Selecting through the table reaches the window: Delete enables, and Up stays off for the
    // first row.
    ASSERT_TRUE(table()->tableInterface()->selectRow(0));
    EXPECT_TRUE(control<QPushButton>("CmdDel")->isEnabled()) << "the window hears the selection";
    EXPECT_FALSE(control<QPushButton>("CmdUp")->isEnabled());

    // Moving row 2 up puts the third date second and keeps it selected, which now enables Up.
    command(2, QStringLiteral("העבר למעלה"));
    EXPECT_EQ(startDateOf(1), QStringLiteral("03/01/2027"));
    EXPECT_EQ(control<NewListBox>("NLst")->ListIndex(), 1) << "the moved row stays selected";
    EXPECT_TRUE(control<QPushButton>("CmdUp")->isEnabled());

    // Deleting row 0 leaves two entries, with the moved date first, and the accessible table
    // reports two rows as well.
    command(0, QStringLiteral("מחק"));
    ASSERT_EQ(window->studyList().ListCount(), 2);
    EXPECT_EQ(startDateOf(0), QStringLiteral("03/01/2027"));
    EXPECT_EQ(table()->tableInterface()->rowCount(), 2);

    // Edit through the table puts the window into editing row 1, and Add is relabelled for
    // updating.
    command(1, QStringLiteral("ערוך"));
    EXPECT_EQ(window->editedRow(), 1);
    EXPECT_EQ(control<QPushButton>("CmdAdd")->text(), QStringLiteral("ע&דכן"));
}

} // namespace
} // namespace darvona::test
