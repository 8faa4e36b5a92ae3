#pragma once

#include "format/OutputOptions.h"
#include "plan/StudyList.h"
#include "window/EndDateForm.h"
#include "window/UserDialogs.h"

#include <QString>

#include <cstdint>
#include <optional>

class QUrl;

namespace darvona {

// What the window's commands (schedule run, definitions file, end-date planner) need from the
// main window. The window implements it over its controls and its dialogs; tests implement it
// with scripted answers.
class CommandHost {
  public:
    virtual ~CommandHost() = default;

    virtual StudyList& studyList() = 0;
    virtual OutputOptions outputOptions() const = 0;
    // Applies the options with the same enabling effects as the user's clicks.
    virtual void setOutputOptions(const OutputOptions& options) = 0;
    // Rebuilds the visible list from the study list and enables the commands that need rows.
    virtual void studyListChanged() = 0;
    virtual bool english() const = 0;

    // A catalogue message (key stem and number, free texts for the keys that use them); the
    // box title is the window title. Returns an answer code.
    virtual int messages(const QString& subName, int numT, int style, const QString& str1 = {},
                         const QString& str2 = {}) = 0;
    // Empty when the user cancels. filters: "label (*.ext);;label (*.ext)".
    virtual QString saveFileName(const QString& title, const QString& folder,
                                 const QString& filters) = 0;
    virtual QString openFileName(const QString& title, const QString& folder,
                                 const QString& filters) = 0;
    // The folder a file dialog opens in: where the user last chose a file, or at first the
    // program's usual folder.
    virtual QString dialogFolder() const = 0;
    // Remembers the folder of a file the user chose, for the next dialog.
    virtual void rememberFolder(const QString& file) = 0;
    // When the plan holds changes that were never saved, asks whether to save them first. True
    // when the plan may now be replaced or dropped: it was saved, the user discarded it, or
    // there was nothing to lose.
    virtual bool mayDiscardPlan() = 0;
    // The plan as it stands is the one just saved to or loaded from a definitions file.
    virtual void planSaved() = 0;
    // False when no program opened it.
    virtual bool openUrl(const QUrl& url) = 0;
    // The definitions file the plan was last loaded from or saved to; empty when none.
    virtual QString planFile() const = 0;
    virtual void setPlanFile(const QString& path) = 0;
    // The plan file was changed on disk (by `darvona-cli done` or another program) since the
    // plan was loaded from it or saved to it. A host that does not watch says no.
    virtual bool planFileChangedOnDisk() const { return false; }

    // The end-date planner: normalises the two date boxes, then reads the form; writes the
    // amount it planned into the chosen panel's amount box, flashes the box, shows the entry's
    // last study day at that amount (a day number) and moves on to Add; puts the focus back into
    // a tolerance box the user must correct.
    virtual EndDateForm readEndDateForm() = 0;
    virtual void showPlannedAmount(int amount, std::optional<std::int32_t> lastDay) = 0;
    virtual void focusTolerance(ToleranceKind kind) = 0;

    // During a run: the stop button is shown and the list, the panels, the output options, the
    // commands and the Today view's marks are locked.
    virtual void setRunning(bool running) = 0;
    virtual void selectRow(int row) = 0;
    virtual void setBusy(bool busy) = 0;
    // The progress label: n copies of "I"; n < 0 hides it.
    virtual void setProgress(int n) = 0;
};

} // namespace darvona
