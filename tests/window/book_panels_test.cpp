/*
 * Drives the main window's book panels through their controls, found by object name, on a fresh
 * window for each test with its day fixed. chooseBook shows a panel by its row in the book list,
 * and choose and position count combo items from 1. The tests check how choosing in one list
 * refills or moves the others, and which options enable or disable controls. They also check the
 * end-date frame's tooltip, the amount boxes' input rules and the Add button. The last test checks
 * the entries a panel hands out and takes back through entry and showEntry.
 */
#include "WindowFixture.h"

#include "calendar/GregorianCalendar.h"
#include "format/EntryCodec.h"
#include "listcontrol/NewListBox.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"
#include "window/BookPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace darvona::test {
namespace {

using BookPanelsTest = WindowTest;

// A new window shows panel 0 and hides panels 1 to 7, yet the hidden panels' lists are already
// filled: 63 tractates and 697 simanim.
TEST_F(BookPanelsTest, StartsOnTheTalmudPanelWithEveryPanelFilled) {
    EXPECT_FALSE(panel(0).isHidden());
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(panel(i).isHidden()) << i;
    EXPECT_EQ(control<QComboBox>("CmbBavliMas")->currentText(), QStringLiteral("ברכות"));
    EXPECT_EQ(control<QComboBox>("CmbBavliDaf")->currentText(), QStringLiteral("ב'"));
    EXPECT_EQ(control<QComboBox>("CmbMasechet")->count(), 63);
    EXPECT_EQ(control<QComboBox>("CmbSiman")->count(), 697);
    EXPECT_EQ(control<QComboBox>("CmbToraParasha")->currentText(), QStringLiteral("בראשית"));
    EXPECT_EQ(position(control<QComboBox>("CmbPasukTora")), 1);
    EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled());
}

TEST_F(BookPanelsTest, DailyFolioFollowsTheStartDate) {
    // A start date in dd/mm/yyyy with the tractate, folio and cycle end date the daily folio must
    // show for it.
    struct Case {
        const char* date;
        const char* tractate;
        const char* folio;
        const char* end;
    };
    // The first three dates share one cycle ending 02/08/2012. 03/05/2005 is the last folio of
    // ברכות, so the next day moves on to שבת. 03/08/2012, the day after the end, starts a new
    // cycle at ברכות ב' ending 04/01/2020.
    const Case cases[] = {
        {"02/03/2005", "ברכות", "ב'", "02/08/2012"},
        {"03/05/2005", "ברכות", "ס\"ד", "02/08/2012"},
        {"04/05/2005", "שבת", "ב'", "02/08/2012"},
        {"03/08/2012", "ברכות", "ב'", "04/01/2020"},
    };
    // Page sides, an amount of 7 and an unchecked weekday are set before the daily folio, so the
    // checks after the loop show it resets all three.
    control<QRadioButton>("OptBavliDaf(1)")->click();
    control<QLineEdit>("TxtBavliDapim")->setText(QStringLiteral("7"));
    control<QCheckBox>("ChkDays(2)")->setChecked(false);
    for (const Case& c : cases) {
        control<QLineEdit>("TxtDate")->setText(QString::fromUtf8(c.date));
        // Clicking the daily folio after each date makes the panel recompute from that date.
        control<QRadioButton>("OptBavli(2)")->click();
        EXPECT_EQ(control<QComboBox>("CmbBavliMas")->currentText(), QString::fromUtf8(c.tractate))
            << c.date;
        EXPECT_EQ(control<QComboBox>("CmbBavliDaf")->currentText(), QString::fromUtf8(c.folio))
            << c.date;
        EXPECT_EQ(control<QLineEdit>("TxtEndDate")->text(), QString::fromUtf8(c.end)) << c.date;
    }
    EXPECT_TRUE(control<QRadioButton>("OptBavliDaf(0)")->isChecked());
    EXPECT_EQ(control<QLineEdit>("TxtBavliDapim")->text(), QStringLiteral("1"));
    // The daily folio studies every day, so every weekday box is checked and locked.
    for (QCheckBox* day : studyDays()) {
        EXPECT_TRUE(day->isChecked());
        EXPECT_FALSE(day->isEnabled());
    }
    EXPECT_FALSE(control<QComboBox>("CmbBavliMas")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("TxtEndDate")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("CmdEndDate")->isEnabled());
    EXPECT_EQ(control<QGroupBox>("FramEndDate")->toolTip(),
              QStringLiteral("בבחירת דף היומי - החישוב לא זמין"));
    // Add stays enabled because the daily folio set the amount to 1.
    EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled());
}

