/*
 * Tests joining a study cycle. The MnuJoin action hands the dialogs a proposal (cycle, start day
 * and start time) and takes back a queued JoinRequest, or nothing when cancelled. It then appends
 * one study-list row per book left in the cycle, or more when continuing into the next one.
 * JoinCycleDialog itself is filled from a request, enables only the review days the cycle does not
 * study, and previews where study begins and when the cycle ends. Its request() returns the
 * choice, or nothing while an entry is invalid.
 */
#include "WindowFixture.h"

#include "listcontrol/NewListBox.h"
#include "window/JoinCycleDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace darvona::test {
namespace {

using JoinCycleTest = WindowTest;

// The test compares cycles by the address of the found entry.
const WorldCycle& cycleNamed(std::string_view name) {
    return *FindWorldCycle(name);
}

// The menu command asks which cycle to join, starting on today and the daily folio, and adds
// one row for each book the cycle has left; the cycle joined is offered again next time.
TEST_F(JoinCycleTest, TheMenuCommandAddsTheCyclesEntries) {
    EXPECT_EQ(control<QAction>("MnuJoin")->text().remove(QLatin1Char('&')),
              QStringLiteral("הצטרף למחזור"));
    // The answer to the join dialog: nach-yomi from 10/02/2025, starting at 21:00 (1260 minutes)
    // for 45 minutes.
    dialogs.joins.push_back(
        JoinRequest{&cycleNamed("nach-yomi"), DateToDayNumber(10, 2, 2025), 21 * 60, 45});
    control<QAction>("MnuJoin")->trigger();
    ASSERT_EQ(dialogs.joinProposals.size(), 1u);
    // The first proposal is daf-yomi from today at 07:00, 420 minutes.
    EXPECT_EQ(dialogs.joinProposals[0].cycle, &cycleNamed("daf-yomi"));
    EXPECT_EQ(dialogs.joinProposals[0].from, kToday);
    EXPECT_EQ(dialogs.joinProposals[0].startMinutes, 7 * 60);
    const StudyList& list = window->studyList();
    // Two books are left in the cycle, Neviim from the join day and Ketuvim from 15/02/2025.
    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.entry(0).schedule.startDay, DateToDayNumber(10, 2, 2025));
    EXPECT_EQ(list.entry(0).schedule.startMinutes, 21 * 60);
    EXPECT_EQ(list.entry(0).book(), Book::Neviim);
    EXPECT_EQ(list.entry(1).schedule.startDay, DateToDayNumber(15, 2, 2025));
    EXPECT_EQ(list.entry(1).book(), Book::Ketuvim);
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 2);
    EXPECT_TRUE(control<QPushButton>("CmdDo")->isEnabled());

    // With no answer queued the command counts as cancelled; the proposal now names nach-yomi and
    // the list is untouched.
    control<QAction>("MnuJoin")->trigger(); // cancelled
    ASSERT_EQ(dialogs.joinProposals.size(), 2u);
    EXPECT_EQ(dialogs.joinProposals[1].cycle, &cycleNamed("nach-yomi"));
    EXPECT_EQ(list.ListCount(), 2);
}

// Going on into the next cycle adds its books too, the first after the joined cycle's last.
TEST_F(JoinCycleTest, ContinuingAddsTheNextCyclesEntries) {
    // Fields not given take the request's defaults.
    JoinRequest join{&cycleNamed("nach-yomi"), DateToDayNumber(10, 2, 2025)};
    join.continueIntoNext = true;
    dialogs.joins.push_back(join);
    control<QAction>("MnuJoin")->trigger();
    const StudyList& list = window->studyList();
    // Two rows for the joined cycle and two for the next, whose first starts 12/02/2026 and is
    // marked as following the row before it.
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.entry(2).schedule.startDay, DateToDayNumber(12, 2, 2026));
    EXPECT_EQ(list.entry(2).book(), Book::Neviim);
    EXPECT_TRUE(list.entry(2).tracking.follows);
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 4);
}

class JoinDialogTest : public ::testing::Test {
  protected:
    template <class Control> Control* control(const JoinCycleDialog& dialog, const char* name) {
        return findControl<Control>(dialog, QString::fromUtf8(name));
    }
    const std::int32_t m_day = DateToDayNumber(20, 7, 2018); // a Friday
};

