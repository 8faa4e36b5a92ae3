/*
 * Tests the main window's commands end to end: running a schedule, stopping it, saving, loading,
 * opening a plan at start, asking before an unsaved plan is dropped, and keeping preferences
 * across starts. The fixture's `dialogs` object supplies the file names and answers the commands
 * ask for. It also records every message box and the folder each file dialog opened in. Its hooks
 * run while a command waits on a dialog. Tests that build several windows clear the preference
 * store before and after, so stored choices do not leak between tests.
 */
#include "window/MainWindowCommands.h"

#include "TempDir.h"
#include "WindowFixture.h"
#include "listcontrol/NewListBox.h"
#include "window/AboutWindow.h"
#include "window/FileLocations.h"
#include "window/HelpWindow.h"
#include "window/Preferences.h"
#include "window/TodayView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

namespace darvona {
namespace {

// Adds a temporary folder for plan and schedule files, and a helper that builds a three-row plan.
class MainWindowCommandsTest : public test::WindowTest {
  protected:
    // Three books on the window: the end of Deuteronomy, the last siman of the Kitzur Shulchan
    // Aruch and the last tractate of the Mishna by chapters.
    void composeThreeBooks() {
        // A fixed start date keeps the built plan the same on every run.
        control<QLineEdit>("TxtDate")->setText("01/01/2026");
        chooseBook(3);
        control<QComboBox>("CmbSeferTora")->setCurrentIndex(4);
        control<QComboBox>("CmbPerekTora")->setCurrentIndex(33);
        control<QRadioButton>("OptTora(1)")->click();
        window->CmdAdd_Click();
        chooseBook(6);
        control<QComboBox>("CmbKSHASiman")
            ->setCurrentIndex(control<QComboBox>("CmbKSHASiman")->count() - 1);
        window->CmdAdd_Click();
        chooseBook(1);
        control<QRadioButton>("OptMishna(0)")->click();
        control<QComboBox>("CmbMasechet")
            ->setCurrentIndex(control<QComboBox>("CmbMasechet")->count() - 1);
        control<QRadioButton>("OptMishPerek(1)")->click();
        control<QLineEdit>("TxtMishnayot")->setText("1");
        window->CmdAdd_Click();
        // The later tests depend on all three adds having succeeded.
        ASSERT_EQ(window->studyList().ListCount(), 3);
    }
    QString inDir(const char* name) const {
        return QString::fromStdString(dir.file(name).string());
    }