TEST_F(BookPanelsTest, DailyFolioWithAnInvalidStartDateKeepsThePosition) {
    choose(control<QComboBox>("CmbBavliMas"), 3);
    // February has no 31st, so the date cannot be read and the tractate stays at position 3.
    control<QLineEdit>("TxtDate")->setText(QStringLiteral("31/02/2005"));
    control<QRadioButton>("OptBavli(2)")->click();
    EXPECT_EQ(position(control<QComboBox>("CmbBavliMas")), 3);
    EXPECT_TRUE(control<QCheckBox>("ChkDays(0)")->isChecked());
}

// Starts the daily folio at 04/05/2005, which the table above maps to שבת ב'.
TEST_F(BookPanelsTest, LeavingTheDailyFolioKeepsItsFolio) {
    control<QLineEdit>("TxtDate")->setText(QStringLiteral("04/05/2005"));
    control<QRadioButton>("OptBavli(2)")->click();
    chooseBook(3);
    EXPECT_TRUE(control<QPushButton>("CmdEndDate")->isEnabled())
        << "another book can use the planner";
    EXPECT_TRUE(control<QCheckBox>("ChkDays(0)")->isEnabled())
        << "another book has its own weekdays";
    // The click is made while the Torah panel is shown, so it changes that panel's weekdays and
    // not the daily folio's.
    control<QCheckBox>("ChkDays(0)")->click();
    chooseBook(0);
    EXPECT_FALSE(control<QCheckBox>("ChkDays(0)")->isEnabled())
        << "the daily folio on screen again";
    EXPECT_TRUE(control<QCheckBox>("ChkDays(0)")->isChecked())
        << "the daily folio studies every day";
    // Back to a start point, the folio the daily cycle reached stays, and the controls it locked
    // open again.
    control<QRadioButton>("OptBavli(0)")->click();
    EXPECT_EQ(control<QComboBox>("CmbBavliMas")->currentText(), QStringLiteral("שבת"));
    EXPECT_EQ(control<QComboBox>("CmbBavliDaf")->currentText(), QStringLiteral("ב'"));
    EXPECT_TRUE(control<QComboBox>("CmbBavliMas")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("ChkDays(0)")->isEnabled());
    EXPECT_EQ(control<QGroupBox>("FramEndDate")->toolTip(),
              QStringLiteral("חישוב כמות הלימוד לפי תאריך הסיום"));
}

TEST_F(BookPanelsTest, TalmudPageSidesListBothSidesOfEveryFolio) {
    control<QRadioButton>("OptBavliDaf(1)")->click();
    // Folios ב' to ס"ד give 63 folios and 126 sides. The list holds 125, because it ends on ס"ד
    // ע"א with no side b.
    ASSERT_EQ(control<QComboBox>("CmbBavliDaf")->count(), 125);
    EXPECT_EQ(control<QComboBox>("CmbBavliDaf")->itemText(0), QStringLiteral("ב' ע\"א"));
    EXPECT_EQ(control<QComboBox>("CmbBavliDaf")->itemText(1), QStringLiteral("ב' ע\"ב"));
    EXPECT_EQ(control<QComboBox>("CmbBavliDaf")->itemText(2), QStringLiteral("ג' ע\"א"));
    EXPECT_EQ(control<QComboBox>("CmbBavliDaf")->itemText(124), QStringLiteral("ס\"ד ע\"א"));
}

