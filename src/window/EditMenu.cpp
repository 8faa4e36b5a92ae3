#include "window/EditMenu.h"

#include "window/Captions.h"

#include <QUndoStack>

namespace darvona {

EditMenu::EditMenu(QUndoStack& history, QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("MnuEdit"));
    // Ctrl+Y as on Windows, and the desktop's own redo key (Ctrl+Shift+Z) too.
    m_undo = addCommand("MnuUndo", {QKeySequence::Undo});
    m_redo = addCommand("MnuRedo", {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addSeparator();
    m_duplicate = addCommand("MnuDuplicate", {QKeySequence(Qt::CTRL | Qt::Key_D)});
    m_moveUp = addCommand("MnuMoveUp", {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    m_moveDown = addCommand("MnuMoveDown", {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    m_undo->setEnabled(history.canUndo());
    m_redo->setEnabled(history.canRedo());
    connect(&history, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    connect(m_undo, &QAction::triggered, &history, &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, &history, &QUndoStack::redo);
    connect(m_duplicate, &QAction::triggered, this, &EditMenu::duplicateChosen);
    connect(m_moveUp, &QAction::triggered, this, [this] { emit moveChosen(-1); });
    connect(m_moveDown, &QAction::triggered, this, [this] { emit moveChosen(1); });
    showSelection(-1, 0);
}

QAction* EditMenu::addCommand(const char* name, const QList<QKeySequence>& keys) {
    QAction* action = addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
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
        },
        english);
}

void EditMenu::showSelection(int row, int rowCount) {
    m_duplicate->setEnabled(row >= 0);
    m_moveUp->setEnabled(row > 0);
    m_moveDown->setEnabled(row >= 0 && row < rowCount - 1);
}

} // namespace darvona
