#include "WindowFixture.h"

#include "listcontrol/NewListBox.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace darvona::test {
namespace {

using BookPanelsTest = WindowTest;

TEST_F(BookPanelsTest, StartsOnTheTalmudPanelWithEveryPanelFilled) {
    EXPECT_FALSE(window->Fram[0]->isHidden());
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(window->Fram[i]->isHidden()) << i;
    EXPECT_EQ(window->CmbBavliMas->currentText(), QStringLiteral("ברכות"));
    EXPECT_EQ(window->CmbBavliDaf->currentText(), QStringLiteral("ב'"));
    EXPECT_EQ(window->CmbMasechet->count(), 63);
    EXPECT_EQ(window->CmbSiman->count(), 697);
    EXPECT_EQ(window->CmbToraParasha->currentText(), QStringLiteral("בראשית"));
    EXPECT_EQ(position(window->CmbPasukTora), 1);
    EXPECT_TRUE(window->CmdAdd->isEnabled());
}

TEST_F(BookPanelsTest, DailyFolioFollowsTheStartDate) {
    struct Case {
        const char* date;
        const char* tractate;
        const char* folio;
        const char* end;
    };
    const Case cases[] = {
        {"02/03/2005", "ברכות", "ב'", "02/08/2012"},
        {"03/05/2005", "ברכות", "ס\"ד", "02/08/2012"},
        {"04/05/2005", "שבת", "ב'", "02/08/2012"},
        {"03/08/2012", "ברכות", "ב'", "04/01/2020"},
    };
    window->OptBavliDaf[1]->click();
    window->TxtBavliDapim->setText(QStringLiteral("7"));
    window->ChkDays[2]->setChecked(false);
    for (const Case& c : cases) {
        window->TxtDate->setText(QString::fromUtf8(c.date));
        window->OptBavli[2]->click();
        EXPECT_EQ(window->CmbBavliMas->currentText(), QString::fromUtf8(c.tractate)) << c.date;
        EXPECT_EQ(window->CmbBavliDaf->currentText(), QString::fromUtf8(c.folio)) << c.date;
        EXPECT_EQ(window->TxtEndDate->text(), QString::fromUtf8(c.end)) << c.date;
    }
    EXPECT_TRUE(window->OptBavliDaf[0]->isChecked());
    EXPECT_EQ(window->TxtBavliDapim->text(), QStringLiteral("1"));
    for (QCheckBox* day : window->ChkDays) {
        EXPECT_TRUE(day->isChecked());
        EXPECT_FALSE(day->isEnabled());
    }
    EXPECT_FALSE(window->CmbBavliMas->isEnabled());
    EXPECT_FALSE(window->TxtEndDate->isEnabled());
    EXPECT_FALSE(window->CmdEndDate->isEnabled());
    EXPECT_EQ(window->FramEndDate->toolTip(), QStringLiteral("בבחירת דף היומי - החישוב לא זמין"));
    EXPECT_TRUE(window->CmdAdd->isEnabled());
}

TEST_F(BookPanelsTest, DailyFolioWithAnInvalidStartDateKeepsThePosition) {
    choose(window->CmbBavliMas, 3);
    window->TxtDate->setText(QStringLiteral("31/02/2005"));
    window->OptBavli[2]->click();
    EXPECT_EQ(position(window->CmbBavliMas), 3);
    EXPECT_TRUE(window->ChkDays[0]->isChecked());
}

TEST_F(BookPanelsTest, LeavingTheDailyFolioKeepsItsFolio) {
    window->TxtDate->setText(QStringLiteral("04/05/2005"));
    window->OptBavli[2]->click();
    chooseBook(3);
    EXPECT_TRUE(window->CmdEndDate->isEnabled()) << "another book can use the planner";
    EXPECT_FALSE(window->ChkDays[0]->isEnabled()) << "weekdays wait for another Talmud option";
    chooseBook(0);
    window->OptBavli[0]->click();
    EXPECT_EQ(window->CmbBavliMas->currentText(), QStringLiteral("שבת"));
    EXPECT_EQ(window->CmbBavliDaf->currentText(), QStringLiteral("ב'"));
    EXPECT_TRUE(window->CmbBavliMas->isEnabled());
    EXPECT_TRUE(window->ChkDays[0]->isEnabled());
    EXPECT_EQ(window->FramEndDate->toolTip(), QStringLiteral("חישוב כמות הלימוד לפי תאריך הסיום"));
}

TEST_F(BookPanelsTest, TalmudPageSidesListBothSidesOfEveryFolio) {
    window->OptBavliDaf[1]->click();
    ASSERT_EQ(window->CmbBavliDaf->count(), 125);
    EXPECT_EQ(window->CmbBavliDaf->itemText(0), QStringLiteral("ב' ע\"א"));
    EXPECT_EQ(window->CmbBavliDaf->itemText(1), QStringLiteral("ב' ע\"ב"));
    EXPECT_EQ(window->CmbBavliDaf->itemText(2), QStringLiteral("ג' ע\"א"));
    EXPECT_EQ(window->CmbBavliDaf->itemText(124), QStringLiteral("ס\"ד ע\"א"));
}

TEST_F(BookPanelsTest, ChoosingAPortionChoosesItsFirstVerse) {
    chooseBook(3);
    choose(window->CmbPerekTora, 13);
    EXPECT_EQ(window->CmbPasukTora->count(), 18);
    window->CmbToraParasha->setCurrentIndex(window->CmbToraParasha->findText("ויחי"));
    EXPECT_EQ(position(window->CmbPerekTora), 47);
    EXPECT_EQ(window->CmbPasukTora->count(), 31);
    EXPECT_EQ(position(window->CmbPasukTora), 28);
}

TEST_F(BookPanelsTest, ChoosingAVerseMovesThePortionButNotTheVerse) {
    chooseBook(3);
    choose(window->CmbPerekTora, 28);
    choose(window->CmbPasukTora, 10);
    EXPECT_EQ(window->CmbToraParasha->currentText(), QStringLiteral("ויצא"));
    choose(window->CmbPasukTora, 9);
    EXPECT_EQ(window->CmbToraParasha->currentText(), QStringLiteral("תולדות"));
    EXPECT_EQ(position(window->CmbPerekTora), 28);
    EXPECT_EQ(position(window->CmbPasukTora), 9);
}

TEST_F(BookPanelsTest, AnotherTorahBookRefillsChaptersAndPortions) {
    chooseBook(3);
    choose(window->CmbSeferTora, 2);
    EXPECT_EQ(window->CmbPerekTora->count(), 40);
    EXPECT_EQ(window->CmbToraParasha->currentText(), QStringLiteral("שמות"));
    EXPECT_EQ(position(window->CmbPerekTora), 1);
}

// Both panels share one layout; each must cascade into its own lists.
TEST_F(BookPanelsTest, ProphetsAndWritingsBooksRefillTheirChaptersAndVerses) {
    chooseBook(4);
    choose(window->CmbSeferNavi, 13); // עובדיה
    EXPECT_EQ(window->CmbPerekNavi->count(), 1);
    EXPECT_EQ(window->CmbPasukNavi->count(), 21);

    chooseBook(5);
    choose(window->CmbSeferKtuvim, 1); // תהילים
    EXPECT_EQ(window->CmbPerekKtuvim->count(), 150);
    choose(window->CmbPerekKtuvim, 119);
    EXPECT_EQ(window->CmbPasukKtuvim->count(), 176);
    EXPECT_EQ(window->CmbPerekNavi->count(), 1) << "the other panel is left alone";
}

TEST_F(BookPanelsTest, PortionLimitDisablesChapterAndVerse) {
    chooseBook(3);
    window->OptPerekTora[1]->click();
    window->OptTora[2]->click();
    EXPECT_TRUE(window->CmbToraParasha->isEnabled());
    EXPECT_FALSE(window->CmbPerekTora->isEnabled());
    EXPECT_FALSE(window->CmbPasukTora->isEnabled());
    EXPECT_FALSE(window->OptPerekTora[1]->isEnabled());
    EXPECT_TRUE(window->OptPerekTora[0]->isChecked()) << "a portion is walked by verses";
    window->OptTora[0]->click();
    EXPECT_FALSE(window->CmbToraParasha->isEnabled());
    EXPECT_TRUE(window->CmbPasukTora->isEnabled());
    window->OptPerekTora[1]->click();
    EXPECT_FALSE(window->CmbPasukTora->isEnabled());
}

TEST_F(BookPanelsTest, ProphetsVerseListFollowsTheLastClick) {
    chooseBook(4);
    window->OptNavi[1]->click();
    EXPECT_TRUE(window->CmbPasukNavi->isEnabled()) << "verses unit with the book limit";
    window->OptPerekNavi[0]->click();
    EXPECT_FALSE(window->CmbPasukNavi->isEnabled()) << "a unit click needs start-at";
    window->OptNavi[1]->click();
    EXPECT_TRUE(window->CmbPasukNavi->isEnabled());
    window->OptPerekKtuvim[1]->click();
    EXPECT_FALSE(window->CmbPasukKtuvim->isEnabled());
}

TEST_F(BookPanelsTest, MishnayotCascadeAndOptions) {
    chooseBook(1);
    choose(window->CmbMasechet, 2);
    EXPECT_EQ(window->CmbPerek->count(), MishnaChapterCount(2));
    choose(window->CmbPerek, 3);
    EXPECT_EQ(window->CmbMishna->count(), MishnayotInChapter(2, 3));
    window->OptMishna[0]->click();
    EXPECT_EQ(position(window->CmbPerek), 1);
    EXPECT_FALSE(window->CmbPerek->isEnabled());
    EXPECT_FALSE(window->CmbMishna->isEnabled());
    window->OptMishna[1]->click();
    EXPECT_TRUE(window->CmbMishna->isEnabled());
    window->OptMishPerek[1]->click();
    EXPECT_FALSE(window->CmbMishna->isEnabled());
}

TEST_F(BookPanelsTest, MishnaBeruraSimanAndTopicFollowEachOther) {
    chooseBook(2);
    choose(window->CmbSiman, 8);
    EXPECT_EQ(position(window->CmbNosim), 2);
    EXPECT_EQ(window->CmbNosim->currentText(), QStringLiteral("הלכות ציצית"));
    choose(window->CmbSiman, 697);
    EXPECT_EQ(position(window->CmbNosim), MishnaBeruraTopicCount());
    window->OptStartMB[0]->click();
    EXPECT_TRUE(window->CmbNosim->isEnabled());
    EXPECT_FALSE(window->CmbSiman->isEnabled());
    choose(window->CmbNosim, 3);
    EXPECT_EQ(position(window->CmbSiman), TopicFirstSiman(3));
    EXPECT_EQ(window->CmbSeif->count(), MishnaBeruraSeifim(TopicFirstSiman(3)));
}

TEST_F(BookPanelsTest, MishnaBeruraPageModeSwitchesBoxesAndAddRule) {
    chooseBook(2);
    window->TxtMBAmudim->clear();
    window->OptStartMB[2]->click();
    EXPECT_TRUE(window->CmbMBSefer->isEnabled());
    EXPECT_FALSE(window->TxtSeifim->isEnabled());
    EXPECT_FALSE(window->ChkHalakim->isEnabled());
    EXPECT_FALSE(window->CmdAdd->isEnabled()) << "pages per day is empty";
    window->OptStartMB[1]->click();
    EXPECT_TRUE(window->CmdAdd->isEnabled());
    EXPECT_FALSE(window->CmbMBAmud->isEnabled());
}

TEST_F(BookPanelsTest, MishnaBeruraPageListsStartAtEachPartsFirstPage) {
    const std::pair<int, const char*> firstPages[] = {
        {1, "ד ע\"א"}, {2, "ב ע\"א"}, {4, "קצו ע\"א"}, {6, "ב ע\"א"}};
    for (const auto& [part, page] : firstPages) {
        choose(window->CmbMBSefer, part);
        EXPECT_EQ(window->CmbMBAmud->itemText(0), QString::fromUtf8(page)) << part;
    }
    EXPECT_EQ(window->CmbMBSefer->itemText(0), QStringLiteral("חלק א'"));
}

TEST_F(BookPanelsTest, KitzurSimanimAndSeifim) {
    chooseBook(6);
    EXPECT_EQ(window->CmbKSHASiman->count(), 221);
    EXPECT_EQ(window->CmbKSHASiman->itemText(220), QStringLiteral("רכ\"א"));
    EXPECT_EQ(window->CmbKSHASeif->count(), 7);
    choose(window->CmbKSHASiman, 2);
    EXPECT_EQ(window->CmbKSHASeif->count(), 9);
    EXPECT_EQ(window->CmbKSHASeif->itemText(0), QStringLiteral("א'"));
}

TEST_F(BookPanelsTest, AmountBoxesTakeDigitsOnlyAndDriveTheAddButton) {
    const std::pair<int, QLineEdit*> boxes[] = {
        {0, window->TxtBavliDapim},    {1, window->TxtMishnayot}, {2, window->TxtSeifim},
        {3, window->TxtTora},          {4, window->TxtNavi},      {5, window->TxtKtuvim},
        {6, window->TxtKSHASeifimPDay}};
    for (const auto& [book, box] : boxes) {
        chooseBook(book);
        box->setText(QStringLiteral("4"));
        box->setCursorPosition(1);
        QTest::keyClicks(box, QStringLiteral(":a"));
        EXPECT_EQ(box->text(), QStringLiteral("4")) << book;
        box->clear();
        EXPECT_FALSE(window->CmdAdd->isEnabled()) << book;
        QTest::keyClicks(box, QStringLiteral("0"));
        EXPECT_FALSE(window->CmdAdd->isEnabled()) << book;
        QTest::keyClicks(box, QStringLiteral("77"));
        EXPECT_EQ(box->text(), QStringLiteral("07")) << "two characters at most";
        EXPECT_TRUE(window->CmdAdd->isEnabled()) << book;
    }
}

// The panel starts at a portion and mitzva, or takes one whole portion from its first mitzva.
TEST_F(BookPanelsTest, SeferHaChinuchIsUsable) {
    chooseBook(7);
    EXPECT_FALSE(window->Fram[7]->isHidden());
    EXPECT_TRUE(window->CmdEndDate->isEnabled());
    EXPECT_EQ(window->CmbChinuchParasha->count(), ChinuchPortionCount());
    EXPECT_TRUE(window->OptChinuch[0]->isChecked());
    EXPECT_FALSE(window->CmdAdd->isEnabled()) << "no mitzvot per day yet";
    QTest::keyClicks(window->TxtChinuchMitsvotPDay, QStringLiteral("3"));
    EXPECT_TRUE(window->CmdAdd->isEnabled());

    choose(window->CmbChinuchParasha, 4); // בא, mitzvot 4 to 23
    EXPECT_EQ(window->CmbChinuchMitsva->count(), 20);
    choose(window->CmbChinuchMitsva, 5);
    window->CmdAdd->click();
    window->OptChinuch[1]->click();
    EXPECT_FALSE(window->CmbChinuchMitsva->isEnabled());
    EXPECT_EQ(window->CmbChinuchMitsva->currentIndex(), 0);
    window->ChkChinuchParashot->setChecked(true);
    window->CmdAdd->click();
    window->OptChinuch[0]->click();
    EXPECT_TRUE(window->CmbChinuchMitsva->isEnabled());

    ASSERT_EQ(window->studyList().ListCount(), 2);
    const StudyEntry& from = window->studyList().entry(0);
    const StudyEntry& only = window->studyList().entry(1);
    EXPECT_EQ(std::vector<std::string>({from.field(4), from.field(5), from.field(6), from.field(7),
                                        from.field(8), from.field(9)}),
              std::vector<std::string>({"ספר החינוך", "4", "5", "3", "0", "1"}));
    EXPECT_EQ(std::vector<std::string>({only.field(6), only.field(8), only.field(9)}),
              std::vector<std::string>({"1", "1", "2"}));
    EXPECT_EQ(window->NLst->List(1, 7), QStringLiteral("פרשת בא"));
}

} // namespace
} // namespace darvona::test
