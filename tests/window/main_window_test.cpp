/*
 * Drives the main window through the WindowTest fixture and checks what a user meets. The areas
 * covered are the first-start state, controls found by object name inside their frames and book
 * panels, and the layout on laptop screens and as the window grows. Further tests cover the
 * output-format buttons and the boxes each one enables, menu mnemonics and shortcuts, tab order,
 * tips, and which Enter key adds an entry. Nearly every check reaches a control by its object name
 * through control<T>() or findControl<T>(), so renaming a control in the window breaks the test
 * that uses it. A format the tests register themselves must be in the process-wide format table
 * before a window is built, and RegisteredFormatTest arranges that through a base class
 * constructed ahead of the fixture.
 */
#include "WindowFixture.h"

#include "format/ScheduleFormats.h"
#include "format/StudyEntry.h"
#include "listcontrol/NewListBox.h"
#include "print/PrintedFormat.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTest>

namespace darvona::test {
namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, OpensInHebrewReadyForAFirstEntry) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Darvona[*]"));
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(window->english());
    const QString today = QStringLiteral("15/03/2026");
    // The start date and end date boxes open on the same day.
    EXPECT_EQ(control<QLineEdit>("TxtDate")->text(), today);
    EXPECT_EQ(control<QLineEdit>("TxtEndDate")->text(), today);
    // The first book in the chooser starts selected, so its panel is the one shown.
    EXPECT_EQ(control<QListWidget>("LstSfarim")->currentRow(), 0);
    for (QCheckBox* day : studyDays())
        EXPECT_TRUE(day->isChecked());
    // The list is still empty: the commands that act on entries start disabled, while Open stays
    // enabled.
    for (QWidget* command : std::initializer_list<QWidget*>{
             control<QPushButton>("CmdDo"), control<QPushButton>("CmdSave"),
             control<QPushButton>("CmdDel"), control<QPushButton>("CmdClear")})
        EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(control<QAction>("MnuDo")->isEnabled());
    EXPECT_FALSE(control<QAction>("MnuSave")->isEnabled());
    EXPECT_TRUE(control<QAction>("MnuOpen")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CmdStop")->isHidden());
    EXPECT_TRUE(control<QLabel>("LblProg")->isHidden());
    // The eleven columns of NLst match the eleven header labels that ColumnHeaders pairs with them
    // by index.
    EXPECT_EQ(control<NewListBox>("NLst")->Columns(), 11);
    EXPECT_EQ(control<NewListBox>("NLstNum")->Columns(), StudyEntry::kFieldCount);
    // The & in the caption marks the mnemonic letter, as Qt reads it.
    EXPECT_EQ(control<QPushButton>("CmdAdd")->text(), QStringLiteral("&הוסף"));
    EXPECT_EQ(control<QPushButton>("CmdAdd")->toolTip(), QStringLiteral("הוספה לרשימת הלימוד"));
}

