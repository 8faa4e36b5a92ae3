/*
 * Checks the window's recent-plans menu across two window lifetimes that share one preference
 * store. The fixture clears that store when it is built and again when it is torn down, so each
 * test starts with an empty list and leaves none behind. The scripted dialogs hand out the queued
 * file names and record each message box shown.
 */
#include "TempDir.h"
#include "WindowFixture.h"
#include "window/Preferences.h"
#include "window/RecentPlans.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

namespace darvona::test {
namespace {

class RecentPlansTest : public ::testing::Test {
  protected:
    RecentPlansTest() { OpenPreferenceStore()->clear(); }
    ~RecentPlansTest() override { OpenPreferenceStore()->clear(); }

    QString inDir(const char* name) const {
        return QString::fromStdString(dir.file(name).string());
    }
    static QList<QAction*> recent(const MainWindow& window) {
        return findControl<QMenu>(window, "MnuRecent")->actions();
    }

    FixedDay today;
    TempDir dir;
    ScriptedDialogs dialogs;
};

// The plans saved or loaded are offered again, the latest first, in this run and the next; one
// that is gone leaves the list once its failure is told.
TEST_F(RecentPlansTest, PlansSavedOrLoadedAreOfferedAgain) {
    {
        MainWindow window(false);
        window.setDialogs(&dialogs);
        EXPECT_FALSE(findControl<QMenu>(window, "MnuRecent")->isEnabled());
        // The first save asks for a name and takes "one". Save As, after a second entry is added,
        // takes "two". So one.lst holds one entry and two.lst holds two.
        window.CmdAdd_Click();
        dialogs.files = {inDir("one"), inDir("two")};
        findControl<QPushButton>(window, "CmdSave")->click();
        window.CmdAdd_Click();
        findControl<QAction>(window, "MnuSaveAs")->trigger();
        ASSERT_EQ(recent(window).size(), 2);
        EXPECT_TRUE(recent(window)[0]->text().contains("two.lst"));
        // Items are prefixed by position with an accelerator, "&2 " for the second, while the
        // latest saved plan sits first.
        EXPECT_TRUE(recent(window)[1]->text().startsWith("&2 "));
    }
    // A fresh window reads the list that the first window wrote to the shared store.
    MainWindow next(false);
    next.setDialogs(&dialogs);
    ASSERT_EQ(recent(next).size(), 2);
    // Loading the second item, one.lst, moves it to the front, which leaves two.lst second.
    recent(next)[1]->trigger();
    EXPECT_EQ(next.studyList().ListCount(), 1) << "one.lst, with its one entry";
    EXPECT_TRUE(recent(next)[0]->text().contains("one.lst"));

    // With two.lst gone, triggering it fails, shows exactly one box and drops the item, leaving
    // only one.lst.
    QFile::remove(inDir("two.lst"));
    recent(next)[1]->trigger();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    ASSERT_EQ(recent(next).size(), 1);
    EXPECT_TRUE(recent(next)[0]->text().contains("one.lst"));
}

} // namespace
} // namespace darvona::test
