/*
 * Builds the edit menu's actions with their keys, and turns their triggers into undo-stack calls
 * or signals for the window. Enabling is worked out in one place, showEnabling, from three inputs:
 * whether the undo stack can undo or redo, the selected row and the row count, and whether a
 * schedule run is going on. A change in any of the three calls it again.
 */
#include "window/EditMenu.h"

#include "window/Captions.h"
#include "window/MenuCommand.h"

#include <QUndoStack>

namespace darvona {

EditMenu::EditMenu(QUndoStack& history, QWidget* parent) : QMenu(parent), m_history(history) {
    setObjectName(QStringLiteral("MnuEdit"));
    // Ctrl+Y as on Windows, and the desktop's own redo key (Ctrl+Shift+Z) too.
    m_undo = addMenuCommand(this, "MnuUndo", {QKeySequence::Undo});
    m_redo = addMenuCommand(
        this, "MnuRedo",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addSeparator();
    m_duplicate = addMenuCommand(this, "MnuDuplicate", {QKeySequence(Qt::CTRL | Qt::Key_D)});
    m_moveUp = addMenuCommand(this, "MnuMoveUp", {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    m_moveDown = addMenuCommand(this, "MnuMoveDown", {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    addSeparator();
    m_replan = addMenuCommand(this, "MnuReplan", {QKeySequence(Qt::CTRL | Qt::Key_R)});
    connect(&history, &QUndoStack::canUndoChanged, this, &EditMenu::showEnabling);
    connect(&history, &QUndoStack::canRedoChanged, this, &EditMenu::showEnabling);
    connect(m_undo, &QAction::triggered, &history, &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, &history, &QUndoStack::redo);
    connect(m_duplicate, &QAction::triggered, this, &EditMenu::duplicateChosen);
    connect(m_moveUp, &QAction::triggered, this, [this] { emit moveChosen(-1); });
    connect(m_moveDown, &QAction::triggered, this, [this] { emit moveChosen(1); });
    connect(m_replan, &QAction::triggered, this, &EditMenu::replanChosen);
    // Starts with no selection (row -1, count 0), so only undo, redo and re-plan can be enabled
    // before the list reports a row.
    showSelection(-1, 0);
}

void EditMenu::applyLanguage(bool english) {
    applyCaptions(
        {
            {this, "ע&ריכה", "&Edit"},
            {m_undo, "&בטל", "&Undo"},
            {m_redo, "ב&צע שוב", "&Redo"},
            {m_duplicate, "&שכפל רשומה", "&Duplicate entry"},
            {m_moveUp, "העבר למ&עלה", "Move &up"},
            {m_moveDown, "העבר למ&טה", "Move do&wn"},
            {m_replan, "&תכנן מחדש...", "Re-&plan..."},
        },
        english);
}

void EditMenu::showSelection(int row, int rowCount) {
    m_row = row;
    m_rowCount = rowCount;
    showEnabling();
}

void EditMenu::setRunning(bool running) {
    m_running = running;
    showEnabling();
}

void EditMenu::showEnabling() {
    // A running schedule disables every command, whatever the selection or the history holds.
    const bool free = !m_running;
    m_undo->setEnabled(free && m_history.canUndo());
    m_redo->setEnabled(free && m_history.canRedo());
    m_duplicate->setEnabled(free && m_row >= 0);
    // Move up needs a row above it; row 0 and no selection (-1) both fail this.
    m_moveUp->setEnabled(free && m_row > 0);
    // Move down needs a row below it: with 5 rows, rows 0 to 3 can move down and row 4 cannot; -1
    // is excluded by the first test.
    m_moveDown->setEnabled(free && m_row >= 0 && m_row < m_rowCount - 1);
    // Re-plan depends only on the run, not on any selected row.
    m_replan->setEnabled(free);
}

} // namespace darvona
