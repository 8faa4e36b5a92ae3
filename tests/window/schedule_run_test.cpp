/*
 * Drives ScheduleRun against a fake command host that replays scripted file and message answers
 * and records every dialog, message, selected row, running and busy state and opened URL. A run
 * generates every entry row by row, then asks for a file name, applies the format's extension,
 * confirms an overwrite, writes the schedule and offers to open it. The tests cover each branch:
 * format filters and extensions, overwrite answers, a stop mid-run, and failures reported in the
 * interface language. Messages in Hebrew carry paths wrapped by isolatedPath, so a path cannot
 * turn the direction of the surrounding text.
 */
#include "window/ScheduleRun.h"

#include "FakeCommandHost.h"
#include "TempDir.h"
#include "window/BidiText.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>

namespace darvona {
namespace {

using test::Entry;
using test::FakeCommandHost;

// Deuteronomy from chapter 30, one chapter a day, limited to the book: five study days.
const TypedEntry kDeuteronomy = Entry({"01/01/2026", "08:00", "00:30", "תורה", "5", "30", "1", "1",
                                       "2", "1", "2", "", "", "", "1234567"});
// Torah by aliyot: kept in the plan, scheduling nothing.
const TypedEntry kAliyot = Entry({"01/01/2026", "08:00", "00:30", "תורה", "1", "1", "1", "1", "1",
                                  "1", "3", "", "", "", "1234567"});

// Builds a path inside the temporary folder as a QString, the form the fake host's file answers
// take.
QString InDir(const test::TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name).string());
}

// Counts newline characters, not lines, so a last line without a newline is not counted; the tests
// read it as the number of study days written.
int LineCount(const std::filesystem::path& file) {
    const std::string text = test::readFile(file);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class ScheduleRunTest : public ::testing::Test {
  protected:
    // Deuteronomy yields five study days and the aliyot entry none. A whole run therefore writes
    // five lines while still selecting both rows.
    void SetUp() override {
        host.list.append(kDeuteronomy);
        host.list.append(kAliyot);
    }
    FakeCommandHost host;
    ScheduleRun run{host};
    test::TempDir dir;
};

TEST_F(ScheduleRunTest, WholeRunWritesTheFileConfirmsAndOpensIt) {
    // The answer has spaces around it and no extension. The run trims it and adds .txt, so the
    // file checked is plan.txt.
    host.fileAnswers = {"  " + InDir(dir, "plan") + " "};
    // The single Yes answers the open question, so the written file is opened through its local
    // URL.
    host.messageAnswers = {AnswerYes};
    run.CmdDo_Click();

    const QString path = InDir(dir, "plan.txt");
    EXPECT_EQ(LineCount(dir.file("plan.txt")), 5);
    EXPECT_EQ(host.selectedRows, (std::vector<int>{0, 1}));
    // Running goes on at the start and off at the end; only the first and last busy states are
    // checked, not any changes between.
    EXPECT_EQ(host.runningStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(host.busyStates.front(), true);
    EXPECT_EQ(host.busyStates.back(), false);
    EXPECT_EQ(host.dialogTitles, QStringList{"Darvona - הקש שם קובץ לשמירה"});
    EXPECT_EQ(host.dialogFilters.front(), "קבצי טקסט (*.txt);;קבצי טקסט (*.csv);;כל הקבצים (*.*)");
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].style, StyleQuestion);
    EXPECT_EQ(host.shown[0].text,
              "הלוח נשמר בקובץ:\r\n" + isolatedPath(path) + "\r\n\r\nהאם לפתוח את הקובץ כעת?");
    EXPECT_EQ(host.openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_LT(host.lastProgress, 0);
    EXPECT_EQ(host.list.ListCount(), 2);
}

// The confirmation says which entries were cut short at the last day a schedule holds.
TEST(ScheduleRunNotes, TheConfirmationNamesAnEntryCutShort) {
    FakeCommandHost host;
    // Setting inEnglish makes the confirmation and its note English.
    host.inEnglish = true;
    // The entry starts four days before the last day a schedule can hold, so only four of its five
    // chapters fit and the note names entry 1.
    host.list.append(Entry({"28/12/9999", "08:00", "00:30", "תורה", "5", "30", "1", "1", "2", "1",
                            "2", "", "", "", "1234567"}));
    test::TempDir dir;
    host.fileAnswers = {InDir(dir, "plan")};
    // No declines opening, so the confirmation with its note is the only box shown.
    host.messageAnswers = {AnswerNo};
    ScheduleRun run(host);
    run.CmdDo_Click();

    EXPECT_EQ(LineCount(dir.file("plan.txt")), 4); // 28 to 31 December, of five chapters
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text,
              "The schedule has been saved in the file:\r\n" +
                  isolatedPath(InDir(dir, "plan.txt")) +
                  "\r\n\r\nnote: entry 1 (תורה) is cut short: a schedule ends on 31/12/9999, and "
                  "the entry's later study days are left out\r\n\r\nOpen it now?");
}

