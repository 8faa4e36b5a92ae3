#pragma once

#include "format/OutputOptions.h"
#include "plan/StudyList.h"

#include <QObject>

#include <functional>

class QUndoStack;

namespace darvona {

// The plan as undo and redo see it: the study list (its selected row included, to be shown
// again) and the output options saved with it.
struct PlanState {
    StudyList list;
    OutputOptions options;
};

// Undo and redo over the plan. Every change is recorded once it has been made, as a step from
// the plan last recorded to the plan as it stands, so a command needs no undo code of its own:
// undoing puts the plan before the step back on screen, redoing the plan after it.
class PlanHistory : public QObject {
    Q_OBJECT
  public:
    using Reader = std::function<PlanState()>;
    using Writer = std::function<void(const PlanState&)>;

    // read gives the plan as it stands; show puts a recorded plan on screen.
    PlanHistory(Reader read, Writer show, QObject* parent = nullptr);
    ~PlanHistory() override;

    QUndoStack& stack() { return *m_stack; }
    // After a change: a step to the plan as it stands, unless it is the plan last recorded.
    void record();
    // The plan as it stands starts a history of its own: a loaded plan, a new window.
    void restart();
    // The row the user selected, to be selected again when a step back returns to this plan.
    void noteSelection(int row);

  signals:
    // A step was recorded, undone or redone.
    void planShown();

  private:
    class Step;

    Reader m_read;
    Writer m_show;
    QUndoStack* m_stack;
    PlanState m_current; // the plan last recorded or shown
};

} // namespace darvona
