#include "WindowFixture.h"
#include "listcontrol/NewListBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <map>

namespace darvona::test {
namespace {

class KeyboardTest : public WindowTest {
  protected:
    // The tab stops in their order, from the book chooser round to it again.
    std::vector<QWidget*> tabStops() {
        control<QWidget>("LstSfarim")->setFocus();
        std::vector<QWidget*> stops;
        for (int step = 0; step < 200; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (std::find(stops.begin(), stops.end(), focus) != stops.end())
                break;
            stops.push_back(focus);
        }
        return stops;
    }
    // The window around a control, where a focus mark is drawn.
    QImage around(const QWidget* control) const {
        const QPoint at = control->mapTo(window.get(), QPoint());
        return window->grab(QRect(at, control->size()).adjusted(-4, -4, 4, 4)).toImage();
    }
};

TEST_F(KeyboardTest, TabWalksTheWeekdaysRowByRow) {
    showWindow();
    auto* first = control<QCheckBox>("ChkDays(0)");
    first->setFocus();
    QStringList reached;
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reached, (QStringList{"ChkDays(1)", "ChkDays(2)", "ChkDays(3)", "ChkDays(4)",
                                    "ChkDays(5)", "ChkDays(6)", "ChkReviewDays(0)",
                                    "ChkReviewDays(1)", "ChkReviewDays(2)", "ChkReviewDays(3)",
                                    "ChkReviewDays(4)", "ChkReviewDays(5)", "ChkReviewDays(6)"}));
}

// Every place Tab stops at is a control, and it shows that it has the focus.
TEST_F(KeyboardTest, EveryTabStopShowsItsFocus) {
    showWindow();
    window->CmdAdd_Click(); // the list and its commands take the focus too
    const std::vector<QWidget*> stops = tabStops();
    ASSERT_GT(stops.size(), 40u);
    for (QWidget* stop : stops) {
        SCOPED_TRACE(stop->objectName().toStdString());
        EXPECT_FALSE(stop->objectName().isEmpty()) << stop->metaObject()->className();
        stop->setFocus();
        const QImage focused = around(stop);
        stop->clearFocus();
        EXPECT_FALSE(around(stop) == focused);
    }
}

// The buttons, like the menus, have Alt letters, none used twice, in both languages.
TEST_F(KeyboardTest, ButtonsHaveAltLettersOfTheirOwn) {
    showWindow();
    window->CmdAdd_Click();
    for (const bool english : {false, true}) {
        window->setEnglish(english);
        std::map<QString, QString> letters; // the letter, and whose it is
        const auto take = [&](const QString& caption, const QString& owner) {
            const QKeySequence alt = QKeySequence::mnemonic(caption);
            EXPECT_FALSE(alt.isEmpty()) << owner.toStdString() << " in " << english;
            const auto [at, added] = letters.emplace(alt.toString(), owner);
            EXPECT_TRUE(added) << owner.toStdString() << " takes " << at->second.toStdString()
                               << "'s letter, in " << english;
        };
        for (QAction* menu : window->menuBar()->actions())
            take(menu->text(), menu->text());
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            // ▲ and ▼ have the edit menu's keys, Ctrl+Up and Ctrl+Down.
            if (button->text().size() > 1 || button->text().at(0).isLetter())
                take(button->text(), button->objectName());
        }
    }
    // A button's letter presses it as a click would, shown pressed for a moment.
    auto* list = control<NewListBox>("NLst");
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Alt+D")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->ListCount() == 0; })) << "Alt+D deletes";
    window->setEnglish(false);
    EXPECT_EQ(control<QPushButton>("CmdAdd")->shortcut(),
              QKeySequence(Qt::ALT | static_cast<Qt::Key>(QChar(u'ה').unicode())));
}

} // namespace
} // namespace darvona::test