TEST_F(ScheduleRunTest, WithoutAProgramForTheFileTheUserIsToldWhereItIs) {
    host.fileAnswers = {InDir(dir, "plan")};
    host.messageAnswers = {AnswerYes};
    // With urlsOpen false, opening fails after Yes, so a second, information box gives the path.
    // The name is remembered as typed, without the added extension.
    host.urlsOpen = false;
    run.CmdDo_Click();

    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].style, StyleInformation);
    EXPECT_EQ(host.shown[1].text, "לא נמצאה במחשב תוכנה שפותחת קבצים מסוג זה.\r\nהלוח שמור "
                                  "בקובץ:\r\n" +
                                      isolatedPath(InDir(dir, "plan.txt")));
    EXPECT_EQ(host.rememberedFiles, QStringList{InDir(dir, "plan")});
}

TEST_F(ScheduleRunTest, CalendarImportFormatOffersCsvFirstAndAppendsCsv) {
    // The calendar import format lists csv first and appends .csv. Its file holds a header line
    // above the five days.
    host.options.OptOutlook = ScheduleFormat::CalendarImport;
    host.fileAnswers = {InDir(dir, "plan")};
    host.messageAnswers = {AnswerNo};
    run.CmdDo_Click();

    EXPECT_EQ(host.dialogFilters.front(), "קבצי טקסט (*.csv);;קבצי טקסט (*.txt);;כל הקבצים (*.*)");
    EXPECT_EQ(LineCount(dir.file("plan.csv")), 6); // the header and five days
    EXPECT_TRUE(host.openedUrls.empty());
}

TEST_F(ScheduleRunTest, CalendarFileOffersIcsAndIsNamedAfterThePlan) {
    struct Case {
        bool english;
        QString plan;
        const char* filters;
        const char* name;
    };
    // Without a plan file, the calendar name is a fixed default. With one, it is the plan's file
    // name without folder or .lst, Hebrew kept as it is.
    const Case cases[] = {
        {false, {}, "קבצי יומן (*.ics);;כל הקבצים (*.*)", "X-WR-CALNAME:Darvona\r\n"},
        {true, "/plans/שנה א.lst", "Calendar files (*.ics);;All files (*.*)",
         "X-WR-CALNAME:שנה א\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filters);
        // Each case builds its own host, run and folder, so one case's answers and recorded
        // filters cannot reach the other.
        FakeCommandHost h;
        h.list.append(kDeuteronomy);
        h.options.OptOutlook = ScheduleFormat::ICalendar;
        h.inEnglish = c.english;
        h.plan = c.plan;
        test::TempDir d;
        h.fileAnswers = {InDir(d, "plan")};
        h.messageAnswers = {AnswerNo};
        ScheduleRun r(h);
        r.CmdDo_Click();
        EXPECT_EQ(h.dialogFilters.front(), c.filters);
        const std::string text = test::readFile(d.file("plan.ics"));
        EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
        EXPECT_NE(text.find(c.name), std::string::npos) << text.substr(0, 200);
    }
}

TEST_F(ScheduleRunTest, ADotAnywhereKeepsTheNameAsTyped) {
    // The dot sits in the folder name only, yet the file is written as plain "plan": no extension
    // is added once a dot appears anywhere in the path.
    QDir(QString::fromStdString(dir.path().string())).mkdir("my.folder");
    host.fileAnswers = {InDir(dir, "my.folder/plan")};
    run.CmdDo_Click();
    EXPECT_EQ(LineCount(dir.file("my.folder") / "plan"), 5);
}

TEST_F(ScheduleRunTest, OverwriteQuestionAnswers) {
    struct Case {
        int answer;
        bool replaced;
        QStringList keys;
        int dialogs;
    };
    // Yes replaces plan.txt. No keeps it and opens a second file dialog, which takes other.txt.
    // Cancel keeps it with no second dialog. Each case opens with the overwrite question.
    const Case cases[] = {
        {AnswerYes, true, {"CmdDo_Click_Str5", "0"}, 1},
        {AnswerNo, false, {"CmdDo_Click_Str5", "0"}, 2},
        {AnswerCancel, false, {"CmdDo_Click_Str5", "CmdOpen_Click_Str1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeCommandHost h;
        h.list.append(kDeuteronomy);
        ScheduleRun r(h);
        test::TempDir d;
        test::writeFile(d.file("plan.txt"), "old\r\n");
        h.fileAnswers = {InDir(d, "plan"), InDir(d, "other.txt")};
        // The trailing No answers the second box, whichever one the case reaches.
        h.messageAnswers = {c.answer, AnswerNo};
        r.CmdDo_Click();

        EXPECT_EQ(test::readFile(d.file("plan.txt")) == "old\r\n", !c.replaced);
        EXPECT_EQ(h.shownKeys(), c.keys);
        EXPECT_EQ(h.dialogTitles.size(), c.dialogs);
        EXPECT_EQ(h.shown[0].text, isolatedPath(InDir(d, "plan.txt")) +
                                       "\r\n\r\nהקובץ קיים.\r\nהאם ברצונך להחליפו?");
        EXPECT_EQ(h.shown[0].style, StyleYesNoCancel);
        EXPECT_EQ(h.runningStates.back(), false);
    }
}

TEST_F(ScheduleRunTest, CancelledDialogEndsQuietly) {
    // No file answer is scripted, so the dialog comes back cancelled. The run shows nothing but
    // still turns running on and back off.
    run.CmdDo_Click();
    EXPECT_EQ(host.dialogTitles.size(), 1);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.runningStates, (std::vector<bool>{true, false}));
}

TEST_F(ScheduleRunTest, StopDuringTheSecondOfThreeEntriesEndsAfterIt) {
    // A second Deuteronomy entry makes three rows. The stop is requested once row 1 is selected,
    // so that row finishes and row 2 never starts.
    host.list.append(kDeuteronomy);
    host.onSelectRow = [this](int row) {
        if (row == 1)
            run.requestStop();
    };
    host.fileAnswers = {InDir(dir, "plan")};
    run.CmdDo_Click();

    EXPECT_EQ(host.selectedRows, (std::vector<int>{0, 1}));
    // The file dialog comes only after generation ends, so a stopped run asks for no name and
    // writes nothing.
    EXPECT_TRUE(host.dialogTitles.isEmpty());
    EXPECT_TRUE(host.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("plan.txt")));
    EXPECT_EQ(host.runningStates, (std::vector<bool>{true, false}));

    // The next run starts afresh.
    host.onSelectRow = {};
    // The stop does not carry over. This run takes the file answer left unused by the first run
    // and writes the ten days of both Deuteronomy entries.
    run.CmdDo_Click();
    EXPECT_EQ(LineCount(dir.file("plan.txt")), 10);
}

TEST_F(ScheduleRunTest, ReadOnlyTargetIsKeptAndShowsPermissionDeniedWithTheReason) {
    test::writeFile(dir.file("plan.txt"), "old\r\n");
    // The existing file is made readable only by its owner. The run keeps its content, reports the
    // refusal as critical and clears both running and busy.
    std::filesystem::permissions(dir.file("plan.txt"), std::filesystem::perms::owner_read);
    host.fileAnswers = {InDir(dir, "plan.txt")};
    run.CmdDo_Click();

    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].style, StyleCritical);
    // The path on a line of its own, so that it cannot turn the direction of the Hebrew text.
    EXPECT_EQ(host.shown[0].text, "הגישה לקובץ נדחתה\r\n" + isolatedPath(InDir(dir, "plan.txt")) +
                                      "\nהקובץ מוגדר לקריאה בלבד, ולכן לא הוחלף.");
    EXPECT_EQ(test::readFile(dir.file("plan.txt")), "old\r\n");
    EXPECT_EQ(host.runningStates.back(), false);
    EXPECT_EQ(host.busyStates.back(), false);
}