TEST_F(BookPanelsTest, ChoosingAPortionChoosesItsFirstVerse) {
    chooseBook(3);
    // Chapter 13 of the first Torah book has 18 verses.
    choose(control<QComboBox>("CmbPerekTora"), 13);
    EXPECT_EQ(control<QComboBox>("CmbPasukTora")->count(), 18);
    control<QComboBox>("CmbToraParasha")
        ->setCurrentIndex(control<QComboBox>("CmbToraParasha")->findText("ויחי"));
    // Choosing ויחי moves the chapter to 47, refills the verses with 31 items and selects verse
    // 28.
    EXPECT_EQ(position(control<QComboBox>("CmbPerekTora")), 47);
    EXPECT_EQ(control<QComboBox>("CmbPasukTora")->count(), 31);
    EXPECT_EQ(position(control<QComboBox>("CmbPasukTora")), 28);
}

TEST_F(BookPanelsTest, ChoosingAVerseMovesThePortionButNotTheVerse) {
    chooseBook(3);
    choose(control<QComboBox>("CmbPerekTora"), 28);
    choose(control<QComboBox>("CmbPasukTora"), 10);
    // 28:10 falls in ויצא and 28:9 in תולדות. The portion follows the verse, while chapter and
    // verse stay as chosen.
    EXPECT_EQ(control<QComboBox>("CmbToraParasha")->currentText(), QStringLiteral("ויצא"));
    choose(control<QComboBox>("CmbPasukTora"), 9);
    EXPECT_EQ(control<QComboBox>("CmbToraParasha")->currentText(), QStringLiteral("תולדות"));
    EXPECT_EQ(position(control<QComboBox>("CmbPerekTora")), 28);
    EXPECT_EQ(position(control<QComboBox>("CmbPasukTora")), 9);
}

TEST_F(BookPanelsTest, AnotherTorahBookRefillsChaptersAndPortions) {
    chooseBook(3);
    // The second book refills 40 chapters, moves the portion to שמות and resets the chapter to 1.
    choose(control<QComboBox>("CmbSeferTora"), 2);
    EXPECT_EQ(control<QComboBox>("CmbPerekTora")->count(), 40);
    EXPECT_EQ(control<QComboBox>("CmbToraParasha")->currentText(), QStringLiteral("שמות"));
    EXPECT_EQ(position(control<QComboBox>("CmbPerekTora")), 1);
}

// Both panels share one layout; each must cascade into its own lists.
TEST_F(BookPanelsTest, ProphetsAndWritingsBooksRefillTheirChaptersAndVerses) {
    chooseBook(4);
    // עובדיה has a single chapter of 21 verses.
    choose(control<QComboBox>("CmbSeferNavi"), 13); // עובדיה
    EXPECT_EQ(control<QComboBox>("CmbPerekNavi")->count(), 1);
    EXPECT_EQ(control<QComboBox>("CmbPasukNavi")->count(), 21);

    chooseBook(5);
    choose(control<QComboBox>("CmbSeferKtuvim"), 1); // תהילים
    EXPECT_EQ(control<QComboBox>("CmbPerekKtuvim")->count(), 150);
    // Psalm 119 has 176 verses. Refilling the Writings lists must leave the Prophets chapter list
    // at its one chapter.
    choose(control<QComboBox>("CmbPerekKtuvim"), 119);
    EXPECT_EQ(control<QComboBox>("CmbPasukKtuvim")->count(), 176);
    EXPECT_EQ(control<QComboBox>("CmbPerekNavi")->count(), 1) << "the other panel is left alone";
}

