#pragma once

#include "generation/EntryStatus.h"
#include "plan/StudyList.h"
#include "window/StudyListRowTexts.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QAction;
class QFocusFrame;
class QLabel;
class QPushButton;

namespace darvona {

class NewListBox;

// The study list: the plan's rows under their column headers, and under them the add button and
// the row commands (delete, clear, start after, up, down). It shows the entries it is
// given and says what the user asks of them; what is done with the plan is its owner's.
// Beside each entry's own columns stand its last study day and where it stands today.
class StudyListFrame : public QWidget {
    Q_OBJECT
  public:
    // The entry's columns, then its last study day and its status.
    static constexpr int kColumns = kEntryColumns + 2;

    explicit StudyListFrame(QWidget* parent = nullptr);

    // Shows one row per entry of the list, an entry that follows another on the start day its
    // links give it, with its status on day `today`; nothing is selected afterwards.
    void showRows(const StudyList& list, std::int32_t today);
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
    void showStatuses();

    // Made first, so that Tab reaches it before the list.
    QPushButton* m_add;
    NewListBox* m_list;
    QWidget* m_headers = nullptr;
    std::array<QLabel*, kColumns> m_headerLabels{}; // column 1 (the rightmost) first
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
    // What the status column shows, by row, kept to show it again in another language.
    std::vector<EntryStatus> m_statuses;
    std::vector<int> m_followedRows; // -1 for an entry that follows none
    int m_editedRow = -1;
    bool m_english = false;
};

} // namespace darvona
