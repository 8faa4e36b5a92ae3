#include "WindowFixture.h"

#include "listcontrol/NewListBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace darvona::test {
namespace {

class LanguageTest : public WindowTest {
  protected:
    LanguageTest() : WindowTest(true) {}
};

const QString kKitzurHebrew = QStringLiteral("קיצור שו\"ע (הר' גנצפריד)");

TEST_F(LanguageTest, SwitchesTheWholeWindowToEnglishAndBack) {
    window->CmdAdd->click();
    window->OptLanguage[1]->click();
    EXPECT_TRUE(window->english());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Darvona"));
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window->Fram[6]->title(), QStringLiteral("Kitsur shulchan aruch"));
    EXPECT_EQ(window->Fram[0]->title(), QStringLiteral("Talmud bavli"));
    EXPECT_EQ(window->OptBavli[2]->text(), QStringLiteral("\"Hadaf hayomi\""));
    EXPECT_EQ(window->LblLstDate->text(), QStringLiteral("Dtae"));
    EXPECT_EQ(window->CmdClear->text(), QStringLiteral("Clean"));
    EXPECT_EQ(window->LstSfarim->font().pointSize(), 10);
    EXPECT_EQ(window->NLst->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->TxtDate->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->CmdAdd->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window->NLst->List(0, 5), QStringLiteral("תלמוד בבלי")) << "rows stay Hebrew";
    EXPECT_EQ(position(window->CmbBavliMas), 1) << "selections survive the switch";

    window->NLst->setListIndex(-1);
    window->CmdDel_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Choose a row to delete."));
    EXPECT_FALSE(dialogs.boxes[0].rightToLeft);

    window->OptLanguage[0]->click();
    EXPECT_FALSE(window->english());
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->Fram[6]->title(), kKitzurHebrew);
    EXPECT_EQ(window->LstSfarim->item(6)->text(), kKitzurHebrew);
    EXPECT_EQ(window->LblLstDate->text(), QStringLiteral("תאריך"));
    EXPECT_EQ(window->LstSfarim->font().pointSize(), 12);
}

TEST_F(LanguageTest, BooksAreToldApartByPositionInEitherLanguage) {
    window->OptLanguage[1]->click();
    window->OptLanguage[0]->click();
    chooseBook(6);
    window->TxtKSHASeifimPDay->clear();
    EXPECT_FALSE(window->CmdAdd->isEnabled());
    QTest::keyClicks(window->TxtKSHASeifimPDay, QStringLiteral("3"));
    EXPECT_TRUE(window->CmdAdd->isEnabled());
    window->OptLanguage[1]->click();
    chooseBook(1);
    QTest::mousePress(window->CmdAdd, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "the summary answers the Mishnayot position";
}

TEST_F(LanguageTest, DeveloperSwitchShowsTheLanguageButtonsAndHiddenList) {
    EXPECT_FALSE(window->OptLanguage[0]->isHidden());
    EXPECT_FALSE(window->NLstNum->isHidden());
    WindowTest::window = std::make_unique<MainWindow>(false);
    EXPECT_TRUE(window->OptLanguage[1]->isHidden());
    EXPECT_TRUE(window->NLstNum->isHidden());
    EXPECT_TRUE(window->OptLanguage[0]->isChecked());
    EXPECT_FALSE(window->english());
    EXPECT_EQ(window->FramBooks->title(), QStringLiteral("בחר ספר:"));
}

} // namespace
} // namespace darvona::test