TEST_F(BookPanelsTest, PortionLimitDisablesChapterAndVerse) {
    chooseBook(3);
    // Chapters are chosen as the unit first, so the check below shows the portion limit switches
    // the unit back to verses.
    control<QRadioButton>("OptPerekTora(1)")->click();
    control<QRadioButton>("OptTora(2)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbToraParasha")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("CmbPerekTora")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("CmbPasukTora")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>("OptPerekTora(1)")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>("OptPerekTora(0)")->isChecked())
        << "a portion is walked by verses";
    // Back to a start point, the portion combo locks and the verse combo opens, until chapters are
    // chosen as the unit.
    control<QRadioButton>("OptTora(0)")->click();
    EXPECT_FALSE(control<QComboBox>("CmbToraParasha")->isEnabled());
    EXPECT_TRUE(control<QComboBox>("CmbPasukTora")->isEnabled());
    control<QRadioButton>("OptPerekTora(1)")->click();
    EXPECT_FALSE(control<QComboBox>("CmbPasukTora")->isEnabled());
}

TEST_F(BookPanelsTest, ProphetsVerseListFollowsTheLastClick) {
    chooseBook(4);
    // The verse combo's state follows whichever of the two option groups was clicked last, not
    // both together.
    control<QRadioButton>("OptNavi(1)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbPasukNavi")->isEnabled())
        << "verses unit with the book limit";
    control<QRadioButton>("OptPerekNavi(0)")->click();
    EXPECT_FALSE(control<QComboBox>("CmbPasukNavi")->isEnabled()) << "a unit click needs start-at";
    control<QRadioButton>("OptNavi(1)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbPasukNavi")->isEnabled());
    // The Writings panel's unit option locks only its own verse combo.
    control<QRadioButton>("OptPerekKtuvim(1)")->click();
    EXPECT_FALSE(control<QComboBox>("CmbPasukKtuvim")->isEnabled());
}

TEST_F(BookPanelsTest, MishnayotCascadeAndOptions) {
    chooseBook(1);
    choose(control<QComboBox>("CmbMasechet"), 2);
    // The chapter and mishna counts come from the same tables the panel fills from, so a table
    // change cannot break the test.
    EXPECT_EQ(control<QComboBox>("CmbPerek")->count(), MishnaChapterCount(2));
    choose(control<QComboBox>("CmbPerek"), 3);
    EXPECT_EQ(control<QComboBox>("CmbMishna")->count(), MishnayotInChapter(2, 3));
    // This option resets the chapter to 1 and locks both chapter and mishna.
    control<QRadioButton>("OptMishna(0)")->click();
    EXPECT_EQ(position(control<QComboBox>("CmbPerek")), 1);
    EXPECT_FALSE(control<QComboBox>("CmbPerek")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("CmbMishna")->isEnabled());
    control<QRadioButton>("OptMishna(1)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbMishna")->isEnabled());
    control<QRadioButton>("OptMishPerek(1)")->click();
    EXPECT_FALSE(control<QComboBox>("CmbMishna")->isEnabled());
}

// A limit to the order keeps the start point and ends where its order does.
TEST_F(BookPanelsTest, OrderLimits) {
    chooseBook(1);
    choose(control<QComboBox>("CmbMasechet"), 25); // כתובות, of נשים
    choose(control<QComboBox>("CmbPerek"), 3);
    // The order limit keeps the chosen chapter 3 and leaves the mishna combo open.
    control<QRadioButton>("OptMishna(2)")->click();
    EXPECT_EQ(control<QRadioButton>("OptMishna(2)")->text(), QStringLiteral("הגבל לסדר:"));
    EXPECT_EQ(position(control<QComboBox>("CmbPerek")), 3);
    EXPECT_TRUE(control<QComboBox>("CmbMishna")->isEnabled());
    const auto mishna = std::get<MishnayotEntry>(panel(1).entry());
    EXPECT_EQ(mishna.option, MishnayotEntry::kLimitToOrder);
    // The entry records the order limit together with its limit value.
    EXPECT_EQ(mishna.limit, 30);

    chooseBook(0);
    choose(control<QComboBox>("CmbBavliMas"), 22); // בבא מציעא, of נזיקין
    control<QRadioButton>("OptBavli(3)")->click();
    EXPECT_EQ(control<QRadioButton>("OptBavli(3)")->text(), QStringLiteral("הגבל לסדר:"));
    const auto bavli = std::get<BavliEntry>(panel(0).entry());
    EXPECT_EQ(bavli.option, BavliEntry::kLimitToOrder);
    EXPECT_EQ(bavli.limit, 28);
    // Unlike the daily folio, an order limit still lets the planner count.
    EXPECT_TRUE(control<QPushButton>("CmdEndDate")->isEnabled())
        << "the planner counts to the order's end";
}