    test::TempDir dir;
};

TEST_F(MainWindowCommandsTest, WholeRunFromTheWindowWritesTheScheduleAndUnlocksAgain) {
    composeThreeBooks();
    struct Locked {
        bool stopShown, listLocked, optionsLocked, runLocked, menuLocked;
    } during{};
    // The file dialog opens while the run is still going, so this hook records what was locked at
    // that moment.
    dialogs.onFileDialog = [&] {
        during = {
            !control<QPushButton>("CmdStop")->isHidden(), !control<QWidget>("FramAdd")->isEnabled(),
            !control<QGroupBox>("FramMain")->isEnabled(),
            !control<QPushButton>("CmdDo")->isEnabled(), !control<QAction>("MnuDo")->isEnabled()};
    };
    dialogs.files = {inDir("week")};
    dialogs.answers = {7};
    bool runShownAtTheEnd = true;
    // The final message comes last, so checking here shows whether the run's controls were hidden
    // before it.
    dialogs.onMessage = [&] {
        runShownAtTheEnd = !control<QPushButton>("CmdStop")->isHidden() ||
                           !control<QLabel>("LblProg")->isHidden() ||
                           !control<QProgressBar>("PrgRun")->isHidden();
    };
    control<QPushButton>("CmdDo")->click();

    EXPECT_TRUE(during.stopShown && during.listLocked && during.optionsLocked && during.runLocked &&
                during.menuLocked);
    EXPECT_FALSE(runShownAtTheEnd) << "the stop button and the progress go before the message";
    // The dialog returned "week", and the run wrote "week.txt".
    const std::string text = test::readFile(dir.file("week.txt"));
    EXPECT_NE(text.find("דברים"), std::string::npos);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(inDir("week.txt")));
    // No link or file was opened after the run.
    EXPECT_TRUE(dialogs.urls.empty());
    EXPECT_TRUE(control<QPushButton>("CmdStop")->isHidden());
    EXPECT_TRUE(control<QWidget>("FramAdd")->isEnabled());
    EXPECT_TRUE(control<QGroupBox>("FramMain")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CmdDo")->isEnabled());
    EXPECT_TRUE(control<QAction>("MnuDo")->isEnabled());
    // The run leaves the last row, index 2, selected.
    EXPECT_EQ(control<NewListBox>("NLst")->ListIndex(), 2);
}

// A run reads the plan: neither the Today view's marks nor re-planning may change it meanwhile,
// and the Today view stays open to read.
TEST_F(MainWindowCommandsTest, ARunLocksTodayReplanAndTheTodayViewsMarks) {
    window->CmdAdd_Click(); // studied from today
    window->showToday();
    auto* lines = control<QTreeWidget>("TodayLines");
    ASSERT_GT(lines->topLevelItemCount(), 0);
    QTreeWidgetItem* mark = lines->topLevelItem(0);
    ASSERT_TRUE(mark->data(0, Qt::CheckStateRole).isValid());
    struct Free {
        bool today, replan, marking, viewShown;
    };
    const auto free = [&] {
        return Free{control<QAction>("MnuToday")->isEnabled(),
                    control<QAction>("MnuReplan")->isEnabled(),
                    lines->topLevelItem(0)->flags().testFlag(Qt::ItemIsUserCheckable),
                    window->todayView()->isVisible()};
    };
    // Each of these is free before the run, so the checks during the run show a real change.
    ASSERT_TRUE(free().today && free().replan && free().marking);
    Free during{};
    dialogs.onFileDialog = [&] { during = free(); };
    dialogs.files = {inDir("week")};
    // The answer to the run's closing question.
    dialogs.answers = {AnswerNo};
    control<QPushButton>("CmdDo")->click();

    EXPECT_FALSE(during.today || during.replan || during.marking);
    EXPECT_TRUE(during.viewShown);
    const Free after = free();
    EXPECT_TRUE(after.today && after.replan && after.marking);
}

TEST_F(MainWindowCommandsTest, StopButtonEndsTheRunBeforeTheFileIsChosen) {
    composeThreeBooks();
    window->show();
    bool asked = false;
    dialogs.onFileDialog = [&] { asked = true; };
    // Clicked while the first entry is being calculated: the walk lets the window see it.
    QTimer::singleShot(0, control<QPushButton>("CmdStop"), &QPushButton::click);
    control<QPushButton>("CmdDo")->click();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(control<QPushButton>("CmdStop")->isHidden());
    EXPECT_TRUE(control<QPushButton>("CmdDo")->isEnabled());
}

TEST_F(MainWindowCommandsTest, SaveAndLoadThroughTheWindow) {
    composeThreeBooks();
    control<QRadioButton>("OptOutlook(1)")->click();
    // The save is given "plan" and the load reads "plan.lst", so the save added the ".lst"
    // extension.
    dialogs.files = {inDir("plan"), inDir("plan.lst")};
    control<QPushButton>("CmdSave")->click();
    const StudyList saved = window->studyList();
    control<QPushButton>("CmdClear")->click();
    control<QRadioButton>("OptOutlook(0)")->click();

    control<QPushButton>("CmdOpen")->click();
    EXPECT_EQ(window->studyList(), saved);
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 3);
    EXPECT_TRUE(control<QRadioButton>("OptOutlook(1)")->isChecked());
    EXPECT_TRUE(control<QPushButton>("CmdDo")->isEnabled());
}

TEST_F(MainWindowCommandsTest, FailedLoadKeepsTheListAndSaysWhy) {
    composeThreeBooks();
    test::writeFile(dir.file("bad.lst"), "not an options line\r\n");
    dialogs.answers = {7}; // drop the unsaved plan
    dialogs.files = {inDir("bad.lst")};
    control<QAction>("MnuOpen")->trigger();
    EXPECT_EQ(window->studyList().ListCount(), 3);
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 3);
    // The first box is the question about the unsaved plan, the second is the failure naming the
    // file.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_TRUE(dialogs.boxes[1].text.contains("bad.lst"));
}