// The review days offered are the days the cycle does not study; the text below tells where
// the study begins and when the cycle ends; the choice is what the boxes say.
TEST_F(JoinDialogTest, OffersTheCyclesOtherDaysAndTellsWhatJoins) {
    // false gives the Hebrew interface; the English test passes true.
    JoinCycleDialog dialog(JoinRequest{&cycleNamed("daf-yomi"), m_day}, false);
    auto* cycles = control<QComboBox>(dialog, "CmbJoinCycle");
    EXPECT_EQ(cycles->currentText(), QStringLiteral("דף היומי"));
    EXPECT_EQ(control<QLineEdit>(dialog, "TxtJoinFrom")->text(), QStringLiteral("20/07/2018"));
    EXPECT_EQ(control<QLineEdit>(dialog, "TxtJoinTime")->text(), QStringLiteral("07:00"));
    // daf-yomi studies every day, so no review box can be checked.
    for (int day = 0; day < 7; ++day)
        EXPECT_FALSE(
            control<QCheckBox>(dialog, ("ChkJoinReview(" + std::to_string(day) + ")").c_str())
                ->isEnabled());

    // 929 leaves days 5 and 6 free, so only their boxes enable.
    cycles->setCurrentIndex(cycles->findText(QStringLiteral("929")));
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(control<QCheckBox>(dialog, ("ChkJoinReview(" + std::to_string(day) + ")").c_str())
                      ->isEnabled(),
                  day >= 5)
            << day;
    // Joining on Friday 20/07/2018, a day 929 does not study, the preview starts on Sunday
    // 22/07/2018.
    EXPECT_EQ(control<QLabel>(dialog, "LblJoinPreview")->text(),
              QStringLiteral("ביום 22/07/2018: בראשית ו'. המחזור מסתיים ב-02/02/2022."));
    auto* next = control<QCheckBox>(dialog, "ChkJoinContinue");
    EXPECT_EQ(next->text(), QStringLiteral("המשך למחזור הבא"));
    EXPECT_FALSE(next->isChecked());
    next->setChecked(true);
    EXPECT_EQ(control<QLabel>(dialog, "LblJoinPreview")->text(),
              QStringLiteral("ביום 22/07/2018: בראשית ו'. המחזור מסתיים ב-02/02/2022. המחזור הבא: "
                             "06/02/2022 עד 27/08/2025."));
    control<QCheckBox>(dialog, "ChkJoinReview(6)")->setChecked(true);
    control<QLineEdit>(dialog, "TxtJoinTime")->setText(QStringLiteral("21:30"));
    const std::optional<JoinRequest> chosen = dialog.request();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->cycle, &cycleNamed("929"));
    EXPECT_EQ(chosen->from, m_day);
    EXPECT_EQ(chosen->startMinutes, 21 * 60 + 30);
    EXPECT_EQ(chosen->durationMinutes, 30);
    // Review days are a bit per weekday index, so checking day 6 gives 1 << 6 = 64.
    EXPECT_EQ(chosen->reviewDays, 1u << 6);
    EXPECT_TRUE(chosen->continueIntoNext);

    auto* ok = control<QDialogButtonBox>(dialog, "JoinButtons")->button(QDialogButtonBox::Ok);
    // 7 is not read as an hour:minute duration, so there is no request and OK is disabled until
    // 00:20 is typed.
    control<QLineEdit>(dialog, "TxtJoinDuring")->setText(QStringLiteral("7"));
    EXPECT_FALSE(dialog.request());
    EXPECT_FALSE(ok->isEnabled());
    control<QLineEdit>(dialog, "TxtJoinDuring")->setText(QStringLiteral("00:20"));
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(JoinDialogTest, SpeaksTheInterfaceLanguage) {
    JoinCycleDialog dialog(JoinRequest{&cycleNamed("mishna-yomit"), m_day}, true);
    EXPECT_EQ(dialog.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(control<QComboBox>(dialog, "CmbJoinCycle")->currentText(),
              QStringLiteral("Mishna Yomit"));
    EXPECT_EQ(control<QLabel>(dialog, "LblJoinCycle")->text(), QStringLiteral("Cycle:"));
    EXPECT_EQ(control<QCheckBox>(dialog, "ChkJoinContinue")->text(),
              QStringLiteral("Continue into the next cycle"));
    // The Hebrew portion inside the English sentence keeps its order in an isolate.
    const QString preview = control<QLabel>(dialog, "LblJoinPreview")->text();
    // U+2067 opens a right-to-left isolate around the Hebrew portion, and U+2069 closes it before
    // the English text goes on.
    EXPECT_TRUE(preview.startsWith(QStringLiteral("On 20/07/2018: \u2067")))
        << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("\u2069. The cycle ends on ")));
}

} // namespace
} // namespace darvona::test