TEST_F(ScheduleRunTest, FailedWriteSaysWhyInTheInterfaceLanguage) {
    // A bare device name keeps its name: no ".txt" is added to it.
    for (const bool english : {false, true}) {
        FakeCommandHost h;
        h.inEnglish = english;
        h.list.append(kDeuteronomy);
        ScheduleRun r(h);
        // /dev/full opens but fails on writing for lack of space, so the message carries the write
        // error. The English text leaves path and reason unisolated.
        h.fileAnswers = {"/dev/full"};
        r.CmdDo_Click();
        ASSERT_EQ(h.shown.size(), 1u);
        EXPECT_EQ(h.shown[0].text,
                  english
                      ? "Unable to create the file\r\n/dev/full: cannot write the file: No space "
                        "left on device"
                      : "יצירת קובץ לא הצליחה\r\n" + isolatedPath("/dev/full") +
                            "\nלא ניתן לכתוב את הקובץ: " + isolated("אין די מקום פנוי בדיסק"));
    }
}

// The plan file itself is never replaced by its schedule, whatever the name typed.
TEST_F(ScheduleRunTest, ThePlanFileIsRefusedAsTheSchedule) {
    test::writeFile(dir.file("plan.lst"), "the plan\r\n");
    host.plan = InDir(dir, "plan.lst");
    // The name reaches the plan file through "./", so the refusal cannot rest on the typed text
    // matching the plan's path.
    host.fileAnswers = {InDir(dir, "./plan.lst")};
    run.CmdDo_Click();

    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].style, StyleCritical);
    EXPECT_TRUE(host.shown[0].text.contains("זהו קובץ ההגדרות שממנו נוצר הלוח"))
        << host.shown[0].text.toStdString();
    EXPECT_EQ(test::readFile(dir.file("plan.lst")), "the plan\r\n");
}

TEST_F(ScheduleRunTest, MissingFolderShowsUnableToCreateWithTheReason) {
    // The folder does not exist, so creation fails. The test requires only that some reason
    // follows the fixed heading, whatever its wording.
    host.fileAnswers = {InDir(dir, "missing/plan.txt")};
    run.CmdDo_Click();

    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_TRUE(host.shown[0].text.startsWith("יצירת קובץ לא הצליחה\r\n"))
        << host.shown[0].text.toStdString();
    EXPECT_GT(host.shown[0].text.size(), QString("יצירת קובץ לא הצליחה\r\n").size());
}

} // namespace
} // namespace darvona