TEST_F(MainWindowCommandsTest, PlanNamedAtStartLoadsAsTheLoadCommandDoes) {
    // Personal format with the weekday, Hebrew-date, time and duration columns, three entries.
    window->commands().openDefinitions(DARVONA_SOURCE_DIR "/examples/tanach-by-chapters.lst");
    // The list was empty, so the plan replaced it without a box.
    EXPECT_TRUE(dialogs.boxes.empty()); // an empty list is replaced without a question
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 3);
    EXPECT_TRUE(control<QRadioButton>("OptOutlook(0)")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("ChkHDate")->isChecked() &&
                control<QCheckBox>("ChkTime")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("ChkLDate")->isChecked());
    EXPECT_TRUE(control<QPushButton>("CmdDo")->isEnabled() &&
                control<QPushButton>("CmdSave")->isEnabled());
}

// After a load the selected row and the commands on it agree: the last row is selected, so it
// can be deleted, started after and moved up, not down.
TEST_F(MainWindowCommandsTest, ALoadedPlanSelectsItsLastRowWithItsCommands) {
    window->commands().openDefinitions(DARVONA_SOURCE_DIR "/examples/tanach-by-chapters.lst");
    EXPECT_EQ(control<NewListBox>("NLst")->ListIndex(), 2);
    for (const char* name : {"CmdDel", "CmdStartAfter", "CmdUp"})
        EXPECT_TRUE(control<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(control<QPushButton>("CmdDown")->isEnabled());
}

TEST_F(MainWindowCommandsTest, DamagedPlanAtStartSaysWhyAndLeavesTheListEmpty) {
    test::writeFile(dir.file("damaged.lst"), "1|1|0\r\n");
    window->commands().openDefinitions(inDir("damaged.lst"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("damaged.lst"));
    EXPECT_EQ(control<NewListBox>("NLst")->ListCount(), 0);
    EXPECT_FALSE(control<QPushButton>("CmdDo")->isEnabled());
}

TEST_F(MainWindowCommandsTest, AnUnsavedPlanIsOfferedForSavingBeforeItIsDropped) {
    enum Command { Exit, Clear, Load };
    struct Case {
        Command command;
        int answer;
        bool saved;   // a definitions file was written
        bool dropped; // the command went on
    };
    // Yes saves and then goes on; No goes on without saving; Cancel keeps the plan and the window
    // as they were.
    const Case cases[] = {
        {Exit, AnswerYes, true, true},      {Exit, AnswerNo, false, true},
        {Exit, AnswerCancel, false, false}, {Clear, AnswerYes, true, true},
        {Clear, AnswerNo, false, true},     {Clear, AnswerCancel, false, false},
        {Load, AnswerYes, true, true},      {Load, AnswerNo, false, true},
        {Load, AnswerCancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " answered " << c.answer);
        // A fresh window for each case. Resetting `dialogs` after `setDialogs` clears what the
        // previous case recorded, and the window reports to the same object.
        window = std::make_unique<MainWindow>(false);
        window->setDialogs(&dialogs);
        window->show();
        dialogs = {};
        window->CmdAdd_Click();
        const QString file = inDir("kept.lst");
        QFile::remove(file);
        dialogs.answers = {c.answer};
        dialogs.files = {file}; // the save dialog, when Yes saves first
        int fileDialogs = 0;
        dialogs.onFileDialog = [&] { ++fileDialogs; };
        switch (c.command) {
        case Exit:
            control<QPushButton>("CmdExit")->click();
            EXPECT_EQ(window->isVisible(), !c.dropped);
            break;
        case Clear:
            control<QPushButton>("CmdClear")->click();
            EXPECT_EQ(window->studyList().ListCount(), c.dropped ? 0 : 1);
            break;
        case Load:
            control<QPushButton>("CmdOpen")->click();
            break;
        }
        // The save dialog when Yes saves first, the open dialog when a load goes on.
        EXPECT_EQ(fileDialogs, int(c.saved) + int(c.command == Load && c.dropped));
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.boxes[0].text,
                  "רשימת הלימוד שונתה מאז שנשמרה.\n\nהאם לשמור את השינויים?");
        EXPECT_EQ(dialogs.boxes[0].style, StyleQuestion);
        EXPECT_EQ(QFile::exists(file), c.saved);
    }
}

// Yes to saving on the way out, then cancelling the save dialog, just returns to the window.
TEST_F(MainWindowCommandsTest, CancellingTheSaveOnTheWayOutReturnsToTheWindow) {
    window->show();
    window->CmdAdd_Click();
    dialogs.answers = {AnswerYes};
    control<QPushButton>("CmdExit")->click();
    EXPECT_TRUE(window->isVisible());
    // Only the save dialog opened; with no file name supplied it counts as cancelled, and the exit
    // stops.
    EXPECT_EQ(dialogs.folders.size(), 1) << "the save dialog was cancelled";
    ASSERT_EQ(dialogs.boxes.size(), 1u) << dialogs.boxes.back().text.toStdString();
    EXPECT_EQ(dialogs.boxes[0].style, StyleQuestion);
}

// A plan file changed by another program (say `darvona-cli done`) since it was saved is not
// overwritten without asking: No keeps the other program's change.
TEST_F(MainWindowCommandsTest, SaveAsksBeforeOverwritingAFileChangedOnDisk) {
    window->CmdAdd_Click();
    dialogs.files = {inDir("plan.lst")};
    // The first save writes a new file, so there is nothing to ask.
    control<QPushButton>("CmdSave")->click();
    ASSERT_TRUE(dialogs.boxes.empty());
    QFile file(inDir("plan.lst"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Appending bytes makes the file on disk differ from what this window saved.
    file.write("\r\n");
    file.close();
    const QByteArray changed = [&] {
        QFile read(inDir("plan.lst"));
        read.open(QIODevice::ReadOnly);
        return read.readAll();
    }();
    window->CmdAdd_Click();
    dialogs.answers = {AnswerNo};
    control<QPushButton>("CmdSave")->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].style, StyleQuestion);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("שונה על ידי תוכנה אחרת"))
        << dialogs.boxes[0].text.toStdString();
    QFile kept(inDir("plan.lst"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // No left the other program's bytes untouched.
    EXPECT_EQ(kept.readAll(), changed);
    kept.close();
    dialogs.answers = {AnswerYes};
    control<QPushButton>("CmdSave")->click();
    // Yes overwrites without a further box.
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    QFile saved(inDir("plan.lst"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_NE(saved.readAll(), changed);
    // Saved, the file is the plan's own again.
    control<QPushButton>("CmdSave")->click();
    // After that save the file matches the plan again, so saving once more asks nothing.
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

// A start without a plan named opens the plan last saved, unless the preference is off.
TEST_F(MainWindowCommandsTest, AStartReopensTheLastPlan) {
    window->CmdAdd_Click();
    dialogs.files = {inDir("last.lst")};
    control<QPushButton>("CmdSave")->click();
    control<QPushButton>("CmdClear")->click();
    ASSERT_EQ(window->studyList().ListCount(), 0);
    // Turning the preference off makes `reopenLastPlan` do nothing even though a plan was saved.
    Preferences off = window->commands().currentPreferences();
    off.ReopenLastPlan = false;
    window->commands().applyPreferences(off);
    window->commands().reopenLastPlan();
    EXPECT_EQ(window->studyList().ListCount(), 0);
    off.ReopenLastPlan = true;
    window->commands().applyPreferences(off);
    window->commands().reopenLastPlan();
    EXPECT_EQ(window->studyList().ListCount(), 1);
    // The reopened plan becomes the window's current plan file.
    EXPECT_EQ(window->commands().planFile(), inDir("last.lst"));
}

// The file menu's tick is the preference: kept when the window closes, and the next start follows
// it.
TEST_F(MainWindowCommandsTest, TheReopenTickIsKeptAndTheNextStartFollowsIt) {
    OpenPreferenceStore()->clear();
    window->CmdAdd_Click();
    dialogs.files = {inDir("last.lst")};
    control<QPushButton>("CmdSave")->click();
    auto* reopen = control<QAction>("MnuReopenLastPlan");
    EXPECT_TRUE(reopen->isCheckable() && reopen->isChecked()) << "on by default";
    EXPECT_EQ(reopen->text().remove('&'), "פתח בהפעלה את התוכנית האחרונה");
    // The tick's caption follows the language like the rest of the window.
    window->setEnglish(true);
    EXPECT_EQ(reopen->text().remove('&'), "Reopen the last plan at start");
    reopen->trigger();
    EXPECT_FALSE(window->commands().currentPreferences().ReopenLastPlan);
    window->close();
    // The first start, with the tick off, stays empty and ticks it back on. The second start then
    // reopens the saved plan.
    for (const bool reopens : {false, true}) {
        MainWindow next(false);
        next.setDialogs(&dialogs);
        auto* tick = test::findControl<QAction>(next, "MnuReopenLastPlan");
        EXPECT_EQ(tick->isChecked(), reopens);
        next.commands().reopenLastPlan();
        EXPECT_EQ(next.studyList().ListCount(), reopens ? 1 : 0);
        if (!reopens)
            tick->trigger();
        next.close();
    }
    OpenPreferenceStore()->clear();
}

TEST_F(MainWindowCommandsTest, ASavedOrLoadedPlanIsDroppedWithoutAQuestion) {
    window->CmdAdd_Click();
    dialogs.files = {inDir("plan.lst"), inDir("plan.lst")};
    control<QPushButton>("CmdSave")->click();
    control<QPushButton>("CmdOpen")->click();
    EXPECT_EQ(window->studyList().ListCount(), 1);
    control<QPushButton>("CmdClear")->click();
    EXPECT_EQ(window->studyList().ListCount(), 0);
    EXPECT_TRUE(dialogs.boxes.empty());

    window->CmdAdd_Click();
    window->CmdAdd_Click(); // now the plan differs from the saved one
    control<QPushButton>("CmdClear")->click();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(window->studyList().ListCount(), 2) << "no answer keeps the plan";
}

TEST_F(MainWindowCommandsTest, FileDialogsOpenWhereTheUserLastChoseAFile) {
    OpenPreferenceStore()->clear();
    // A subfolder shows that the remembered folder is the one chosen, not the temporary folder
    // itself.
    QDir(QString::fromStdString(dir.path().string())).mkdir("plans");
    {
        MainWindow first(false);
        first.setDialogs(&dialogs);
        first.CmdAdd_Click();
        dialogs.files = {inDir("plans/week.lst")};
        test::findControl<QPushButton>(first, "CmdSave")->click();
        test::findControl<QPushButton>(first, "CmdOpen")->click(); // cancelled
        first.close();
    }
    MainWindow next(false);
    next.setDialogs(&dialogs);
    test::findControl<QPushButton>(next, "CmdOpen")->click();
    // Three file dialogs: the save, the cancelled open in the first window, and the open in the
    // next window.
    ASSERT_EQ(dialogs.folders.size(), 3);
    EXPECT_EQ(dialogs.folders[0],
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        << "the first time, in the user's documents, not beside the program";
    EXPECT_EQ(dialogs.folders[1], inDir("plans"));
    EXPECT_EQ(dialogs.folders[2], inDir("plans")) << "kept in the preferences";
    OpenPreferenceStore()->clear();
}

TEST(MainWindowPreferences, FirstStartShowsTheDefaultsAndClosingKeepsTheChoices) {
    OpenPreferenceStore()->clear();
    {
        MainWindow window(false);
        EXPECT_TRUE(test::findControl<QRadioButton>(window, "OptOutlook(0)")->isChecked());
        EXPECT_TRUE(test::findControl<QCheckBox>(window, "ChkWeekDay")->isChecked() &&
                    test::findControl<QCheckBox>(window, "ChkLDate")->isChecked());
        EXPECT_FALSE(test::findControl<QCheckBox>(window, "ChkHDate")->isChecked() ||
                     test::findControl<QCheckBox>(window, "ChkGrouping")->isChecked());
        EXPECT_TRUE(test::findControl<QRadioButton>(window, "OptEndDate(0)")->isChecked());
        EXPECT_EQ(test::findControl<QLineEdit>(window, "TxtEndDatePercent")->text(), "10");
        EXPECT_EQ(test::findControl<QLineEdit>(window, "TxtEndDateDays")->text(), "5");
        EXPECT_FALSE(test::findControl<QPushButton>(window, "CmdDo")->isEnabled() ||
                     test::findControl<QPushButton>(window, "CmdSave")->isEnabled());

        window.show();
        test::findControl<QCheckBox>(window, "ChkHDate")
            ->click(); // before the calendar-import format disables it
        test::findControl<QRadioButton>(window, "OptOutlook(1)")->click();
        test::findControl<QRadioButton>(window, "OptEndDate(1)")->click();
        test::findControl<QLineEdit>(window, "TxtEndDateDays")->setText("3");
        test::findControl<QPushButton>(window, "CmdExit")->click();
        EXPECT_FALSE(window.isVisible());
    }
    // Choosing `OptOutlook(1)` is stored under this key as the string "False".
    EXPECT_EQ(OpenPreferenceStore()->value("Properties/OptOutlook").toString(), "False");

    MainWindow next(false);
    EXPECT_TRUE(test::findControl<QRadioButton>(next, "OptOutlook(1)")->isChecked());
    EXPECT_TRUE(test::findControl<QCheckBox>(next, "ChkHDate")->isChecked());
    EXPECT_TRUE(test::findControl<QRadioButton>(next, "OptEndDate(1)")->isChecked());
    EXPECT_EQ(test::findControl<QLineEdit>(next, "TxtEndDateDays")->text(), "3");
    OpenPreferenceStore()->clear();
}

TEST_F(MainWindowCommandsTest, HelpOpensEvenWithoutItsFile) {
    control<QAction>("MnuOpenHelp")->trigger();
    auto* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(window->isEnabled());

    // A help window given the real help file shows its contents.
    HelpWindow real(nullptr, DARVONA_SOURCE_DIR "/src/app/Darvona.Hlp");
    EXPECT_TRUE(real.showContents());
    EXPECT_TRUE(real.browser()->toPlainText().contains("חישוב לפי תאריך סיום"));
}

TEST_F(MainWindowCommandsTest, HelpLabelUnderlinesUnderThePointer) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control<QLabel>("LblHelp"), &enter);
    EXPECT_TRUE(control<QLabel>("LblHelp")->font().underline());
    // Moving the mouse over the central widget, away from the label, removes the underline.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window->centralWidget(), &move);
    EXPECT_FALSE(control<QLabel>("LblHelp")->font().underline());
}

TEST_F(MainWindowCommandsTest, AboutOpensModallyOverTheWindow) {
    QString version;
    // The timer fires inside the About window's modal loop. It reads the version label and closes
    // the window so that `trigger` returns.
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget())) {
            version = about->LblVer->text();
            about->CmdClose->click();
        }
    });
    control<QAction>("MnuAbout")->trigger();
    EXPECT_TRUE(version.startsWith("גירסה: "));
}

} // namespace
} // namespace darvona
