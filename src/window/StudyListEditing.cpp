#include "window/MainWindow.h"

#include "calculators/Calculators.h"
#include "calendar/GregorianCalendar.h"
#include "errors/PlanError.h"
#include "generation/Marking.h"
#include "generation/ResolvedStarts.h"
#include "plan/Books.h"
#include "plan/EntryIdentity.h"
#include "plan/PlanLinks.h"
#include "plan/StudySchedule.h"
#include "plan/TypedEntry.h"
#include "text/NewFunction.h"
#include "window/BookPanel.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/EditMenu.h"
#include "window/MainWindowCommands.h"
#include "window/PlanHistory.h"
#include "window/SavedFieldsList.h"
#include "window/StudyListFrame.h"
#include "window/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace darvona {

void MainWindow::CmdAdd_Click() {
    normaliseDates();
    if (!m_dateTimeFrame->startDay()) {
        Messages("ChkAdd_Click_Str", 1, StyleCritical);
        return;
    }
    // A time the box has not yet read (Add pressed without leaving it) is read now.
    m_dateTimeFrame->checkTimes();
    if (!m_dateTimeFrame->startMinutes() || !m_dateTimeFrame->durationMinutes()) {
        Messages(m_dateTimeFrame->startMinutes() ? "TxtDuring_LostFocus_Str"
                                                 : "TxtTime_LostFocus_Str",
                 1, StyleCritical);
        return;
    }
    if (m_editRow >= 0) {
        const int row = m_editRow;
        // What the plan tracks of the entry stays with it through editing.
        TypedEntry edited = composeEntry();
        edited.tracking = m_studyList.entry(row).tracking;
        const StudyList unlinked = m_studyList;
        if (const std::optional<std::uint64_t> link = linkStartAfter())
            edited.tracking.follows = link;
        m_studyList.replace(row, edited);
        // A link that would bring the entry after itself is not made, nor the identity it named
        // stored.
        try {
            CheckLinks(m_studyList);
        } catch (const PlanError&) {
            m_studyList = unlinked;
            edited.tracking = m_studyList.entry(row).tracking;
            m_studyList.replace(row, std::move(edited));
        }
        endEditing();
        UpdHebrewList();
        selectEntry(row);
        recordPlanChange();
        return;
    }
    TypedEntry added = composeEntry();
    added.tracking.follows = linkStartAfter();
    m_studyList.append(std::move(added));
    UpdHebrewList();
    selectEntry(m_studyList.ListCount() - 1);
    recordPlanChange();
}

// The start date must be a date and the times times (the add command checks them first). Without
// a chosen book the entry studies nothing.
std::optional<std::uint64_t> MainWindow::startAfterLink() const {
    if (!m_startAfter || m_dateTimeFrame->startDay() != m_startAfter->day)
        return std::nullopt;
    return m_startAfter->identity;
}

TypedEntry MainWindow::composeEntry() const {
    const BookPanel* panel = chosenPanel();
    if (!panel)
        return {};
    TypedEntry entry;
    entry.schedule = m_dateTimeFrame->schedule();
    entry.values = panel->entry();
    return entry;
}

void MainWindow::CmdDel_Click() {
    const int row = m_listFrame->selectedRow();
    if (row < 0) {
        Messages("ChkDel_Click_Str", 1, StyleCritical);
        return;
    }
    const bool hasLinks = HasLinks(m_studyList);
    m_listFrame->removeRow(row);
    m_studyList.SelectIt(row);
    RemoveKeepingFollowers(m_studyList, row);
    m_savedFields->RemoveItem(row);
    // The entries that followed it now show their own start dates.
    if (hasLinks)
        UpdHebrewList();
    // The row being edited keeps its edit as the rows above it go; deleting it ends the edit.
    if (m_editRow == row)
        m_editRow = -1;
    else if (m_editRow > row)
        --m_editRow;
    showEditState();
    applyListEnabling();
    recordPlanChange();
}

void MainWindow::CmdClear_Click() {
    if (!m_commands->mayDiscardPlan())
        return;
    m_studyList.Clear();
    UpdHebrewList();
    endEditing();
    recordPlanChange();
}

// A learner who finishes one book starts the next the day after, without working the date out:
// the last study day of the selected entry, its festival days kept free and its own links included.
void MainWindow::CmdStartAfter_Click() {
    const int row = m_listFrame->selectedRow();
    if (row < 0) {
        Messages("CmdStartAfter_Click_Str", 1, StyleCritical);
        return;
    }
    const std::optional<std::int32_t> last = SpanOf(m_studyList, row).last;
    if (!last) {
        Messages("CmdStartAfter_Click_Str", 2, StyleCritical);
        return;
    }
    m_dateTimeFrame->setStartDay(*last + 1);
    // The entry added next follows this one, moving with it, while its start date is the one set
    // here; another date is the user's own. Its identity is stored only when the link is made, so
    // that a click alone changes nothing of the plan.
    m_startAfter = StartAfter{IdentityOf(m_studyList.entry(row)), *last + 1, row};
}

// The row the start-after command was given, found again by the identity it went by, since
// rows may have moved or changed since.
std::optional<int> MainWindow::startAfterRow(std::uint64_t identity) const {
    const int remembered = m_startAfter->row;
    if (remembered < m_studyList.ListCount() &&
        IdentityOf(m_studyList.entry(remembered)) == identity)
        return remembered;
    for (int row = m_studyList.ListCount() - 1; row >= 0; --row)
        if (IdentityOf(m_studyList.entry(row)) == identity)
            return row;
    return std::nullopt;
}

std::optional<std::uint64_t> MainWindow::linkStartAfter() {
    const std::optional<std::uint64_t> link = startAfterLink();
    const std::optional<int> row = link ? startAfterRow(*link) : std::nullopt;
    m_startAfter.reset();
    if (!row)
        return std::nullopt;
    StoreIdentity(m_studyList, *row);
    return IdentityOf(m_studyList.entry(*row));
}

// A hidden overview of the six orders, one box per order, for as long as the user says Yes.
void MainWindow::showMishnaSummary() {
    QString summary = fromUtf8(SikumKlaliMishnayot());
    summary.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString marker = QStringLiteral("\nסדר");
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype at = summary.indexOf(marker); at >= 0; at = summary.indexOf(marker, at + 1)) {
        parts << summary.mid(from, at - from);
        from = at + 1;
    }
    parts << summary.mid(from);
    const QString title = QStringLiteral("Darvona - סיכום ששה סדרי משנה");
    const QString more = QStringLiteral("\n\nהאם להמשיך?");
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const int answer = m_dialogs->message(parts[i] + (last ? QString() : more), title,
                                              last ? StyleOk : StyleYesNoCancel, true);
        if (answer != AnswerYes)
            return;
    }
}

} // namespace darvona
