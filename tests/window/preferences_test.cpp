/*
 * Tests LoadSetting and SaveCurrentSetting, which read and write Preferences as text under the
 * "Properties" group of a QSettings store. The empty-store defaults, the text form of each value,
 * the loose reading of booleans and how the format and reminder keys combine are all checked. A
 * global GoogleTest environment redirects the user-scope settings paths into a temporary folder
 * for the whole run. Each test works on its own INI file in its own temporary folder.
 */
#include "window/Preferences.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <memory>

namespace darvona {
namespace {

// Every window test that opens the user's preference store gets a private one, so tests never
// read or change the preferences of whoever runs them.
class PreferenceSandbox : public ::testing::Environment {
  public:
    // A GoogleTest environment's SetUp runs once before any test of the program, so every
    // default-constructed user-scope QSettings lands in this folder.
    void SetUp() override {
        m_dir = std::make_unique<test::TempDir>();
        const QString folder = QString::fromStdString(m_dir->path().string());
        // Both the native and the INI format are redirected, so a store opened in either one stays
        // inside the sandbox.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    // Runs once after all tests; it deletes the folder and everything in it.
    void TearDown() override { m_dir.reset(); }

  private:
    std::unique_ptr<test::TempDir> m_dir;
};

// AddGlobalTestEnvironment takes ownership of the environment; the call runs during static
// initialisation, before the tests start.
[[maybe_unused]] ::testing::Environment* const kSandbox =
    ::testing::AddGlobalTestEnvironment(new PreferenceSandbox);

class PreferencesTest : public ::testing::Test {
  protected:
    test::TempDir dir; // declared first: the store lives in it
    // A fresh INI file for each test, so no value carries over from one test to the next.
    QSettings store{QString::fromStdString(dir.file("prefs.ini").string()), QSettings::IniFormat};
};

TEST_F(PreferencesTest, EmptyStoreGivesTheFirstStartDefaults) {
    const Preferences p = LoadSetting(store);
    // An empty store yields exactly the default-constructed Preferences.
    EXPECT_EQ(p, Preferences{});
    EXPECT_TRUE(p.OptLanguageHebrew);
    EXPECT_EQ(p.Percent, "10");
    EXPECT_EQ(p.Days, "5");
    EXPECT_TRUE(p.OptEndDatePercent);
    EXPECT_EQ(p.output.OptOutlook, ScheduleFormat::Personal);
    EXPECT_EQ(p.output.reminderMinutes, std::nullopt);
    EXPECT_TRUE(p.output.ChkWeekDay);
    EXPECT_TRUE(p.output.ChkLDate);
    EXPECT_FALSE(p.output.ChkHDate || p.output.ChkTime || p.output.ChkDuring ||
                 p.output.ChkSeferName || p.output.ChkGrouping);
}

TEST_F(PreferencesTest, SavedValuesAreStoredAsTextAndReadBack) {
    Preferences p;
    p.OptLanguageHebrew = false;
    p.Percent = "x7"; // kept as typed; the planner checks it
    p.Days = "12";
    p.OptEndDatePercent = false;
    p.output.OptOutlook = ScheduleFormat::ICalendar;
    p.output.reminderMinutes = 0;
    p.output.ChkWeekDay = false;
    p.output.ChkHDate = true;
    p.output.ChkGrouping = true;
    p.output.printLayout = PrintLayout::Agenda;
    p.output.paper = PaperSize::Letter;
    p.OutsideIsrael = true;
    SaveCurrentSetting(store, p);

    // A format that is not personal writes "OptOutlook" as False, and "ICalendar" tells the
    // calendar file apart from the calendar import.
    EXPECT_EQ(store.value("Properties/OptOutlook").toString(), "False");
    EXPECT_EQ(store.value("Properties/ICalendar").toString(), "True");
    EXPECT_EQ(store.value("Properties/Reminder").toString(), "0");
    // The language is written as True or False text, while the other booleans below are written as
    // 1 or 0.
    EXPECT_EQ(store.value("Properties/Language").toString(), "False");
    EXPECT_EQ(store.value("Properties/HDate").toString(), "1");
    EXPECT_EQ(store.value("Properties/WeekDay").toString(), "0");
    EXPECT_EQ(store.value("Properties/OutsideIsrael").toString(), "1");
    EXPECT_EQ(store.value("Properties/Festivals").toString(), "0");
    // Enumerated settings are written as their numbers.
    EXPECT_EQ(store.value("Properties/PrintLayout").toString(), "1");
    EXPECT_EQ(store.value("Properties/Paper").toString(), "1");
    EXPECT_EQ(store.value("Properties/Percent").toString(), "x7");
    // Everything written reads back equal.
    EXPECT_EQ(LoadSetting(store), p);
}

TEST_F(PreferencesTest, BooleansAcceptTrueFalseAndNumbers) {
    struct Case {
        const char* stored;
        bool expected;
    };
    // "-1", "2" and "true" read as true; "junk" is the case where the two keys behave differently.
    const Case cases[] = {{"True", true}, {"False", false}, {"-1", true},  {"0", false},
                          {"2", true},    {"true", true},   {"junk", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store.setValue("Properties/OptOutlook", c.stored);
        store.setValue("Properties/Grouping", c.stored);
        const Preferences p = LoadSetting(store);
        // unreadable keeps the default
        EXPECT_EQ(p.output.personal(), c.expected);
        // Grouping keeps its default of false for unreadable text, while OptOutlook reads "junk"
        // as true.
        EXPECT_EQ(p.output.ChkGrouping, std::string(c.stored) == "junk" ? false : c.expected);
    }
}

// The calendar-import and calendar-file formats share "OptOutlook" = "False", as older versions
// read it; "ICalendar" tells them apart. The reminder is minutes or empty.
TEST_F(PreferencesTest, FormatAndReminderKeys) {
    struct Case {
        const char* optOutlook;
        const char* iCalendar; // nullptr: the key is missing, as from an older version
        const char* reminder;
        ScheduleFormat format;
        std::optional<int> minutes;
    };
    // The reminder is kept only as a whole number of minutes up to 1440; 1441, text or an empty
    // value gives no reminder.
    const Case cases[] = {
        {"True", "True", "15", ScheduleFormat::Personal, 15},
        {"False", nullptr, nullptr, ScheduleFormat::CalendarImport, std::nullopt},
        {"False", "False", "", ScheduleFormat::CalendarImport, std::nullopt},
        {"False", "True", "1440", ScheduleFormat::ICalendar, 1440},
        {"False", "True", "1441", ScheduleFormat::ICalendar, std::nullopt},
        {"False", "True", "soon", ScheduleFormat::ICalendar, std::nullopt},
    };
    // A later version's "Format" key, read through the table of formats, wins.
    store.clear();
    store.setValue("Properties/OptOutlook", "True");
    store.setValue("Properties/Format", "2");
    // A "Format" key overrides "OptOutlook", so format 2 is the calendar file even though
    // OptOutlook says True.
    EXPECT_EQ(LoadSetting(store).output.OptOutlook, ScheduleFormat::ICalendar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.optOutlook + std::string("/") + (c.iCalendar ? c.iCalendar : "-") + "/" +
                     (c.reminder ? c.reminder : "-"));
        // Clearing before each case keeps a key set by an earlier case from leaking into this one.
        store.clear();
        store.setValue("Properties/OptOutlook", c.optOutlook);
        if (c.iCalendar)
            store.setValue("Properties/ICalendar", c.iCalendar);
        if (c.reminder)
            store.setValue("Properties/Reminder", c.reminder);
        const Preferences p = LoadSetting(store);
        EXPECT_EQ(p.output.OptOutlook, c.format);
        EXPECT_EQ(p.output.reminderMinutes, c.minutes);
    }
}

} // namespace
} // namespace darvona
