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
#include "window/ControlHelpers.h"
#include "window/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace darvona {

namespace {

std::string number(int value) {
    return std::to_string(value);
}
std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}
std::string positionText(const QComboBox* combo) {
    return number(position(combo));
}
std::string flag(const QCheckBox* box) {
    return box->isChecked() ? "1" : "0";
}
template <std::size_t N> std::string code(const std::array<QRadioButton*, N>& group) {
    return number(chosenIndex(group) + 1);
}

} // namespace

void MainWindow::CmdAdd_Click() {
    if (!ParseDateText(TxtDate->text().toStdString())) {
        Messages("ChkAdd_Click_Str", 1, StyleCritical);
        return;
    }
    m_studyList.append(composeEntry());
    UpdHebrewList();
}

StudyEntry MainWindow::composeEntry() const {
    StudyEntry entry;
    for (int book = 0; book < static_cast<int>(Fram.size()); ++book) {
        if (!Fram[book]->isHidden()) {
            writePanelFields(book, entry);
            break;
        }
    }
    entry.setField(1, text(TxtDate));
    entry.setField(2, text(TxtTime));
    entry.setField(3, text(TxtDuring));
    std::string mask;
    for (int day = 0; day < 7; ++day)
        mask += ChkDays[day]->isChecked() ? static_cast<char>('1' + day) : '0';
    entry.setField(15, mask);
    StudySchedule year;
    year.noStudy = {ChkNoStudy[0]->isChecked(), ChkNoStudy[1]->isChecked(),
                    ChkNoStudy[2]->isChecked()};
    for (int day = 0; day < 7; ++day)
        if (ChkReviewDays[day]->isChecked())
            year.reviewDays = static_cast<std::uint8_t>(year.reviewDays | 1u << day);
    entry.setField(fields::kNoStudyDays, year.noStudyText());
    entry.setField(fields::kReviewDays, year.reviewDaysText());
    return entry;
}

void MainWindow::writePanelFields(int book, StudyEntry& entry) const {
    entry.setField(4, std::string(BookName(static_cast<Book>(book))));
    switch (static_cast<Book>(book)) {
    case Book::Bavli:
        entry.setField(5, positionText(CmbBavliMas));
        entry.setField(6, positionText(CmbBavliDaf));
        entry.setField(7, text(TxtBavliDapim));
        entry.setField(8, OptBavli[1]->isChecked() ? positionText(CmbBavliMas) : "0");
        entry.setField(9, code(OptBavli));
        entry.setField(10, OptBavliDaf[0]->isChecked() ? "1" : "0");
        break;
    case Book::Mishnayot:
        entry.setField(5, positionText(CmbMasechet));
        entry.setField(6, positionText(CmbPerek) + "," + positionText(CmbMishna) + "," +
                              (OptMishna[0]->isChecked() ? positionText(CmbMasechet) : "0"));
        entry.setField(7, text(TxtMishnayot));
        entry.setField(8, code(OptMishPerek));
        entry.setField(9, code(OptMishna));
        break;
    case Book::MishnaBerura:
        entry.setField(5, positionText(CmbMBSefer));
        entry.setField(6, positionText(CmbSiman));
        entry.setField(7, positionText(CmbSeif));
        entry.setField(8, positionText(CmbMBAmud));
        entry.setField(9, positionText(CmbNosim));
        entry.setField(10, text(TxtMBAmudim));
        entry.setField(11, code(OptStartMB));
        entry.setField(12, text(TxtSeifim));
        entry.setField(13, flag(ChkNosim));
        entry.setField(14, flag(ChkHalakim));
        break;
    case Book::Torah:
        entry.setField(5, positionText(CmbSeferTora));
        entry.setField(6, positionText(CmbPerekTora));
        entry.setField(7, positionText(CmbPasukTora));
        entry.setField(8, text(TxtTora));
        entry.setField(9, code(OptTora));
        entry.setField(10, positionText(CmbToraParasha));
        entry.setField(11, code(OptPerekTora));
        break;
    case Book::Neviim:
    case Book::Ketuvim: {
        const bool navi = static_cast<Book>(book) == Book::Neviim;
        entry.setField(5, positionText(navi ? CmbSeferNavi : CmbSeferKtuvim));
        entry.setField(6, positionText(navi ? CmbPerekNavi : CmbPerekKtuvim));
        entry.setField(7, positionText(navi ? CmbPasukNavi : CmbPasukKtuvim));
        entry.setField(8, text(navi ? TxtNavi : TxtKtuvim));
        entry.setField(9, code(navi ? OptNavi : OptKtuvim));
        entry.setField(11, code(navi ? OptPerekNavi : OptPerekKtuvim));
        break;
    }
    case Book::Kitzur:
        entry.setField(5, positionText(CmbKSHASiman));
        entry.setField(6, positionText(CmbKSHASeif));
        entry.setField(7, text(TxtKSHASeifimPDay));
        break;
    case Book::Chinuch:
        entry.setField(5, positionText(CmbChinuchParasha));
        entry.setField(6, positionText(CmbChinuchMitsva));
        entry.setField(7, text(TxtChinuchMitsvotPDay));
        entry.setField(8, flag(ChkChinuchParashot));
        break;
    }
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
