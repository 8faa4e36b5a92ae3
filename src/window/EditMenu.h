#pragma once

#include <QMenu>

class QUndoStack;

namespace darvona {

// The edit menu: undo and redo of plan changes, and the commands on the selected row of the
// study list (duplicate, move up, move down, re-plan), each with its key.
class EditMenu : public QMenu {
    Q_OBJECT
  public:
    EditMenu(QUndoStack& history, QWidget* parent = nullptr);

    void applyLanguage(bool english);
    // The row commands need a selected row; the moves, a row to move to.
    void showSelection(int row, int rowCount);
    // A schedule run reads the plan: nothing may change it meanwhile.
    void setRunning(bool running);

  signals:
    void duplicateChosen();
    // by: -1 up, 1 down.
    void moveChosen(int by);
    void replanChosen();

  private:
    void showEnabling();

    QUndoStack& m_history;
    int m_row = -1;
    int m_rowCount = 0;
    bool m_running = false;

    QAction* m_undo;
    QAction* m_redo;
    QAction* m_duplicate;
    QAction* m_moveUp;
    QAction* m_moveDown;
    QAction* m_replan;
};

} // namespace darvona
