#pragma once

#include "format/OutputOptions.h"
#include "plan/StudyList.h"
#include "plan/TypedEntry.h"
#include "window/PlanWindow.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QShortcut;

namespace darvona {

class BavliPanel;
class BookChooser;
class BookPanel;
class CommandBar;
class DateTimeFrame;
class EditMenu;
class EndDateFrame;
class FileMenu;
class HelpMenu;
class LanguageMenu;
class OutputOptionsFrame;
class LoadSequence;
class RecentPlans;
class SavedFieldsList;
class StudyListFrame;
class TodayView;
class PlanHistory;
struct PlanState;
class MainWindowCommands;
class UserDialogs;

// The program's main window. Its shared controls are public and carry the names the rest of the
// program (and the definitions and preference files) know them by; control arrays count from 0.
// Each book's controls belong to its panel (BookPanel), which keeps them to itself.
// The handlers keep the names of the events they answer.
class MainWindow : public QMainWindow, public PlanWindow {
    Q_OBJECT

  public:
    explicit MainWindow(bool MeUse, QWidget* parent = nullptr);
    ~MainWindow() override;

    bool MeUse() const { return m_meUse; }
    bool english() const override { return m_english; }

    // The study list frame shows it.
    StudyList& studyList() override { return m_studyList; }
    const StudyList& studyList() const { return m_studyList; }

    OutputOptions outputOptions() const override;
    void setOutputOptions(const OutputOptions& options) override;

    UserDialogs& dialogs() override { return *m_dialogs; }
    // The schedule run, definitions file, end-date planner, help, About and preferences.
    MainWindowCommands& commands() { return *m_commands; }
    // Replaces the message boxes and file dialogs (tests answer them); nullptr restores the real
    // ones.
    void setDialogs(UserDialogs* dialogs);
    // A catalogue message in the current language; see UserDialogs::message for styles and
    // answers. An empty title gives the window title.
    int Messages(std::string_view SubName, int NumT, int MessageType, const QString& TitleT = {},
                 std::string_view Str1 = {}, std::string_view Str2 = {});

    // The chosen book: its position in the chooser, 0-7.
    int chosenBook() const;
    BookPanel& bookPanel(Book book);
    const BookPanel& bookPanel(Book book) const;
    BookPanel* chosenPanel() const override;

    // Event handlers, callable directly as the events would call them.
    void LstSfarim_Click();
    void CmdAdd_Click();
    void CmdDel_Click();
    void CmdClear_Click();
    void CmdStartAfter_Click();
    // Shows a row's entry in its panel and the shared controls; the add button then updates
    // that row. A row that names no book is refused with a message.
    void editEntry(int row);
    void endEditing() override;
    // The row the add button updates; -1 while it adds.
    int editedRow() const { return m_editRow; }
    // Moves the selected row by one place: -1 up, 1 down.
    void moveEntry(int by);
    // Adds a copy of the selected row under it.
    void duplicateEntry();
    // Undo and redo over the plan; every change of the list or the output options is recorded.
    PlanHistory& history() { return *m_history; }
    // The edit menu: undo, redo and the commands on the selected row.
    EditMenu& editMenu() { return *m_editMenu; }
    // The file menu's plans last saved or loaded.
    RecentPlans& recentPlans();
    FileMenu& fileMenu() { return *m_fileMenu; }
    HelpMenu& helpMenu() { return *m_helpMenu; }
    // The bottom row: the help label, a run's progress and stop button, and the four commands.
    CommandBar& commandBar() { return *m_commandBar; }
    // The Today view on today's date; made at its first showing.
    void showToday();
    TodayView* todayView() const override { return m_todayView; }
    // Marks entry `row` learned through `day`, or, cleared, through the day before (no mark
    // when that is before its start); a change the history records.
    void markLearned(int row, bool learned, std::int32_t day);
    // Opens the re-plan dialog on the selected entry, from tomorrow; applied, it is a change the
    // history records. Nothing without a selected row.
    void replanSelected();
    // The interface language, from the language menu, the developers' buttons or the
    // preferences.
    void setEnglish(bool english) override;

