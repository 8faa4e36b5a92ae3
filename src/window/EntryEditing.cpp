#include "window/MainWindow.h"

#include "calendar/GregorianCalendar.h"
#include "plan/PlanLinks.h"
#include "text/NewFunction.h"
#include "window/BookChooser.h"
#include "window/BookPanel.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/EditMenu.h"
#include "window/MinuteScrollBar.h"
#include "window/PlanHistory.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"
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
    showEditState();
}

// The list's commands act on the plan here; Escape gives up an edit.
void MainWindow::connectStudyList() {
    StudyListFrame* frame = m_listFrame;
    connect(frame, &StudyListFrame::addClicked, this, &MainWindow::CmdAdd_Click);
    connect(frame, &StudyListFrame::deleteClicked, this, &MainWindow::CmdDel_Click);
    connect(frame, &StudyListFrame::clearClicked, this, &MainWindow::CmdClear_Click);
    connect(frame, &StudyListFrame::startAfterClicked, this, &MainWindow::CmdStartAfter_Click);
    connect(frame, &StudyListFrame::moveClicked, this, &MainWindow::moveEntry);
    connect(frame, &StudyListFrame::editRequested, this, &MainWindow::editEntry);
    connect(frame, &StudyListFrame::selectionChanged, this,
            [this, frame](int row) { m_editMenu->showSelection(row, frame->rowCount()); });
    // Undoing the change the user makes next selects this row again.
    connect(frame, &StudyListFrame::rowChosen, m_history, &PlanHistory::noteSelection);
    connect(frame, &StudyListFrame::hiddenSummaryRequested, this, [this] {
        if (chosenBook() == static_cast<int>(Book::Mishnayot))
            showMishnaSummary();
    });
    m_cancelEdit = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_cancelEdit->setEnabled(false);
    connect(m_cancelEdit, &QShortcut::activated, this, [this] { endEditing(); });
}

void MainWindow::endEditing() {
    m_editRow = -1;
    showEditState();
}

void MainWindow::showEditState() {
    m_cancelEdit->setEnabled(m_editRow >= 0);
    m_listFrame->setEditedRow(m_editRow);
}

void MainWindow::selectEntry(int row) {
    m_listFrame->selectRow(row);
    m_savedFields->SelectIt(row);
    m_studyList.SelectIt(row);
}

// Moves the selected row one place up (by < 0) or down; the row being edited moves with it.
void MainWindow::moveEntry(int by) {
    const int from = m_listFrame->selectedRow();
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
    showEditState();
    recordPlanChange();
}

// A similar entry is easiest made from a copy: it stands under its original, selected, for
// opening and changing.
void MainWindow::duplicateEntry() {
    const int row = m_listFrame->selectedRow();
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
    showEditState();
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