TEST_F(MainWindowTest, ControlsAreFoundByTheirNames) {
    // A plain findChild by name on the window and the fixture's control<T>() reach the same
    // object.
    EXPECT_EQ(window->findChild<NewListBox*>(QStringLiteral("NLst")), control<NewListBox>("NLst"));
    // A frame keeps its controls: they are found inside it.
    EXPECT_NE(control<QGroupBox>("FramEndDate")->findChild<QLineEdit*>("TxtEndDateDays"), nullptr);
    // The names of indexed controls carry their index in parentheses, and they are looked up with
    // it.
    EXPECT_NE(control<QGroupBox>("FramDateTime")->findChild<QCheckBox*>("ChkDays(6)"), nullptr);
    // A book's controls keep their names inside its own panel, the panel its place in the
    // chooser; Nevi'im and Ketuvim share a layout but not their names.
    EXPECT_EQ(window->findChild<QGroupBox*>(QStringLiteral("Fram(7)")), &panel(7));
    // Each pair is a book's index in the chooser and a control that must be found inside that
    // book's panel, not merely somewhere in the window.
    const std::pair<int, const char*> owned[] = {
        {0, "CmbBavliMas"},    {0, "OptBavli(2)"},  {1, "OptMishPerek(1)"},   {2, "TxtMBAmudim"},
        {3, "CmbToraParasha"}, {4, "CmbSeferNavi"}, {4, "OptPerekNavi(1)"},   {5, "CmbSeferKtuvim"},
        {5, "TxtKtuvim"},      {6, "CmbKSHASeif"},  {7, "ChkChinuchParashot"}};
    for (const auto& [book, name] : owned)
        EXPECT_NE(panel(book).findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

// The column headers over the list, column 1 (the rightmost) first.
std::vector<const QLabel*> ColumnHeaders(const MainWindow& w) {
    std::vector<const QLabel*> headers;
    // The order is significant: entry c must label column c of cellSpans(), so a new column needs
    // its label inserted here at the same place.
    for (const char* name :
         {"LblLstDays", "LblLstDate", "LblLstTime", "LblLstDuring", "LblLstBook", "LblLstStartBy",
          "LblLstDetails", "LblLstKamut", "LblLstOf", "LblLstEnds", "LblLstStatus"})
        headers.push_back(findControl<QLabel>(w, QString::fromLatin1(name)));
    return headers;
}

// Every header spans exactly its column of the list, in window coordinates, and sits on it.
void ExpectHeadersOverColumns(const MainWindow& w) {
    const auto* list = findControl<NewListBox>(w, "NLst");
    const QWidget* cells = list->viewport();
    // Each span is the column's distance from the right edge of the viewport and its width, since
    // columns run from right to left.
    const auto spans = list->cellSpans();
    const std::vector<const QLabel*> headers = ColumnHeaders(w);
    // An ASSERT, because the loop below indexes both vectors by the same c.
    ASSERT_EQ(spans.size(), headers.size());
    for (std::size_t c = 0; c < headers.size(); ++c) {
        // Failures report the 1-based column number, matching the header order.
        SCOPED_TRACE(c + 1);
        const auto [fromRight, width] = spans[c];
        // Turns the right-based offset into the column's left edge, e.g. a viewport 800 wide with
        // fromRight 0 and width 40 gives x = 760, then maps it into window coordinates so header
        // and column are compared in one frame.
        const QPoint column = cells->mapTo(&w, QPoint(cells->width() - fromRight - width, 0));
        const QLabel* header = headers[c];
        EXPECT_EQ(header->mapTo(&w, QPoint(0, 0)).x(), column.x());
        EXPECT_EQ(header->width(), width);
        // The header's bottom edge must equal the list's top edge, so the header sits directly on
        // the list with no gap.
        EXPECT_EQ(header->mapTo(&w, QPoint(0, header->height())).y(),
                  list->mapTo(&w, QPoint()).y());
    }
}

// On the laptop screens most people have, 1366×768 and 1280×720, the whole window shows without
// a scroll bar, whichever book is chosen and in either language, with ten rows of the list.
TEST(LaptopScreenTest, EverythingShowsWithoutScrollingAndTenRows) {
    FixedDay today;
    // Both screens must be present under these exact names in the application's screen list; the
    // ASSERT stops the test if one is missing.
    for (const char* name : {"laptop", "small laptop"}) {
        QScreen* laptop = nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(name))
                laptop = screen;
        ASSERT_NE(laptop, nullptr) << name;
        for (const bool english : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (english ? " in English" : " in Hebrew"));
            MainWindow window(false);
            window.setEnglish(english);
            // The screen is set before show() so the window is sized for that screen's geometry
            // from the start.
            window.setScreen(laptop);
            window.show();
            // Waiting for exposure and then processing events lets the layout settle before
            // anything is measured.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QApplication::processEvents();
            // availableGeometry leaves out the areas the desktop reserves, so this is the room the
            // frame actually has.
            const QRect room = laptop->availableGeometry();
            EXPECT_LE(window.frameGeometry().width(), room.width());
            EXPECT_LE(window.frameGeometry().height(), room.height());
            // The test relies on the window's content being held in one QScrollArea, which is the
            // first one found.
            const auto* area = window.findChild<QScrollArea*>();
            // Rows 0 to 7 of the chooser switch to each of the eight book panels in turn, and none
            // of them may bring up a scroll bar.
            for (int book = 0; book < 8; ++book) {
                findControl<QListWidget>(window, "LstSfarim")->setCurrentRow(book);
                QApplication::processEvents();
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "book " << book;
                EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "book " << book;
            }
            EXPECT_GE(findControl<NewListBox>(window, "NLst")->visibleRows(), 10);
        }
    }
}