// The week's portion follows the calendar: no place, amount or unit, and nothing to plan.
TEST_F(BookPanelsTest, TheWeeksPortion) {
    chooseBook(3);
    // The amount is cleared first, so the check below shows the week's portion enables Add without
    // an amount.
    control<QLineEdit>("TxtTora")->clear();
    EXPECT_FALSE(control<QPushButton>("CmdAdd")->isEnabled());
    control<QRadioButton>("OptTora(3)")->click();
    EXPECT_EQ(control<QRadioButton>("OptTora(3)")->text(), QStringLiteral("פרשת השבוע"));
    for (const char* name : {"CmbSeferTora", "CmbPerekTora", "CmbPasukTora", "CmbToraParasha"})
        EXPECT_FALSE(control<QComboBox>(name)->isEnabled()) << name;
    EXPECT_FALSE(control<QLineEdit>("TxtTora")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("CmdEndDate")->isEnabled());
    EXPECT_EQ(control<QGroupBox>("FramEndDate")->toolTip(),
              QStringLiteral("בפרשת השבוע - החישוב לא זמין"));
    // The entry the panel hands out is marked as the week's portion.
    EXPECT_TRUE(std::get<TorahEntry>(panel(3).entry()).weekPortion());
    // A version without the week's portion reads it as a start at the place shown: a place and
    // an amount it accepts, though the amount box is empty.
    TypedEntry week;
    // A stored copy of the panel's week's-portion entry, starting 1/1/2027.
    week.schedule.startDay = DateToDayNumber(1, 1, 2027);
    week.values = panel(3).entry();
    const StudyEntry stored = WriteEntry(week);
    StudyEntry older = stored;
    // The same stored entry with field 9 set to "1" must still read. On failure the message prints
    // stored fields 5 and 8.
    older.setField(9, "1");
    EXPECT_NO_THROW(ReadEntry(older, 0)) << stored.field(5) << "|" << stored.field(8);
    control<QRadioButton>("OptTora(0)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbSeferTora")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CmdEndDate")->isEnabled());
    // Leaving the week's portion reopens place and planner, but the amount cleared above still
    // blocks Add.
    EXPECT_FALSE(control<QPushButton>("CmdAdd")->isEnabled()) << "the amount is still empty";
}

TEST_F(BookPanelsTest, MishnaBeruraSimanAndTopicFollowEachOther) {
    chooseBook(2);
    // Siman 8 falls in topic 2, הלכות ציצית, and the last siman, 697, falls in the last topic.
    choose(control<QComboBox>("CmbSiman"), 8);
    EXPECT_EQ(position(control<QComboBox>("CmbNosim")), 2);
    EXPECT_EQ(control<QComboBox>("CmbNosim")->currentText(), QStringLiteral("הלכות ציצית"));
    choose(control<QComboBox>("CmbSiman"), 697);
    EXPECT_EQ(position(control<QComboBox>("CmbNosim")), MishnaBeruraTopicCount());
    // Choosing by topic opens the topic combo and locks the siman combo, which then follows the
    // topic.
    control<QRadioButton>("OptStartMB(0)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbNosim")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("CmbSiman")->isEnabled());
    choose(control<QComboBox>("CmbNosim"), 3);
    EXPECT_EQ(position(control<QComboBox>("CmbSiman")), TopicFirstSiman(3));
    // The seif list is refilled for the topic's first siman.
    EXPECT_EQ(control<QComboBox>("CmbSeif")->count(), MishnaBeruraSeifim(TopicFirstSiman(3)));
}

