// The study list's last two columns: each entry's last study day, through the entries it
// follows, and where it stands today; and the start day of an entry that follows another.
#include "WindowFixture.h"

#include "Schedules.h"
#include "generation/Marking.h"
#include "listcontrol/NewListBox.h"
#include "plan/EntryIdentity.h"
#include "plan/PlanLinks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace darvona::test {
namespace {

constexpr int kDateColumn = 2;
constexpr int kEndColumn = 10;
constexpr int kStatusColumn = 11;

class StudyListColumnsTest : public WindowTest {
  protected:
    NewListBox* list() const { return control<NewListBox>("NLst"); }
    QString cell(int row, int column) const { return list()->List(row, column); }
    void clickRow(int row) {
        const int h = list()->rowHeight();
        QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, QPoint(20, row * h + h / 2));
    }
    // Kitzur Shulchan Aruch from its last siman, 221, of eight seifim, `amount` a day.
    void chooseLastSiman(const QString& amount) {
        chooseBook(6);
        choose(control<QComboBox>("CmbKSHASiman"), 221);
        control<QLineEdit>("TxtKSHASeifimPDay")->setText(amount);
    }
};

// Three entries, each starting after the one before ends: the later rows show the start days
// and ends their chain gives them, and follow when the first is edited to take half the time.
TEST_F(StudyListColumnsTest, AChainOfFollowersMovesWhenItsFirstEntryIsEdited) {
    window->show();
    chooseLastSiman(QStringLiteral("1"));
    control<QLineEdit>("TxtDate")->setText(QStringLiteral("01/01/2026"));
    control<QPushButton>("CmdAdd")->click();
    for (int row = 0; row < 2; ++row) {
        clickRow(row);
        control<QPushButton>("CmdStartAfter")->click();
        control<QPushButton>("CmdAdd")->click();
    }
    ASSERT_EQ(list()->ListCount(), 3);
    const auto expectRows = [&](const std::vector<std::pair<QString, QString>>& spans) {
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(cell(row, kDateColumn), spans[row].first);
            EXPECT_EQ(cell(row, kEndColumn), spans[row].second);
        }
    };
    expectRows(
        {{"01/01/2026", "08/01/2026"}, {"09/01/2026", "16/01/2026"}, {"17/01/2026", "24/01/2026"}});

    window->editEntry(0);
    control<QLineEdit>("TxtKSHASeifimPDay")->setText(QStringLiteral("2"));
    control<QPushButton>("CmdAdd")->click();
    expectRows(
        {{"01/01/2026", "04/01/2026"}, {"05/01/2026", "12/01/2026"}, {"13/01/2026", "20/01/2026"}});
}

// Every status, on the fixed day of these tests (Sunday 15 March 2026), in both languages; and
// a mark made in the Today view shows at once.
TEST_F(StudyListColumnsTest, EachStatusInEitherLanguage) {
    // From its siman 220 to the end of the book, one seif a day from 1 March, ends on 18 March;
    // from the last siman alone, on 8 March.
    const auto kitzur = [](int siman, std::string_view start) {
        return TypedEntry{when(start), KitzurEntry{siman, 1, 1}};
    };
    struct Row {
        TypedEntry entry;
        std::optional<QDate> learnedThrough;
        const char* hebrew;
        const char* english;
    };
    const Row rows[] = {
        {kitzur(220, "1/3/2026"), QDate(2026, 3, 10), "בפיגור של 4 ימים", "behind by 4 days"},
        {kitzur(220, "1/3/2026"), QDate(2026, 3, 13), "בפיגור של יום אחד", "behind by 1 day"},
        {kitzur(220, "1/3/2026"), QDate(2026, 3, 14), "בזמן", "on time"},
        {kitzur(221, "1/3/2026"), QDate(2026, 3, 8), "נלמד", "learned"},
        {kitzur(221, "1/3/2026"), std::nullopt, "הסתיים", "finished"},
        {kitzur(221, "1/4/2026"), std::nullopt, "טרם התחיל", "not started"},
        // Follows row 1, which ends on 18 March.
        {kitzur(221, "1/1/2030"), std::nullopt, "אחרי שורה 1", "after row 1"},
    };
    StudyList& plan = window->studyList();
    for (const Row& row : rows) {
        plan.append(row.entry);
        if (const auto& day = row.learnedThrough)
            MarkLearned(plan, plan.ListCount() - 1,
                        DateToDayNumber(day->day(), day->month(), day->year()));
    }
    StoreIdentity(plan, 0);
    TypedEntry follower = plan.entry(6);
    follower.tracking.follows = IdentityOf(plan.entry(0));
    plan.replace(6, follower);
    window->UpdHebrewList();

    for (const bool english : {false, true}) {
        window->setEnglish(english);
        for (int row = 0; row < static_cast<int>(std::size(rows)); ++row)
            EXPECT_EQ(cell(row, kStatusColumn),
                      QString::fromUtf8(english ? rows[row].english : rows[row].hebrew))
                << row;
    }
    EXPECT_EQ(cell(6, kDateColumn), QStringLiteral("19/03/2026"));
    EXPECT_EQ(cell(6, kEndColumn), QStringLiteral("26/03/2026"));

    window->setEnglish(false);
    window->showToday();
    window->markLearned(0, true, kToday);
    EXPECT_EQ(cell(0, kStatusColumn), QStringLiteral("בזמן"));
}

} // namespace
} // namespace darvona::test
