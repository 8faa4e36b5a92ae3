#include "window/MainWindow.h"

#include "calculators/Calculators.h"
#include "calendar/GregorianCalendar.h"
#include "generation/LastStudyDay.h"
#include "listcontrol/NewListBox.h"
#include "plan/Books.h"
#include "plan/EntryFields.h"
#include "plan/PlanError.h"
#include "plan/StudySchedule.h"
#include "plan/TypedEntry.h"
#include "text/NewFunction.h"
#include "window/ControlHelpers.h"
#include "window/MainWindowCommands.h"
#include "window/MinuteScrollBar.h"
#include "window/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace darvona {

namespace {

int amount(const QLineEdit* box) {
    return amountValue(box);
}
// The code an option group stores: its chosen button's place, from 1.
template <std::size_t N> int code(const std::array<QRadioButton*, N>& group) {
    return chosenIndex(group) + 1;
}

// A time box's minutes; a text that is not a time (one the box has not yet checked) gives the
// scroll bar's, which the box last agreed with.
int minutesOf(const QLineEdit* box, const MinuteScrollBar* bar) {
    try {
        return Time2Minutes(box->text().toStdString());
    } catch (const TimeFormatError&) {
        return bar->minutes();
    }
}

} // namespace

void MainWindow::CmdAdd_Click() {
    normaliseDates();
    if (!ParseDateText(TxtDate->text().toStdString())) {
        Messages("ChkAdd_Click_Str", 1, StyleCritical);
        return;
    }
    m_studyList.append(composeEntry());
    UpdHebrewList();
}

std::uint8_t MainWindow::chosenWeekdays() const {
    std::uint8_t days = 0;
    for (int day = 0; day < 7; ++day)
        if (ChkDays[day]->isChecked())
            days = static_cast<std::uint8_t>(days | 1u << day);
    return days;
}

NoStudyDays MainWindow::chosenNoStudyDays() const {
    return {ChkNoStudy[0]->isChecked(), ChkNoStudy[1]->isChecked(), ChkNoStudy[2]->isChecked()};
}

// The start date must be a date (the add command checks it first).
StudyEntry MainWindow::composeEntry() const {
    TypedEntry entry;
    entry.schedule.startDay = DateToDayNumber(*ParseDateText(TxtDate->text().toStdString()));
    entry.schedule.startMinutes = minutesOf(TxtTime, ScrlTime);
    entry.schedule.durationMinutes = minutesOf(TxtDuring, ScrlDuring);
    entry.schedule.weekdays = chosenWeekdays();
    entry.schedule.noStudy = chosenNoStudyDays();
    for (int day = 0; day < 7; ++day)
        if (ChkReviewDays[day]->isChecked())
            entry.schedule.reviewDays =
                static_cast<std::uint8_t>(entry.schedule.reviewDays | 1u << day);
    for (int book = 0; book < static_cast<int>(Fram.size()); ++book) {
        if (!Fram[book]->isHidden()) {
            entry.values = panelValues(book);
            return entry.toFields();
        }
    }
    // No panel shows (a book hidden from this user): the entry names no book.
    StudyEntry fields = entry.toFields();
    for (int k = fields::kBook; k < fields::kWeekdays; ++k)
        fields.setField(k, {});
    return fields;
}