TEST_F(MainWindowTest, GrowsWithTheListTakingTheRoomAndHeadersOverTheColumns) {
    showWindow();
    const QSize start = window->size();
    // The size at first show is also the minimum, so the window can grow but never shrink below
    // its starting layout.
    EXPECT_EQ(window->minimumSize(), start);
    const int rows = control<NewListBox>("NLst")->visibleRows();
    const int listWidth = control<NewListBox>("NLst")->width();
    ExpectHeadersOverColumns(*window);

    // Sixty entries overflow the list, so the scroll bar is expected to show after the resize.
    for (int i = 0; i < 60; ++i) // enough rows for the scroll bar
        window->CmdAdd_Click();
    window->resize(start + QSize(300, 200));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return control<NewListBox>("NLst")->width() == listWidth + 300; }));
    // The extra 200 pixels of height must yield at least five more rows.
    EXPECT_GE(control<NewListBox>("NLst")->visibleRows(), rows + 5);
    EXPECT_TRUE(control<NewListBox>("NLst")->ScrlHVis())
        << control<NewListBox>("NLst")->ListCount() << " rows, "
        << control<NewListBox>("NLst")->visibleRows() << " visible";
    ExpectHeadersOverColumns(*window);
    // Column index 6 is the details column (LblLstDetails is the seventh header), and it takes
    // more than the whole 300-pixel gain.
    EXPECT_GT(control<NewListBox>("NLst")->cellSpans()[6].second, 300)
        << "the details column takes the room";

    // Switching the interface language relays the window out, and the headers must still sit over
    // their columns afterwards.
    control<QRadioButton>("OptLanguage(1)")->click();
    ExpectHeadersOverColumns(*window);
}

TEST_F(MainWindowTest, FormatChoiceEnablesThePersonalColumns) {
    const OutputOptions defaults;
    // A fresh window reports exactly the default OutputOptions.
    EXPECT_EQ(window->outputOptions(), defaults);
    // Button 1 is the calendar-import format, as checked below against
    // ScheduleFormat::CalendarImport.
    control<QRadioButton>("OptOutlook(1)")->click();
    for (QWidget* control : std::initializer_list<QWidget*>{
             control<QCheckBox>("ChkWeekDay"), control<QCheckBox>("ChkHDate"),
             control<QCheckBox>("ChkLDate"), control<QCheckBox>("ChkTime"),
             control<QCheckBox>("ChkDuring"), control<QCheckBox>("ChkFestivals"),
             control<QLabel>("LblSplit"), control<QLineEdit>("TxtSplit")})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("ChkSeferName")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("ChkOutsideIsrael")->isEnabled())
        << "festival days are kept in both";
    EXPECT_TRUE(control<QCheckBox>("ChkGrouping")->isEnabled());
    EXPECT_EQ(window->outputOptions().OptOutlook, ScheduleFormat::CalendarImport);

    OutputOptions options;
    options.ChkHDate = true;
    options.ChkWeekDay = false;
    options.ChkGrouping = true;
    options.TxtSplit = "|";
    options.ChkFestivals = true;
    window->setOutputOptions(options);
    // setOutputOptions and outputOptions round-trip every field, including the split text.
    EXPECT_EQ(window->outputOptions(), options);
    // The festival setting belongs to the plan: the box sets it in the study list.
    control<QCheckBox>("ChkOutsideIsrael")->setChecked(true);
    EXPECT_TRUE(window->studyList().settings().outsideIsrael);
    // The options set above keep the default format, so the personal columns and the split box are
    // enabled again.
    EXPECT_TRUE(control<QLineEdit>("TxtSplit")->isEnabled());
}

// A format whose writer lives above the core, registered at start as a page renderer registers
// its own; registered once per process, since the table only grows.
ScheduleFormat RegisteredPages() {
    // A function-local static is initialised once per process, so registration happens a single
    // time however many tests call this.
    static const ScheduleFormat pages = [] {
        // The window enters the PDF format as it starts: entered first here too, so the test's
        // format comes after it whichever test made the first window.
        print::RegisterPrintedFormat();
        // The calendar-file format's entry serves as a template, and only the fields that must
        // differ are overridden.
        ScheduleFormatInfo info = FormatInfo(ScheduleFormat::ICalendar);
        info.storedCode = 91;
        info.name = "test-pages";
        info.captionHebrew = "דפים";
        info.captionEnglish = "Pages";
        // With an empty FormatOptions, choosing this format disables the personal columns and the
        // reminder, as the test below expects.
        info.uses = FormatOptions{};
        // The returned format value doubles as the index in its button's name, OptOutlook(n).
        return RegisterScheduleFormat(info);
    }();
    return pages;
}

// Registers the format before the window is made, as a base made before the window's.
struct PagesRegistered {
    PagesRegistered() { RegisteredPages(); }
};

