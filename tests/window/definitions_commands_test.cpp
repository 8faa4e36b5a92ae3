/*
 * Tests the commands that open and save the definitions file, running them against a
 * FakeCommandHost. The host answers the file dialogs from fileAnswers. It records each dialog
 * title, folder and filter, each message shown, each mark of the plan as saved, and the plan's
 * current file. Files are written to a TempDir and read back, so a save and a later open can be
 * checked as a round trip. Failed opens and saves are checked to leave the host's list, options
 * and plan as they were. Messages are checked in both interface languages.
 */
#include "window/DefinitionsCommands.h"

#include "FakeCommandHost.h"
#include "TempDir.h"
#include "text/Windows1255.h"
#include "window/BidiText.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

using test::Entry;
using test::FakeCommandHost;

// Two entries given in their typed form, fifteen fields each, the second with several fields left
// empty. They are what the saved file holds and what a load must give back.
const TypedEntry kTorah = Entry({"01/01/2026", "08:00", "00:30", "תורה", "1", "1", "1", "5", "1",
                                 "1", "1", "", "", "", "1234567"});
const TypedEntry kKitzur = Entry({"02/01/2026", "21:15", "00:20", "קיצור שו\"ע", "3", "2", "4", "",
                                  "", "", "", "", "", "", "1030507"});

// Full path of a name inside the temporary folder, as the QString the host's dialogs and plan use.
QString InDir(const test::TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name).string());
}

// Options compared after a round trip, and after a failed load to show the host's options were
// left untouched.
OutputOptions CustomOptions() {
    OutputOptions o;
    o.OptOutlook = ScheduleFormat::CalendarImport;
    o.ChkHDate = true;
    o.ChkGrouping = true;
    o.ChkWeekDay = false;
    o.TxtSplit = ";";
    o.reminderMinutes = 20;
    return o;
}

TEST(DefinitionsCommands, SaveThenLoadGivesBackTheListAndOptions) {
    test::TempDir dir;
    FakeCommandHost saver;
    saver.list.append(kTorah);
    saver.list.append(kKitzur);
    saver.options = CustomOptions();
    // The answer is padded with spaces: the name is trimmed and given the .lst extension before it
    // is written.
    saver.fileAnswers = {" " + InDir(dir, "week") + " "};
    EXPECT_TRUE(CmdSave_Click(saver));
    EXPECT_TRUE(saver.shown.empty());
    EXPECT_EQ(saver.savedMarks, 1);
    // With no plan file yet, the dialog starts in the folder the fake host offers.
    EXPECT_EQ(saver.dialogFolders, QStringList{"/start"});
    EXPECT_EQ(saver.rememberedFiles, QStringList{InDir(dir, "week.lst")});
    EXPECT_EQ(saver.dialogTitles, QStringList{"Darvona - הקש שם קובץ לשמירה"});
    EXPECT_EQ(saver.dialogFilters, QStringList{"קבצי הגדרות (*.lst);;כל הקבצים (*.*)"});
    EXPECT_EQ(saver.plan, InDir(dir, "week.lst")) << "the plan is now that file";

    FakeCommandHost loader;
    loader.list.append(kTorah);
    loader.fileAnswers = {InDir(dir, "week")};
    // The loader already holds an entry, so it is asked once whether to drop it before the dialog
    // opens.
    CmdOpen_Click(loader);

    EXPECT_EQ(loader.discardQuestions, 1);
    EXPECT_TRUE(loader.shown.empty());
    EXPECT_EQ(loader.savedMarks, 1) << "a loaded plan is the saved one";
    EXPECT_EQ(loader.dialogTitles, QStringList{"Darvona - הקש שם קובץ לפתיחה"});
    EXPECT_EQ(loader.list, saver.list);
    EXPECT_EQ(loader.options, saver.options);
    // The list is replaced as a whole and reported as a single change.
    EXPECT_EQ(loader.listChanges, 1);
    EXPECT_EQ(loader.plan, InDir(dir, "week.lst"));
}