BookEntry MainWindow::panelValues(int book) const {
    switch (static_cast<Book>(book)) {
    case Book::Bavli: {
        const int tractate = position(CmbBavliMas);
        return BavliEntry{tractate,
                          position(CmbBavliDaf),
                          OptBavliDaf[0]->isChecked(),
                          amount(TxtBavliDapim),
                          OptBavli[1]->isChecked() ? tractate : 0,
                          code(OptBavli)};
    }
    case Book::Mishnayot: {
        const int tractate = position(CmbMasechet);
        return MishnayotEntry{tractate,
                              position(CmbPerek),
                              position(CmbMishna),
                              OptMishna[0]->isChecked() ? tractate : 0,
                              amount(TxtMishnayot),
                              code(OptMishPerek),
                              code(OptMishna)};
    }
    case Book::MishnaBerura:
        return MishnaBeruraEntry{position(CmbMBSefer),   position(CmbSiman), position(CmbSeif),
                                 position(CmbMBAmud),    position(CmbNosim), amount(TxtMBAmudim),
                                 code(OptStartMB),       amount(TxtSeifim),  ChkNosim->isChecked(),
                                 ChkHalakim->isChecked()};
    case Book::Torah:
        return TorahEntry{position(CmbSeferTora), position(CmbPerekTora), position(CmbPasukTora),
                          amount(TxtTora),        code(OptTora),          position(CmbToraParasha),
                          code(OptPerekTora)};
    case Book::Neviim:
        return ProphetsEntry{Book::Neviim,           position(CmbSeferNavi), position(CmbPerekNavi),
                             position(CmbPasukNavi), amount(TxtNavi),        code(OptNavi),
                             code(OptPerekNavi)};
    case Book::Ketuvim:
        return ProphetsEntry{Book::Ketuvim,
                             position(CmbSeferKtuvim),
                             position(CmbPerekKtuvim),
                             position(CmbPasukKtuvim),
                             amount(TxtKtuvim),
                             code(OptKtuvim),
                             code(OptPerekKtuvim)};
    case Book::Kitzur:
        return KitzurEntry{position(CmbKSHASiman), position(CmbKSHASeif),
                           amount(TxtKSHASeifimPDay)};
    case Book::Chinuch:
        break;
    }
    return ChinuchEntry{position(CmbChinuchParasha), position(CmbChinuchMitsva),
                        amount(TxtChinuchMitsvotPDay), ChkChinuchParashot->isChecked(),
                        code(OptChinuch)};
}

void MainWindow::CmdDel_Click() {
    const int row = NLst->ListIndex();
    if (row < 0) {
        Messages("ChkDel_Click_Str", 1, StyleCritical);
        return;
    }
    NLst->RemoveItem(row);
    m_studyList.SelectIt(row);
    m_studyList.RemoveItem(row);
    NLstNum->RemoveItem(row);
    applyListEnabling();
    CmdDel->setEnabled(m_studyList.ListCount() > 0);
    CmdStartAfter->setEnabled(m_studyList.ListCount() > 0);
}

void MainWindow::CmdClear_Click() {
    if (!m_commands->mayDiscardPlan())
        return;
    NLst->Clear();
    NLstNum->Clear();
    m_studyList.Clear();
    applyListEnabling();
    CmdDel->setEnabled(false);
    CmdStartAfter->setEnabled(false);
}

void MainWindow::NLst_Click() {
    CmdDel->setEnabled(NLst->ListIndex() >= 0);
    CmdStartAfter->setEnabled(NLst->ListIndex() >= 0);
}

// A learner who finishes one book starts the next the day after, without working the date out:
// the last study day comes from the selected entry alone, its festival days kept free included.
void MainWindow::CmdStartAfter_Click() {
    const int row = NLst->ListIndex();
    if (row < 0) {
        Messages("CmdStartAfter_Click_Str", 1, StyleCritical);
        return;
    }
    std::optional<std::int32_t> last;
    try {
        if (const auto entry = TypedEntry::fromFields(m_studyList.entry(row), row))
            last = LastStudyDay(*entry, ChkOutsideIsrael->isChecked());
    } catch (const PlanError&) {
        last.reset();
    }
    if (!last) {
        Messages("CmdStartAfter_Click_Str", 2, StyleCritical);
        return;
    }
    TxtDate->setText(fromUtf8(FormatDateText(DayNumberToDate(*last + 1))));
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
    const QString title = windowTitle() + QStringLiteral(" - סיכום ששה סדרי משנה");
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