// Base classes are constructed in the order they are listed, so PagesRegistered registers the
// format before WindowTest's constructor builds the window.
class RegisteredFormatTest : private PagesRegistered, public WindowTest {
  protected:
    // Row and column of a control in the output options frame.
    std::pair<int, int> placeOf(QWidget* control) const {
        // The cast assumes FramMain is laid out by a QGridLayout.
        auto* grid =
            static_cast<QGridLayout*>(findControl<QGroupBox>(*window, "FramMain")->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        // Only row and column are kept; the spans are discarded.
        grid->getItemPosition(grid->indexOf(control), &row, &column, &rows, &columns);
        return {row, column};
    }
};

// Every format of the table has its button, two to a row, the reminder after the last: a fifth
// format starts a row, the reminder beside it, and the columns below them.
TEST_F(RegisteredFormatTest, ARegisteredFormatHasItsOwnButton) {
    const auto place = static_cast<std::size_t>(RegisteredPages());
    // There is exactly one radio button in the frame for each format in the table, the test's own
    // format included.
    ASSERT_EQ(static_cast<std::size_t>(
                  control<QGroupBox>("FramMain")->findChildren<QRadioButton*>().size()),
              ScheduleFormats().size());
    auto* pages = control<QRadioButton>(QStringLiteral("OptOutlook(%1)").arg(place));
    EXPECT_EQ(pages->text(), QStringLiteral("דפים"));
    // At two buttons to a row, the third format (index 2) starts row 1.
    EXPECT_EQ(placeOf(control<QRadioButton>("OptOutlook(2)")), std::make_pair(1, 0));
    // The test's format is the fifth one, index 4, which starts row 2 with the reminder beside it.
    EXPECT_EQ(placeOf(pages), std::make_pair(2, 0));
    // The output columns begin on the row below the last row of format buttons.
    EXPECT_EQ(placeOf(control<QCheckBox>("ChkWeekDay")).first, 3);

    pages->click();
    EXPECT_EQ(window->outputOptions().OptOutlook, RegisteredPages());
    EXPECT_FALSE(control<QCheckBox>("ChkWeekDay")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("TxtReminder")->isEnabled());
    OutputOptions options;
    window->setOutputOptions(options);
    // Default options select format 0, and the test format's button is unchecked with it.
    EXPECT_TRUE(control<QRadioButton>("OptOutlook(0)")->isChecked());
    EXPECT_FALSE(pages->isChecked());
}

// The calendar file shares the calendar-import file's columns (none of the personal ones) and
// alone takes a reminder, which is kept whether or not it applies.
TEST_F(MainWindowTest, CalendarFileChoiceEnablesTheReminder) {
    const std::initializer_list<QWidget*> reminder = {control<QLabel>("LblReminder"),
                                                      control<QLineEdit>("TxtReminder"),
                                                      control<QLabel>("LblReminderMinutes")};
    for (QWidget* control : reminder)
        EXPECT_FALSE(control->isEnabled());
    // Button 2 is the calendar-file format, as the ICalendar check below confirms.
    control<QRadioButton>("OptOutlook(2)")->click();
    for (QWidget* control : reminder)
        EXPECT_TRUE(control->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("ChkHDate")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("TxtSplit")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("ChkSeferName")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("ChkFestivals")->isEnabled())
        << "the events' descriptions name festivals";
    EXPECT_EQ(window->outputOptions().OptOutlook, ScheduleFormat::ICalendar);
    // An empty reminder box reads as no reminder at all, not as zero.
    EXPECT_EQ(window->outputOptions().reminderMinutes, std::nullopt);

    struct Case {
        const char* typed;
        const char* shown; // after leaving the box
        std::optional<int> minutes;
    };
    // Values above a day are clamped to 1440 minutes when the box is left; zero is a real
    // reminder, and an empty box gives none.
    const Case cases[] = {{"15", "15", 15}, {"0", "0", 0}, {"1500", "1440", 1440}, {"", "", {}}};
    for (const Case& c : cases) {
        control<QLineEdit>("TxtReminder")->clear();
        QTest::keyClicks(control<QLineEdit>("TxtReminder"), c.typed);
        // Emitting editingFinished stands for leaving the box, which is when the value is
        // normalised.
        emit control<QLineEdit>("TxtReminder")->editingFinished();
        EXPECT_EQ(control<QLineEdit>("TxtReminder")->text(), c.shown) << c.typed;
        EXPECT_EQ(window->outputOptions().reminderMinutes, c.minutes) << c.typed;
    }
    QTest::keyClicks(control<QLineEdit>("TxtReminder"), "-5x");
    // The box accepts digits only, so the minus sign and the letter are dropped as they are typed.
    EXPECT_EQ(control<QLineEdit>("TxtReminder")->text(), "5");

    control<QRadioButton>("OptOutlook(0)")->click();
    for (QWidget* control : reminder)
        EXPECT_FALSE(control->isEnabled());
    // Leaving the calendar-file format disables the reminder but keeps the value last typed.
    EXPECT_EQ(window->outputOptions().reminderMinutes, 5);
    OutputOptions options;
    options.OptOutlook = ScheduleFormat::ICalendar;
    options.reminderMinutes = 30;
    window->setOutputOptions(options);
    EXPECT_TRUE(control<QRadioButton>("OptOutlook(2)")->isChecked());
    EXPECT_EQ(window->outputOptions(), options);
}

TEST_F(MainWindowTest, GroupingWithoutTheBookNameFlashesTheBookNameBox) {
    const QColor normal = control<QCheckBox>("ChkSeferName")->palette().color(QPalette::WindowText);
    control<QCheckBox>("ChkGrouping")->click();
    // Grouping while the book name is unchecked turns the book-name box's text green.
    EXPECT_EQ(control<QCheckBox>("ChkSeferName")->palette().color(QPalette::WindowText),
              QColor(Qt::green));
    // qWaitFor polls until its timeout for the colour to return to normal.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return control<QCheckBox>("ChkSeferName")->palette().color(QPalette::WindowText) == normal;
    }));
    // A further wait confirms the flash does not come back.
    QTest::qWait(700);
    EXPECT_EQ(control<QCheckBox>("ChkSeferName")->palette().color(QPalette::WindowText), normal);
    control<QCheckBox>("ChkSeferName")->setChecked(true);
    control<QCheckBox>("ChkGrouping")->click();
    control<QCheckBox>("ChkGrouping")->click();
    // With the book name already checked, switching grouping on and off causes no flash.
    EXPECT_EQ(control<QCheckBox>("ChkSeferName")->palette().color(QPalette::WindowText), normal);
}