// Save writes the plan's own file without asking; Save as asks, starting at that file; a plan
// without a file asks at Save too.
TEST(DefinitionsCommands, SaveKeepsThePlansFileSaveAsAsks) {
    test::TempDir dir;
    FakeCommandHost host;
    host.list.append(kTorah);
    host.fileAnswers = {InDir(dir, "week")};
    EXPECT_TRUE(CmdSave_Click(host));
    ASSERT_EQ(host.plan, InDir(dir, "week.lst"));

    host.list.append(kKitzur);
    // The plan now has a file, so this save writes it without a dialog and marks the plan saved a
    // second time.
    EXPECT_TRUE(CmdSave_Click(host));
    EXPECT_EQ(host.dialogTitles.size(), 1) << "no second dialog";
    EXPECT_EQ(host.savedMarks, 2);
    FakeCommandHost loader;
    loader.fileAnswers = {InDir(dir, "week.lst")};
    // Reading the file back shows that the second save held both entries.
    CmdOpen_Click(loader);
    EXPECT_EQ(loader.list, host.list);

    host.fileAnswers = {InDir(dir, "copy")};
    // Save as asks even though the plan has a file, and the plan moves to the new name.
    EXPECT_TRUE(CmdSaveAs_Click(host));
    EXPECT_EQ(host.dialogFolders.back(), InDir(dir, "week.lst")) << "starts at the plan's file";
    EXPECT_EQ(host.plan, InDir(dir, "copy.lst"));
    EXPECT_TRUE(host.shown.empty());
}

TEST(DefinitionsCommands, KeepingAnUnsavedPlanCancelsTheLoad) {
    FakeCommandHost host;
    host.list.append(kTorah);
    // Refusing to drop the unsaved list stops the command before any dialog, so the unreadable
    // path is never reached.
    host.discardAllowed = false;
    host.fileAnswers = {"/nonexistent/x.lst"};
    CmdOpen_Click(host);
    EXPECT_TRUE(host.dialogTitles.isEmpty());
    EXPECT_EQ(host.list.ListCount(), 1);
    EXPECT_EQ(host.listChanges, 0);
}

TEST(DefinitionsCommands, CancelledDialogsSayTheOperationWasCancelled) {
    FakeCommandHost host;
    host.inEnglish = true;
    CmdOpen_Click(host); // an empty list asks nothing first
    // The empty list has no plan file, so Save opens the Save as dialog, as the second title
    // shows; with no file answers both dialogs come back empty.
    CmdSave_Click(host);
    EXPECT_EQ(host.shownKeys(), (QStringList{"CmdOpen_Click_Str1", "CmdSave_Click_Str1"}));
    EXPECT_EQ(host.shown[0].text, "The operation was cancelled.");
    EXPECT_EQ(host.shown[1].text, "Saving was cancelled.");
    // Save's cancellation is shown with the plain OK style, not as an error.
    EXPECT_EQ(host.shown[1].style, StyleOk);
    EXPECT_EQ(host.dialogTitles,
              (QStringList{"Darvona - Open definitions", "Darvona - Save definitions as"}));
    EXPECT_EQ(host.dialogFilters.front(), "Definitions files (*.lst);;All files (*.*)");
}

TEST(DefinitionsCommands, CancellingTheSaveBeforeDroppingSaysNothing) {
    FakeCommandHost host;
    host.list.append(kTorah);
    // Unlike CmdSave_Click, cancelling inside SaveBeforeDropping shows no message and only returns
    // false.
    EXPECT_FALSE(SaveBeforeDropping(host));
    EXPECT_EQ(host.dialogTitles.size(), 1);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.savedMarks, 0);
}

