/*
 * Keeps undo history as steps between whole plan states. record compares the plan read now with
 * m_current and pushes a step holding both. Undo or redo writes one of those states back through
 * the show callback. m_current always follows what was last recorded or shown, so the next record
 * compares against it.
 */
#include "window/PlanHistory.h"

#include <QUndoStack>

namespace darvona {

class PlanHistory::Step : public QUndoCommand {
  public:
    Step(PlanHistory& history, PlanState before, PlanState after)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)) {}

    // The change is on screen already when the step is pushed.
    void redo() override {
        // QUndoStack::push calls redo at once. That first call is skipped because the change is
        // already on screen; later calls, after an undo, show the plan after.
        if (m_done)
            show(m_after);
        m_done = true;
    }
    void undo() override { show(m_before); }

  private:
    void show(const PlanState& state) {
        m_history.m_current = state;
        m_history.m_show(state);
        emit m_history.planShown();
    }

    PlanHistory& m_history;
    PlanState m_before;
    PlanState m_after;
    bool m_done = false;
};

PlanHistory::PlanHistory(Reader read, Writer show, QObject* parent)
    : QObject(parent), m_read(std::move(read)), m_show(std::move(show)),
      m_stack(new QUndoStack(this)) {}

PlanHistory::~PlanHistory() = default;

void PlanHistory::record() {
    PlanState now = m_read();
    if (now.list == m_current.list && now.options == m_current.options)
        return;
    m_stack->push(new Step(*this, m_current, now));
    m_current = std::move(now);
    emit planShown();
}

void PlanHistory::restart() {
    m_stack->clear();
    m_current = m_read();
    emit planShown();
}

void PlanHistory::noteSelection(int row) {
    // Only the kept copy changes, so no step is recorded. The next step built from m_current
    // carries this row as its plan before, and undo returns to it.
    m_current.list.SelectIt(row);
}

} // namespace darvona