    void UpdHebrewList() override;
    // "HEB" applies the Hebrew texts, any other code the English ones.
    void ChangeLanguage(const QString& code);
    // Enables the commands that need a non-empty study list.
    void applyListEnabling();
    void normaliseDates() override;
    // Shows the Mishna summary in a series of boxes.
    void showMishnaSummary();
    // The end-date planner's frame: the end date, the tolerance and what was planned.
    EndDateFrame& endDateFrame() { return *m_endDateFrame; }
    // When the entry is studied: its start, times, study and review days and days kept free.
    DateTimeFrame& dateTimeFrame() { return *m_dateTimeFrame; }
    // The schedule's properties, and whether the plan is kept outside the Land of Israel.
    OutputOptionsFrame& outputFrame() { return *m_outputFrame; }
    // The study list with its headers, the add button and the row commands.
    StudyListFrame& studyListFrame() { return *m_listFrame; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void createMenus();
    QWidget* createUpperArea();
    QWidget* createLowerArea();
    QWidget* createPanelArea();
    QWidget* createStudyListArea();
    // The planned end no longer holds once what it was planned from changes.
    void forgetPlannedEndOnChanges();

    // Start-up filling of the panels, in the order the tables are loaded.
    void fillPanels(LoadSequence& load);
    void applyDeveloperSwitch();
    // Sizes the window to its content within the screen, no smaller than `keep`.
    void fitToContent(const QSize& keep);
    void refitAfterTextChange();

    // The end-date planner's controls follow whether it can plan the entry of the panel shown;
    // its tooltip, in the interface language, tells why not.
    void showPlannerAvailability();
    // The weekdays, the end date and the planner follow the Talmud panel's daily folio.
    void dailyCycleChosen(bool chosen);
    TypedEntry composeEntry() const;
    void connectStudyList();
    void selectEntry(int row);
    void showEditState();
    // A plan from the history, on screen as it was recorded.
    void showPlan(const PlanState& state);
    void recordPlanChange();

    void applyLanguageTexts(bool english);
    void fitPanelArea();
    void applyLanguageDirections(bool english);

    bool m_meUse;
    bool m_english = false;
    bool m_fitted = false; // the window was fitted to its content and the screen
    int m_editRow = -1;    // the row the add button updates, -1 while it adds
    // The entry the one added or updated next follows ("התחל אחרי סיום הרשומה"), and the start
    // date that set.
    struct StartAfter {
        std::uint64_t identity = 0;
        std::int32_t day = 0;
        int row = 0;
    };
    std::optional<StartAfter> m_startAfter;
    // The link for the entry being added: none once its start date is another than it set.
    std::optional<std::uint64_t> startAfterLink() const;
    std::optional<int> startAfterRow(std::uint64_t identity) const;
    // Makes the link for the entry being added or updated, storing the identity of the entry it
    // follows; the command is used up either way.
    std::optional<std::uint64_t> linkStartAfter();
    QShortcut* m_cancelEdit = nullptr;
    PlanHistory* m_history = nullptr;
    FileMenu* m_fileMenu = nullptr;
    EditMenu* m_editMenu = nullptr;
    LanguageMenu* m_languageMenu = nullptr;
    HelpMenu* m_helpMenu = nullptr;
    CommandBar* m_commandBar = nullptr;
    TodayView* m_todayView = nullptr;
    StudyList m_studyList;
    // Where an entry is composed: the book chooser, the book's panel, its dates and times.
    QWidget* m_entryForm = nullptr;
    BookChooser* m_bookChooser = nullptr;
    std::array<BookPanel*, 8> m_panels{}; // by Book, each a child of the panel area
    QWidget* m_panelArea = nullptr;
    BavliPanel* m_bavli = nullptr;
    StudyListFrame* m_listFrame = nullptr;
    // Developers' view of the fields each entry is saved with.
    SavedFieldsList* m_savedFields = nullptr;
    DateTimeFrame* m_dateTimeFrame = nullptr;
    EndDateFrame* m_endDateFrame = nullptr;
    OutputOptionsFrame* m_outputFrame = nullptr;
    std::unique_ptr<UserDialogs> m_ownDialogs;
    UserDialogs* m_dialogs = nullptr;
    // Last, so it goes first: its event filters must not outlive the controls they watch.
    std::unique_ptr<MainWindowCommands> m_commands;
};

} // namespace darvona
