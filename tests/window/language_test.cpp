/*
 * Tests how the window switches between Hebrew and English. Each switch must retranslate captions,
 * titles, messages and Qt's own dialogs, and change the window's layout direction and font size.
 * Plan rows stay Hebrew and selections survive. Tests drive the window through the fixture's
 * `control<T>(name)`, `panel(i)` and `chooseBook(i)` helpers, and read what the window reported
 * from `dialogs.boxes`. Two tests render widgets to images and compare the pixels, and the menu
 * test checks that the language choice is stored for the next start.
 */
#include "WindowFixture.h"

#include "listcontrol/NewListBox.h"
#include "window/Preferences.h"
#include "window/UserDialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTimer>

namespace darvona::test {
namespace {

// Passing true builds the window with the developer switch: the last test shows that true leaves
// the `OptLanguage` buttons and `NLstNum` visible, and false hides them.
class LanguageTest : public WindowTest {
  protected:
    LanguageTest() : WindowTest(true) {}
};

// The Hebrew title expected on panel 6 and on item 6 of `LstSfarim` once the window is back in
// Hebrew.
const QString kKitzurHebrew = QStringLiteral("קיצור שו\"ע (הר' גנצפריד)");

TEST_F(LanguageTest, SwitchesTheWholeWindowToEnglishAndBack) {
    control<QPushButton>("CmdAdd")->click();
    control<QRadioButton>("OptLanguage(1)")->click();
    EXPECT_TRUE(window->english());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Darvona[*]"));
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(panel(6).title(), QStringLiteral("Kitzur Shulchan Aruch"));
    EXPECT_EQ(panel(0).title(), QStringLiteral("Talmud Bavli"));
    EXPECT_EQ(control<QRadioButton>("OptBavli(2)")->text(), QStringLiteral("Daf Yomi"));
    EXPECT_EQ(control<QLabel>("LblLstDate")->text(), QStringLiteral("Date"));
    EXPECT_EQ(control<QPushButton>("CmdClear")->text(), QStringLiteral("Clea&r"));
    EXPECT_EQ(control<QListWidget>("LstSfarim")->font().pointSize(), 10);
    // The plan list and the date field keep right-to-left in English, since their content is
    // Hebrew, while `CmdAdd` follows the window.
    EXPECT_EQ(control<NewListBox>("NLst")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(control<QLineEdit>("TxtDate")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(control<QPushButton>("CmdAdd")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(control<NewListBox>("NLst")->List(0, 5), QStringLiteral("תלמוד בבלי"))
        << "rows stay Hebrew";
    EXPECT_EQ(position(control<QComboBox>("CmbBavliMas")), 1) << "selections survive the switch";

    // With no row selected, delete can only answer with a message, which must be in English and
    // laid out left-to-right.
    control<NewListBox>("NLst")->setListIndex(-1);
    window->CmdDel_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Choose a row to delete."));
    EXPECT_FALSE(dialogs.boxes[0].rightToLeft);

    control<QRadioButton>("OptLanguage(0)")->click();
    EXPECT_FALSE(window->english());
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(panel(6).title(), kKitzurHebrew);
    EXPECT_EQ(control<QListWidget>("LstSfarim")->item(6)->text(), kKitzurHebrew);
    EXPECT_EQ(control<QLabel>("LblLstDate")->text(), QStringLiteral("תאריך"));
    EXPECT_EQ(control<QListWidget>("LstSfarim")->font().pointSize(), 12);
}

// Switching there and back first makes sure book identity does not depend on which language the
// captions were built in.
TEST_F(LanguageTest, BooksAreToldApartByPositionInEitherLanguage) {
    control<QRadioButton>("OptLanguage(1)")->click();
    control<QRadioButton>("OptLanguage(0)")->click();
    chooseBook(6);
    // An empty seifim-per-day field disables `CmdAdd`, and typing a value enables it again.
    control<QLineEdit>("TxtKSHASeifimPDay")->clear();
    EXPECT_FALSE(control<QPushButton>("CmdAdd")->isEnabled());
    QTest::keyClicks(control<QLineEdit>("TxtKSHASeifimPDay"), QStringLiteral("3"));
    EXPECT_TRUE(control<QPushButton>("CmdAdd")->isEnabled());
    control<QRadioButton>("OptLanguage(1)")->click();
    chooseBook(1);
    // Shift with a right press on `CmdAdd` asks for a summary of book 1 after the switch to
    // English; exactly one box must appear.
    QTest::mousePress(control<QPushButton>("CmdAdd"), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "the summary answers the Mishnayot position";
}

// A caption drawn in the direction of its own text looks exactly like the same caption wrapped
// in an explicit embedding of that direction; drawn the other way, its closing colon or its
// Latin word lands on the wrong side.
TEST_F(LanguageTest, EveryCaptionReadsInTheDirectionOfItsText) {
    // `isVisible` below is false for every child of a hidden window, so without `show` the loop
    // would check nothing.
    window->show();
    for (const bool english : {false, true}) {
        control<QRadioButton>(arrayName("OptLanguage", english ? 1 : 0))->click();
        for (int book = 0; book < 8; ++book) {
            chooseBook(book);
            // Checks every visible button text and group title for each of the 8 books in each
            // language.
            for (QWidget* control : window->findChildren<QWidget*>()) {
                auto* button = qobject_cast<QAbstractButton*>(control);
                auto* frame = qobject_cast<QGroupBox*>(control);
                if (!control->isVisible() || !(button || frame))
                    continue;
                const QString caption = button ? button->text() : frame->title();
                if (caption.isEmpty())
                    continue;
                SCOPED_TRACE(caption.toStdString());
                const auto setCaption = [&](const QString& text) {
                    button ? button->setText(text) : frame->setTitle(text);
                };
                const QImage shown = control->grab().toImage();
                // U+202B and U+202A open a right-to-left or left-to-right embedding and U+202C
                // closes it. For example, "בחר ספר:" is right-to-left, so it is wrapped in U+202B
                // … U+202C.
                const QChar embedding = caption.isRightToLeft() ? QChar(0x202B) : QChar(0x202A);
                setCaption(embedding + caption + QChar(0x202C));
                const QImage expected = control->grab().toImage();
                // Restores the caption so that later books and the other language start from the
                // window's own text.
                setCaption(caption);
                EXPECT_TRUE(shown == expected);
            }
        }
    }
}

// The closed box shows its item against the right edge; the open list must too, in both
// languages, since its items are Hebrew. The open list draws its items as menu items in the
// list's own direction.
TEST_F(LanguageTest, DropDownItemsStandAgainstTheRightEdge) {
    for (const bool english : {false, true}) {
        control<QRadioButton>(arrayName("OptLanguage", english ? 1 : 0))->click();
        const QComboBox* combo = control<QComboBox>("CmbBavliMas");
        // Draws item 1 of `CmbBavliMas` the way its open list would. `initFrom` copies the combo's
        // direction and palette, so the result depends on the combo's layout direction.
        QStyleOptionMenuItem item;
        item.initFrom(combo);
        item.rect = QRect(0, 0, 200, 24);
        item.text = combo->itemText(1);
        item.menuItemType = QStyleOptionMenuItem::Normal;
        QImage drawn(item.rect.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        combo->style()->drawControl(QStyle::CE_MenuItem, &item, &painter, combo);
        painter.end();

        int leftmost = item.rect.right(), rightmost = item.rect.left();
        for (int x = 0; x < drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (drawn.pixel(x, y) != drawn.pixel(0, 0)) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        ASSERT_LT(leftmost, rightmost) << "the item shows its text";
        // The gap to the right edge must be smaller than the gap to the left. For example, ink
        // from x 120 to 190 leaves 199 − 190 = 9 on the right against 120 on the left.
        EXPECT_LT(item.rect.right() - rightmost, leftmost) << "english: " << english;
    }
}

TEST_F(LanguageTest, QtDialogsSpeakTheInterfaceLanguage) {
    struct Seen {
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QStringList texts;
    };
    // What the real message box and file dialog show, read while they are open.
    const auto messageBox = [](bool rightToLeft) {
        Seen seen;
        // The zero-delay timer fires inside the dialog's own modal loop. It reads the open dialog
        // and rejects it so that `message` returns; `seen` is still alive because `message` blocks
        // until then.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.direction = box->layoutDirection();
            for (QAbstractButton* button : box->buttons())
                seen.texts << button->text();
            box->reject();
        });
        QtUserDialogs(nullptr).message(QStringLiteral("?"), QStringLiteral("Darvona"),
                                       StyleYesNoCancel, rightToLeft);
        return seen;
    };
    const auto fileDialog = [] {
        Seen seen;
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen.direction = dialog->layoutDirection();
            for (QLabel* label : dialog->findChildren<QLabel*>())
                seen.texts << label->text();
            dialog->reject();
        });
        QtUserDialogs(nullptr).openFileName(QStringLiteral("Darvona"), QDir::tempPath(), {});
        return seen;
    };

    const Seen hebrewBox = messageBox(true);
    ASSERT_EQ(hebrewBox.texts.size(), 3);
    EXPECT_FALSE(hebrewBox.texts.contains(QStringLiteral("&Yes")));
    // Joined together, the three button texts must read right-to-left, so they are not left in
    // English.
    EXPECT_TRUE(hebrewBox.texts.join(QString()).isRightToLeft());
    const Seen hebrewDialog = fileDialog();
    EXPECT_EQ(hebrewDialog.direction, Qt::RightToLeft);
    ASSERT_FALSE(hebrewDialog.texts.isEmpty());
    EXPECT_FALSE(hebrewDialog.texts.contains(QStringLiteral("Look in:")));

    // After the switch, the same helpers must show Qt's English texts and a left-to-right layout.
    control<QRadioButton>("OptLanguage(1)")->click();
    EXPECT_TRUE(messageBox(false).texts.contains(QStringLiteral("&Yes")));
    const Seen englishDialog = fileDialog();
    EXPECT_EQ(englishDialog.direction, Qt::LeftToRight);
    EXPECT_TRUE(englishDialog.texts.contains(QStringLiteral("Look in:")));
}

// Everyone reaches English through the menu named in both languages, and the next start keeps it.
TEST(LanguageMenuTest, EnglishForEveryoneKeptForTheNextStart) {
    // The store is cleared before and after, so this test neither depends on nor leaks a stored
    // language.
    OpenPreferenceStore()->clear();
    FixedDay today;
    {
        MainWindow window(false);
        auto* menu = findControl<QMenu>(window, "MnuLanguage");
        EXPECT_EQ(menu->title(), QStringLiteral("ש&פה / \u2068Language\u2069"));
        // Without the developer switch the language buttons are hidden and only the menu can
        // change the language.
        EXPECT_TRUE(findControl<QRadioButton>(window, "OptLanguage(1)")->isHidden());
        findControl<QAction>(window, "MnuEnglish")->trigger();
        EXPECT_TRUE(window.english());
        EXPECT_EQ(findControl<QPushButton>(window, "CmdClear")->text(), QStringLiteral("Clea&r"));
        EXPECT_TRUE(findControl<QAction>(window, "MnuEnglish")->isChecked());
        EXPECT_EQ(menu->title(), QStringLiteral("&Language / \u2068שפה\u2069"));
        window.close();
    }
    {
        // A second window built after the first was closed must start in English from the stored
        // choice.
        MainWindow next(false);
        EXPECT_TRUE(next.english());
        EXPECT_EQ(next.layoutDirection(), Qt::LeftToRight);
        findControl<QAction>(next, "MnuHebrew")->trigger();
        EXPECT_FALSE(next.english());
        next.close();
    }
    OpenPreferenceStore()->clear();
}

TEST_F(LanguageTest, DeveloperSwitchShowsTheLanguageButtonsAndHiddenList) {
    EXPECT_FALSE(control<QRadioButton>("OptLanguage(0)")->isHidden());
    EXPECT_FALSE(control<NewListBox>("NLstNum")->isHidden());
    // Replaces the fixture's developer window with one built without the switch.
    WindowTest::window = std::make_unique<MainWindow>(false);
    EXPECT_TRUE(control<QRadioButton>("OptLanguage(1)")->isHidden());
    EXPECT_TRUE(control<NewListBox>("NLstNum")->isHidden());
    EXPECT_TRUE(control<QRadioButton>("OptLanguage(0)")->isChecked());
    EXPECT_FALSE(window->english());
    // A fresh window starts in Hebrew with the Hebrew book-frame title.
    EXPECT_EQ(control<QGroupBox>("FramBooks")->title(), QStringLiteral("בחר ספר:"));
}

} // namespace
} // namespace darvona::test