TEST_F(MainWindowTest, MenusHaveMnemonicsAndTheCommandsTheirKeys) {
    for (const bool english : {false, true}) {
        // Both languages are checked because menu texts, and so their mnemonic letters, change
        // with the language.
        window->ChangeLanguage(english ? QStringLiteral("ENG") : QStringLiteral("HEB"));
        for (QMenu* menu : {control<QMenu>("MnuFile"), control<QMenu>("MnuHelp")}) {
            EXPECT_FALSE(QKeySequence::mnemonic(menu->title()).isEmpty()) << english;
            // A set collapses duplicate letters, so a set as large as the item count means every
            // item has its own letter.
            QSet<QKeySequence> letters;
            qsizetype items = 0;
            for (QAction* item : menu->actions())
                if (!item->isSeparator()) {
                    letters << QKeySequence::mnemonic(item->text());
                    ++items;
                }
            EXPECT_EQ(letters.size(), items) << "one letter each, " << english;
            // An empty sequence in the set would mean an item with no mnemonic letter.
            EXPECT_FALSE(letters.contains(QKeySequence())) << english;
        }
    }
    EXPECT_TRUE(window->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));

    showWindow();
    // One entry is added so that Save and Do are enabled for their shortcuts.
    window->CmdAdd_Click();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // Each shortcut that reaches its command adds one entry to the fixture's dialogs.folders.
    EXPECT_EQ(dialogs.folders.size(), 1) << "Ctrl+S saves";
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(dialogs.folders.size(), 2) << "Ctrl+G creates the schedule";
    dialogs.answers = {7}; // do not save the plan first
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.folders.size(), 3) << "Ctrl+O loads";
}

