#include "window/MainWindow.h"

#include "calendar/GregorianCalendar.h"
#include "listcontrol/NewListBox.h"
#include "plan/PlanLinks.h"
#include "text/NewFunction.h"
#include "window/BookChooser.h"
#include "window/BookPanel.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/MinuteScrollBar.h"
#include "window/PlanHistory.h"
#include "window/UserDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace darvona {

// Editing shows the entry in the controls it was made with, so the user changes it the way it
// was added; the add button then replaces that row instead of adding one.
void MainWindow::editEntry(int row) {
    if (row < 0 || row >= m_studyList.ListCount())
        return;
    const TypedEntry& entry = m_studyList.entry(row);
    const std::optional<Book> book = entry.book();
    if (!book) {
        Messages("EditEntry_Str", 1, StyleCritical);
        return;
    }
    // The start date first: the daily folio places itself by it. The weekdays last: the daily
    // folio ticks every day when its option is chosen.
    m_dateTimeFrame->showSchedule(entry.schedule);
    m_bookChooser->chooseBook(static_cast<int>(*book));
    bookPanel(*book).showEntry(entry.values);
    m_dateTimeFrame->showWeekdays(entry.schedule);
    m_editRow = row;
    selectEntry(row);
    showEditState(m_english);
}

// Enter on the list opens the selected row for editing; elsewhere Enter only closes a list or
// finishes typing, and the add button adds when it is pressed. Delete on the list deletes the
// selected row (the edit menu's keys move it); Escape gives up an edit.
void MainWindow::connectListKeys() {
    connect(NLst, &NewListBox::DblClick, this, [this] { editEntry(NLst->ListIndex()); });
    // The row commands are the list's actions, so assistive technology offers them on every
    // row.
    const auto onList = [this](QKeySequence keys, auto handler) {
        auto* action = new QAction(NLst);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        NLst->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_editRowAction =
        onList(QKeySequence(Qt::Key_Return), [this] { editEntry(NLst->ListIndex()); });
    m_editRowAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_deleteRowAction = onList(QKeySequence::Delete, [this] {
        if (NLst->ListIndex() >= 0)
            CmdDel_Click();
    });
    // The moves' keys, Ctrl+Up and Ctrl+Down, are the edit menu's, for the whole window.
    m_moveUpAction = onList(QKeySequence(), [this] { moveEntry(-1); });
    m_moveDownAction = onList(QKeySequence(), [this] { moveEntry(1); });
    m_cancelEdit = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_cancelEdit->setEnabled(false);
    connect(m_cancelEdit, &QShortcut::activated, this, [this] { endEditing(); });
}

void MainWindow::endEditing() {
    m_editRow = -1;
    showEditState(m_english);
}

// The add button's caption and tip say whether it adds or updates; the move buttons' tips name
// their keys. Both follow the interface language.
void MainWindow::showEditState(bool english) {
    const bool editing = m_editRow >= 0;
    m_cancelEdit->setEnabled(editing);
    applyCaptions(
        {editing ? Caption{CmdAdd, "ע&דכן", "&Update"} : Caption{CmdAdd, "&הוסף", "&Add"}},
        english);
    const auto inLanguage = [english](const char* hebrew, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : hebrew);
    };
    CmdAdd->setToolTip(editing ? inLanguage("עדכון רשומה %1 (Esc: ביטול העריכה)",
                                            "Update entry %1 (Esc: stop editing)")
                                     .arg(m_editRow + 1)
                               : inLanguage("הוספה לרשימת הלימוד", "Add to the study list"));
    CmdUp->setToolTip(
        inLanguage("העברת הרשומה למעלה (Ctrl+חץ למעלה)", "Move the entry up (Ctrl+Up)"));
    CmdDown->setToolTip(
        inLanguage("העברת הרשומה למטה (Ctrl+חץ למטה)", "Move the entry down (Ctrl+Down)"));
}

// What a screen reader says of the list: its name, its column headers (the captions shown above
// it) and its row commands with what they do.
void MainWindow::describeStudyList(bool english) {
    const auto inLanguage = [english](const char* hebrew, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : hebrew);
    };
    NLst->setAccessibleName(inLanguage("רשימת הלימוד", "Study list"));
    QStringList headers;
    for (const QLabel* header : LblLst)
        headers << header->text();
    NLst->setColumnHeaders(headers);
    struct RowCommand {
        QAction* action;
        const char* hebrewName;
        const char* englishName;
        const char* hebrewTip;
        const char* englishTip;
    };
    const std::array<RowCommand, 4> commands = {{
        {m_editRowAction, "ערוך", "Edit", "פתיחת הרשומה לעריכה (Enter)",
         "Open the entry for editing (Enter)"},
        {m_deleteRowAction, "מחק", "Delete", "מחיקת הרשומה", "Delete the entry"},
        {m_moveUpAction, "העבר למעלה", "Move up", "העברת הרשומה למעלה", "Move the entry up"},
        {m_moveDownAction, "העבר למטה", "Move down", "העברת הרשומה למטה", "Move the entry down"},
    }};
    for (const RowCommand& command : commands) {
        command.action->setText(inLanguage(command.hebrewName, command.englishName));
        command.action->setToolTip(inLanguage(command.hebrewTip, command.englishTip));
    }
}

void MainWindow::selectEntry(int row) {
    NLst->SelectIt(row);
    NLstNum->SelectIt(row);
    m_studyList.SelectIt(row);
    NLst_Click();
}

// Moves the selected row one place up (by < 0) or down; the row being edited moves with it.
void MainWindow::moveEntry(int by) {
    const int from = NLst->ListIndex();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= m_studyList.ListCount())
        return;
    m_studyList.moveRow(from, to);
    if (m_editRow == from)
        m_editRow = to;
    else if (m_editRow == to)
        m_editRow = from;
    UpdHebrewList();
    selectEntry(to);
    showEditState(m_english);
    recordPlanChange();
}

// A similar entry is easiest made from a copy: it stands under its original, selected, for
// opening and changing.
void MainWindow::duplicateEntry() {
    const int row = NLst->ListIndex();
    if (row < 0 || row >= m_studyList.ListCount())
        return;
    TypedEntry copy = m_studyList.entry(row);
    // A copy is an entry of its own, with a name of its own.
    if (copy.tracking.identity)
        copy.tracking.identity = FreshIdentity(m_studyList);
    m_studyList.append(std::move(copy));
    m_studyList.moveRow(m_studyList.ListCount() - 1, row + 1);
    if (m_editRow > row)
        ++m_editRow;
    UpdHebrewList();
    selectEntry(row + 1);
    showEditState(m_english);
    recordPlanChange();
}

void MainWindow::recordPlanChange() {
    m_history->record();
}

// Undo and redo leave no edit open: the rows it named may have gone.
void MainWindow::showPlan(const PlanState& state) {
    m_studyList = state.list;
    setOutputOptions(state.options);
    endEditing();
    UpdHebrewList();
    if (state.list.ListIndex() >= 0)
        selectEntry(state.list.ListIndex());
}

} // namespace darvona
