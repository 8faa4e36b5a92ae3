#pragma once

#include "plan/StudyList.h"
#include "window/StudyListRowTexts.h"

#include <QWidget>

#include <array>

class QAction;
class QFocusFrame;
class QLabel;
class QPushButton;

namespace darvona {

class NewListBox;

// The study list: the plan's rows under their column headers, the add button beside them and
// the row commands (delete, clear, start after, up, down) under them. It shows the entries it is
// given and says what the user asks of them; what is done with the plan is its owner's.
class StudyListFrame : public QWidget {
    Q_OBJECT
  public:
    explicit StudyListFrame(QWidget* parent = nullptr);

    // Shows one row per entry of the list; nothing is selected afterwards.
    void showRows(const StudyList& list);
    // Takes row `row` away; the selection keeps its place, now on the row after it.
    void removeRow(int row);
    int rowCount() const;

    // -1 while no row is selected.
    int selectedRow() const;
    // Selects a row (-1: none) and enables the commands that act on it.
    void selectRow(int row);

    // The add button updates row `row` while it is edited (-1: it adds); its caption and tip say
    // which.
    void setEditedRow(int row);
    // Whether the entry the panels show can be added.
    void setAddAllowed(bool allowed);
    void focusAddButton();

    void applyLanguage(bool english);

  signals:
    void addClicked();
    void deleteClicked();
    void clearClicked();
    void startAfterClicked();
    // By -1 (up) or 1 (down).
    void moveClicked(int by);
    // The selection changed, by the user or by the program.
    void selectionChanged(int row);
    // The user clicked a row or moved the selection with the keys.
    void rowChosen(int row);
    // Double click or Enter on a row, or a screen reader's edit command.
    void editRequested(int row);
    // Shift and the right button on the add button, which opens a hidden overview.
    void hiddenSummaryRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createHeaders();
    QLayout* createRowCommands();
    void createRowActions();
    void describeList();
    void enableRowCommands();
    void applyEditCaptions();
    // The list's column widths for its present width.
    QString columnWidths() const;
    void placeColumnHeaders();

    // The add button comes first: it stands at the list's right end, where reading starts.
    QPushButton* m_add;
    NewListBox* m_list;
    QWidget* m_headers = nullptr;
    std::array<QLabel*, kEntryColumns> m_headerLabels{}; // column 1 (the rightmost) first
    // The list draws no focus mark of its own: this frame around it shows the keys go to it.
    QFocusFrame* m_listFocus = nullptr;
    QPushButton* m_delete;
    QPushButton* m_clear;
    // Sets the start date to the day after the selected entry's last study day.
    QPushButton* m_startAfter;
    // Move the selected row up and down (also Ctrl+Up and Ctrl+Down in the window).
    QPushButton* m_up;
    QPushButton* m_down;
    // The row commands on the selected row, which the list also offers to assistive technology.
    QAction* m_editRowAction = nullptr;
    QAction* m_deleteRowAction = nullptr;
    QAction* m_moveUpAction = nullptr;
    QAction* m_moveDownAction = nullptr;
    int m_editedRow = -1;
    bool m_english = false;
};

} // namespace darvona