TEST_F(MainWindowTest, TabFollowsTheReadingOrder) {
    showWindow();
    // With an entry in the list, the list and its commands are enabled, and Tab in Qt skips
    // disabled widgets.
    window->CmdAdd_Click();
    // Right to left, then down: the chooser, the panel, the date and time, the end date, the
    // add button, the list and its commands, the schedule properties and the big buttons.
    const std::vector<QWidget*> order = {
        control<QListWidget>("LstSfarim"), control<QRadioButton>("OptBavli(0)"),
        control<QComboBox>("CmbBavliMas"), control<QLineEdit>("TxtBavliDapim"),
        control<QLineEdit>("TxtDate"),     control<QLineEdit>("TxtTime"),
        control<QLineEdit>("TxtDuring"),   control<QCheckBox>("ChkDays(0)"),
        control<QLineEdit>("TxtEndDate"),  control<QPushButton>("CmdEndDate"),
        control<QPushButton>("CmdAdd"),    control<NewListBox>("NLst"),
        control<QPushButton>("CmdClear"),  control<QRadioButton>("OptOutlook(0)"),
        control<QCheckBox>("ChkWeekDay"),  control<QPushButton>("CmdDo"),
        control<QPushButton>("CmdOpen"),   control<QPushButton>("CmdExit")};
    control<QListWidget>("LstSfarim")->setFocus();
    std::vector<QWidget*> reached;
    // Up to 80 presses, stopping once every expected widget has been reached; widgets not in the
    // list are passed through.
    for (int step = 0; step < 80 && reached.size() < order.size(); ++step) {
        QWidget* focus = QApplication::focusWidget();
        // Only the first visit to each expected widget is recorded, so a wrap-around cannot change
        // the order.
        if (std::find(order.begin(), order.end(), focus) != order.end() &&
            std::find(reached.begin(), reached.end(), focus) == reached.end())
            reached.push_back(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Object names are compared instead of pointers so that a failure prints readable lists.
    std::vector<QString> names, expected;
    for (QWidget* w : reached)
        names.push_back(w->objectName());
    for (QWidget* w : order)
        expected.push_back(w->objectName());
    EXPECT_EQ(names, expected);
}

// The controls whose frame's tip told nothing about them have tips of their own, in the
// interface language.
TEST_F(MainWindowTest, ControlsExplainThemselvesInTheirTips) {
    const char* names[] = {"LblReviewDays",    "ChkReviewDays(0)", "ChkNoStudy(0)",
                           "ChkNoStudy(1)",    "ChkNoStudy(2)",    "ChkFestivals",
                           "ChkOutsideIsrael", "TxtReminder",      "LblReminder"};
    // The frames' tips are read once, before the language loop, and no control's tip may be a part
    // of them.
    const QString frames =
        control<QWidget>("FramDateTime")->toolTip() + control<QWidget>("FramMain")->toolTip();
    for (const bool english : {false, true}) {
        window->setEnglish(english);
        for (const char* name : names) {
            const QString tip = control<QWidget>(name)->toolTip();
            EXPECT_FALSE(tip.isEmpty()) << name;
            EXPECT_FALSE(frames.contains(tip)) << name;
            // A Hebrew tip is right to left and an English one is not.
            EXPECT_EQ(tip.isRightToLeft(), !english) << name;
        }
    }
}

// Enter that closes a drop-down list or finishes typing in a box does only that; the add button
// adds when it is pressed, Enter on it included.
TEST_F(MainWindowTest, OnlyTheAddButtonAdds) {
    showWindow();
    chooseBook(1);
    auto* tractate = control<QComboBox>("CmbMasechet");
    tractate->setFocus();
    // The popup is opened and driven with the keyboard, so Return is first seen by the popup's
    // view.
    tractate->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tractate->view()->isVisible(); }));
    QTest::keyClick(tractate->view(), Qt::Key_Down);
    QTest::keyClick(tractate->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tractate->view()->isVisible(); }));
    // Down then Return in the popup chooses index 1 and closes the popup.
    EXPECT_EQ(tractate->currentIndex(), 1);
    QTest::keyClick(tractate, Qt::Key_Return);

    auto* amount = control<QLineEdit>("TxtMishnayot");
    amount->setFocus();
    QTest::keyClicks(amount, "3");
    // Key_Enter is the keypad key, tried besides Return.
    QTest::keyClick(amount, Qt::Key_Enter);
    for (const char* name : {"LstSfarim", "TxtDate", "ChkDays(2)"})
        QTest::keyClick(control<QWidget>(name), Qt::Key_Return);
    // None of the Enter presses above, in the drop-down, the boxes, the chooser or a day box, may
    // add an entry.
    EXPECT_EQ(window->studyList().ListCount(), 0);

    auto* add = control<QPushButton>("CmdAdd");
    add->setFocus();
    // Return on the focused add button presses it, and that alone adds.
    QTest::keyClick(add, Qt::Key_Return);
    EXPECT_EQ(window->studyList().ListCount(), 1);
}

} // namespace
} // namespace darvona::test