TEST_F(BookPanelsTest, MishnaBeruraPageModeSwitchesBoxesAndAddRule) {
    chooseBook(2);
    // The pages-per-day box is cleared so the Add check shows page mode reads that box.
    control<QLineEdit>("TxtMBAmudim")->clear();
    control<QRadioButton>("OptStartMB(2)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbMBSefer")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("TxtSeifim")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("ChkHalakim")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("CmdAdd")->isEnabled()) << "pages per day is empty";
    control<QRadioButton>("OptStartMB(1)")->click();
    // Back out of page mode, Add is enabled again with the pages box still empty, so the Add rule
    // depends on the mode.
    EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("CmbMBAmud")->isEnabled());
}

TEST_F(BookPanelsTest, MishnaBeruraPageListsStartAtEachPartsFirstPage) {
    // The first page of each part's page list. Part 4 starts at קצו ע"א, not at the start of a
    // folio count.
    const std::pair<int, const char*> firstPages[] = {
        {1, "ד ע\"א"}, {2, "ב ע\"א"}, {4, "קצו ע\"א"}, {6, "ב ע\"א"}};
    for (const auto& [part, page] : firstPages) {
        // The panel stays hidden here, so the part combo refills the page list while hidden.
        choose(control<QComboBox>("CmbMBSefer"), part);
        EXPECT_EQ(control<QComboBox>("CmbMBAmud")->itemText(0), QString::fromUtf8(page)) << part;
    }
    EXPECT_EQ(control<QComboBox>("CmbMBSefer")->itemText(0), QStringLiteral("חלק א'"));
}

TEST_F(BookPanelsTest, KitzurSimanimAndSeifim) {
    chooseBook(6);
    // 221 simanim, the last labelled רכ"א. Siman 1 has 7 seifim and siman 2 has 9, labelled from
    // א'.
    EXPECT_EQ(control<QComboBox>("CmbKSHASiman")->count(), 221);
    EXPECT_EQ(control<QComboBox>("CmbKSHASiman")->itemText(220), QStringLiteral("רכ\"א"));
    EXPECT_EQ(control<QComboBox>("CmbKSHASeif")->count(), 7);
    choose(control<QComboBox>("CmbKSHASiman"), 2);
    EXPECT_EQ(control<QComboBox>("CmbKSHASeif")->count(), 9);
    EXPECT_EQ(control<QComboBox>("CmbKSHASeif")->itemText(0), QStringLiteral("א'"));
}

TEST_F(BookPanelsTest, AmountBoxesTakeDigitsOnlyAndDriveTheAddButton) {
    const std::pair<int, QLineEdit*> boxes[] = {
        {0, control<QLineEdit>("TxtBavliDapim")},    {1, control<QLineEdit>("TxtMishnayot")},
        {2, control<QLineEdit>("TxtSeifim")},        {3, control<QLineEdit>("TxtTora")},
        {4, control<QLineEdit>("TxtNavi")},          {5, control<QLineEdit>("TxtKtuvim")},
        {6, control<QLineEdit>("TxtKSHASeifimPDay")}};
    for (const auto& [book, box] : boxes) {
        chooseBook(book);
        box->setText(QStringLiteral("4"));
        box->setCursorPosition(1);
        // With the cursor after the 4, the colon and letter are both refused and the text stays
        // "4".
        QTest::keyClicks(box, QStringLiteral(":a"));
        EXPECT_EQ(box->text(), QStringLiteral("4")) << book;
        box->clear();
        EXPECT_FALSE(control<QPushButton>("CmdAdd")->isEnabled()) << book;
        // An empty box or a bare zero keeps Add disabled.
        QTest::keyClicks(box, QStringLiteral("0"));
        EXPECT_FALSE(control<QPushButton>("CmdAdd")->isEnabled()) << book;
        // The second 7 is refused since the box holds two characters, leaving "07", whose value 7
        // enables Add.
        QTest::keyClicks(box, QStringLiteral("77"));
        EXPECT_EQ(box->text(), QStringLiteral("07")) << "two characters at most";
        EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled()) << book;
    }
    chooseBook(3);
    // The Prophets panel is hidden while the Torah panel is shown, so its empty amount must not
    // affect Add.
    control<QLineEdit>("TxtNavi")->clear();
    EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled())
        << "a hidden panel's amount leaves Add alone";
}

