#pragma once

#include "format/OutputOptions.h"
#include "plan/StudyList.h"

namespace darvona {

class BookPanel;
class TodayView;
class UserDialogs;

// What the window's commands need from the window itself, beyond the frames they are given:
// the plan it holds, its language, its dialogs and the state of the entry being composed. The
// main window implements it, so the commands need not know how the window is put together.
class PlanWindow {
  public:
    virtual ~PlanWindow() = default;

    // The authoritative study list.
    virtual StudyList& studyList() = 0;
    virtual OutputOptions outputOptions() const = 0;
    // Applies the options with the same enabling effects as clicking them.
    virtual void setOutputOptions(const OutputOptions& options) = 0;
    // The interface-language flag: true while the English texts are applied.
    virtual bool english() const = 0;
    virtual void setEnglish(bool english) = 0;
    // The message boxes and file dialogs in use; tests may put their own in at any time.
    virtual UserDialogs& dialogs() = 0;
    // The add button adds again; the row being edited is left as it was.
    virtual void endEditing() = 0;
    // Shows the study list again, its last row selected.
    virtual void UpdHebrewList() = 0;
    // Writes the dates typed in the two date boxes in their standard form.
    virtual void normaliseDates() = 0;
    // The panel of the chosen book; nullptr while none is chosen.
    virtual BookPanel* chosenPanel() const = 0;
    // The Today view; nullptr until it is first shown.
    virtual TodayView* todayView() const = 0;
};

} // namespace darvona