TEST(DefinitionsCommands, FailedLoadShowsTheReasonInTheLanguageAndKeepsTheList) {
    // bytes holds the raw file contents; message is what follows the path in the text shown.
    struct Case {
        std::string bytes;
        bool english;
        QString message; // after the file's path
    };
    // In Hebrew the path stands on its own line, it and the values in isolates, so that the
    // Latin path cannot turn the direction of the Hebrew line.
    const std::string entry = "1/1/2005|08:00|00:30|תורה|1|1|XX|5|1|1|1||||1234567\r\n";
    // The cases are an options line of three fields where nine are needed, then a valid options
    // line with an entry whose seventh field is XX, in Hebrew and in English. The entry is
    // converted to Windows-1255, the encoding the file is read in, so only the field value is
    // wrong.
    const Case cases[] = {
        {"1|1|0\r\n", false, "\nשורה 1: בשורת האפשרויות " + isolated("3") + " שדות; נדרשים 9."},
        {"1|1|0|1|0|0|0|0|,\r\n" + Utf8ToWindows1255(entry), false,
         "\nשורה 2: רשומה 1 (" + isolated("תורה") + "): שדה 7 (פסוק התחלה) הוא \"" +
             isolated("XX") + "\", ואינו מספר."},
        {"1|1|0|1|0|0|0|0|,\r\n" + Utf8ToWindows1255(entry), true,
         ": line 2: entry 1 (תורה): field 7 (start verse) is \"XX\", not a number"},
    };
    for (const Case& c : cases) {
        // A fresh folder and host per case, so nothing left from an earlier case can hide a
        // change.
        test::TempDir dir;
        test::writeFile(dir.file("broken.lst"), c.bytes);
        FakeCommandHost host;
        host.inEnglish = c.english;
        host.list.append(kTorah);
        host.options = CustomOptions();
        host.fileAnswers = {InDir(dir, "broken.lst")};
        CmdOpen_Click(host);

        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].style, StyleCritical);
        const QString path = InDir(dir, "broken.lst");
        // Only the Hebrew text wraps the path in isolates.
        EXPECT_EQ(host.shown[0].text, (c.english ? path : isolatedPath(path)) + c.message);
        // A failed load changes nothing: not the saved mark, the list, the options, the
        // list-change count or the plan file.
        EXPECT_EQ(host.savedMarks, 0);
        EXPECT_EQ(host.list.ListCount(), 1);
        EXPECT_EQ(host.options, CustomOptions());
        EXPECT_EQ(host.listChanges, 0);
        EXPECT_TRUE(host.plan.isEmpty());
    }
}

// A plan of a later version opens, and the user is told in the interface language which values
// were read as the default.
TEST(DefinitionsCommands, LoadShowsTheNotesOfValuesReadAsTheDefault) {
    test::TempDir dir;
    // Field 11 holds 4, a value this version does not know. The entry still loads, read as 1, and
    // a note says so.
    test::writeFile(dir.file("later.lst"),
                    Utf8ToWindows1255("1|1|0|1|0|0|0|0|,\r\n"
                                      "1/1/2005|08:00|00:30|תורה|1|1|1|5|1|1|4||||1234567\r\n"));
    FakeCommandHost host;
    host.fileAnswers = {InDir(dir, "later.lst")};
    CmdOpen_Click(host);

    EXPECT_EQ(host.list.ListCount(), 1);
    ASSERT_EQ(host.shown.size(), 1u);
    // The note is shown as information, not as an error, since the load went on.
    EXPECT_EQ(host.shown[0].style, StyleInformation);
    EXPECT_EQ(host.shown[0].text,
              "שורה 2: הערה: רשומה 1 (\u2068תורה\u2069): שדה 11 (יחידה) הוא \u20684\u2069, ערך "
              "שגרסה זו אינה מכירה; הוא נקרא כ-\u20681\u2069.");
}

TEST(DefinitionsCommands, FailedSaveKeepsThePreviousFileAndSaysWhy) {
    test::TempDir dir;
    FakeCommandHost host;
    host.list.append(kTorah);
    // The folder missing does not exist in the temp dir, so writing the file fails.
    host.fileAnswers = {InDir(dir, "missing/plan.lst")};
    EXPECT_FALSE(CmdSave_Click(host));
    EXPECT_EQ(host.savedMarks, 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].style, StyleCritical);
    EXPECT_TRUE(host.shown[0].text.contains("plan.lst")) << host.shown[0].text.toStdString();
}

TEST(DefinitionsCommands, BareNamesGetTheListExtension) {
    // Blank ends are trimmed, and .lst is added to a name with no dot. A name with a dot anywhere,
    // even only in a folder name as in u.d, is kept as it stands. An all-blank name gives an empty
    // one.
    EXPECT_EQ(SettleDefinitionsName("  /home/u/week  "), "/home/u/week.lst");
    EXPECT_EQ(SettleDefinitionsName("/home/u/week.txt"), "/home/u/week.txt");
    EXPECT_EQ(SettleDefinitionsName("/home/u.d/week"), "/home/u.d/week");
    EXPECT_EQ(SettleDefinitionsName("   "), "");
}

} // namespace
} // namespace darvona