// The panel starts at a portion and mitzva, or takes one whole portion from its first mitzva.
TEST_F(BookPanelsTest, SeferHaChinuchIsUsable) {
    chooseBook(7);
    EXPECT_FALSE(panel(7).isHidden());
    EXPECT_TRUE(control<QPushButton>("CmdEndDate")->isEnabled());
    // The portion list holds every portion the table counts.
    EXPECT_EQ(control<QComboBox>("CmbChinuchParasha")->count(), ChinuchPortionCount());
    EXPECT_TRUE(control<QRadioButton>("OptChinuch(0)")->isChecked());
    EXPECT_FALSE(control<QPushButton>("CmdAdd")->isEnabled()) << "no mitzvot per day yet";
    QTest::keyClicks(control<QLineEdit>("TxtChinuchMitsvotPDay"), QStringLiteral("3"));
    EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled());

    choose(control<QComboBox>("CmbChinuchParasha"), 4); // בא, mitzvot 4 to 23
    // The mitzva combo is refilled with the portion's 20 mitzvot, 4 to 23.
    EXPECT_EQ(control<QComboBox>("CmbChinuchMitsva")->count(), 20);
    // Position 5 in the list is stored as 5 in the entry below, a position within the portion.
    choose(control<QComboBox>("CmbChinuchMitsva"), 5);
    control<QPushButton>("CmdAdd")->click();
    // Taking one whole portion locks the mitzva combo and returns it to the portion's first
    // mitzva.
    control<QRadioButton>("OptChinuch(1)")->click();
    EXPECT_FALSE(control<QComboBox>("CmbChinuchMitsva")->isEnabled());
    EXPECT_EQ(control<QComboBox>("CmbChinuchMitsva")->currentIndex(), 0);
    control<QCheckBox>("ChkChinuchParashot")->setChecked(true);
    control<QPushButton>("CmdAdd")->click();
    control<QRadioButton>("OptChinuch(0)")->click();
    EXPECT_TRUE(control<QComboBox>("CmbChinuchMitsva")->isEnabled());

    ASSERT_EQ(window->studyList().ListCount(), 2);
    // The first Add keeps the chosen mitzva and a start point. The second takes mitzva 1 and the
    // checked box as true.
    EXPECT_EQ(window->studyList().entry(0).values,
              BookEntry(ChinuchEntry{4, 5, 3, false, ChinuchEntry::kStartAt}));
    EXPECT_EQ(window->studyList().entry(1).values,
              BookEntry(ChinuchEntry{4, 1, 3, true, ChinuchEntry::kOnlyPortion}));
    // The list's row 1, column 7 names the portion of the second entry.
    EXPECT_EQ(control<NewListBox>("NLst")->List(1, 7), QStringLiteral("פרשת בא"));
}

