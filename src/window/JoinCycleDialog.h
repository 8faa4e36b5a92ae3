#pragma once

#include "plan/JoinCycle.h"
#include "window/WeekdayBoxes.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace darvona {

class DateInput;

// What the learner says when joining a world cycle: which cycle, from which day, at what time
// and for how long, on which of the days the cycle does not study to review, and whether to go
// on into the next cycle. Below, the day the study begins, what it studies then, and the
// cycle's last day (and the next cycle's days when going on).
class JoinCycleDialog : public QDialog {
    Q_OBJECT
  public:
    // Starts from the proposal's date, time, duration, review days and continuation, and its
    // cycle when it has one.
    JoinCycleDialog(const JoinRequest& proposal, bool english, QWidget* parent = nullptr);

    // The choice, while the boxes hold a date and two times; none otherwise.
    std::optional<JoinRequest> request() const;

  private:
    void cycleChosen();
    void showWhatJoins();
    const WorldCycle& chosenCycle() const;

    bool m_english;
    QComboBox* CmbJoinCycle = nullptr;
    QLineEdit* TxtJoinFrom = nullptr;
    QToolButton* CmdJoinLuach = nullptr;
    QLabel* LblJoinHebrewDate = nullptr;
    QLineEdit* TxtJoinTime = nullptr;
    QLineEdit* TxtJoinDuring = nullptr;
    WeekdayBoxes ChkJoinReview{};
    QCheckBox* ChkJoinContinue = nullptr;
    QLabel* LblJoinPreview = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    DateInput* m_from = nullptr;
};

} // namespace darvona