// An entry loaded into its panel reads back unchanged, whatever the panel showed before: each
// book's second entry needs its lists refilled in the right order (page sides past the last
// folio, a siman away from its topic's first, a verse that moves the portion). Every panel is
// handed every entry, and only the entry's own panel takes it.
TEST_F(BookPanelsTest, AShownEntryReadsBackAndTheOtherPanelsKeepTheirs) {
    // Entries for all eight panels in panel order, two or three per book. Each book's last entry
    // leaves its panel in the state checked after the loop.
    const BookEntry entries[] = {
        BavliEntry{1, 10, true, 2, 0, BavliEntry::kStartAt},
        BavliEntry{1, 100, false, 3, 1, BavliEntry::kLimitToTractate},
        BavliEntry{2, 5, true, 1, 0, BavliEntry::kDailyCycle},
        MishnayotEntry{2, 3, 4, 0, 6, MishnayotEntry::kByMishna, MishnayotEntry::kStartAt},
        MishnayotEntry{2, 1, 1, 2, 2, MishnayotEntry::kByChapter, MishnayotEntry::kLimitToTractate},
        MishnaBeruraEntry{1, 8, 3, 1, 2, 1, MishnaBeruraEntry::kBySimanim, 4, false, true},
        MishnaBeruraEntry{1, TopicFirstSiman(3) + 2, 1, 1, 3, 1, MishnaBeruraEntry::kByTopic, 5,
                          true, false},
        MishnaBeruraEntry{4, 697, 1, 7, MishnaBeruraTopicCount(), 2, MishnaBeruraEntry::kByPages, 5,
                          true, true},
        TorahEntry{1, 28, 10, 3, TorahEntry::kLimitToPortion, 7, TorahEntry::kVerses},
        TorahEntry{1, 47, 28, 2, TorahEntry::kStartAt, 12, TorahEntry::kVerses},
        TorahEntry{2, 12, 1, 1, TorahEntry::kLimitToBook, 3, TorahEntry::kChapters},
        ProphetsEntry{Book::Neviim, 13, 1, 5, 2, ProphetsEntry::kStartAt, ProphetsEntry::kVerses},
        ProphetsEntry{Book::Ketuvim, 1, 119, 1, 3, ProphetsEntry::kLimitToBook,
                      ProphetsEntry::kChapters},
        ProphetsEntry{Book::Ketuvim, 2, 3, 7, 4, ProphetsEntry::kStartAt, ProphetsEntry::kVerses},
        KitzurEntry{2, 9, 4},
        ChinuchEntry{4, 5, 3, false, ChinuchEntry::kStartAt},
        ChinuchEntry{4, 1, 2, true, ChinuchEntry::kOnlyPortion},
    };
    for (const BookEntry& entry : entries) {
        // The entry's own book picks the one panel that must take it.
        const Book book = *TypedEntry{{}, entry}.book();
        SCOPED_TRACE(static_cast<int>(book));
        std::vector<BookEntry> before;
        // Each panel's entry before the hand-out, to show the panels of other books are left
        // alone.
        for (int i = 0; i < 8; ++i)
            before.push_back(panel(i).entry());
        for (int i = 0; i < 8; ++i)
            panel(i).showEntry(entry);
        for (int i = 0; i < 8; ++i) {
            // The entry's own panel must give back exactly the entry it was handed.
            if (i == static_cast<int>(book))
                EXPECT_TRUE(panel(i).entry() == entry);
            else
                EXPECT_TRUE(panel(i).entry() == before[i]) << "panel " << i;
        }
    }
    // Entries are shown in order, so each panel ends on its book's last entry. For the Talmud that
    // is the daily cycle, which locks the tractate and weekdays; for the Chinuch it is the whole
    // portion, which locks the mitzva.
    EXPECT_FALSE(control<QComboBox>("CmbBavliMas")->isEnabled()) << "the daily folio was shown";
    EXPECT_FALSE(control<QCheckBox>("ChkDays(0)")->isEnabled());
    EXPECT_FALSE(control<QComboBox>("CmbChinuchMitsva")->isEnabled()) << "the whole portion";
}

} // namespace
} // namespace darvona::test
