#include "window/MainWindow.h"

#include "listcontrol/NewListBox.h"
#include "plan/Books.h"
#include "tables/HalachaTables.h"
#include "tables/TorahPortions.h"
#include "window/ControlHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace darvona {

namespace {

const QString kListWidths = QStringLiteral("1050;1100;900;900;1100; 1100; 2500; 800;800");

QString field(const StudyEntry& entry, int k) {
    return fromUtf8(entry.field(k));
}
int val(const StudyEntry& entry, int k) {
    return leadingNumber(entry.field(k));
}

QString weekdayLetters(const std::string& mask) {
    const QString letters = QStringLiteral("אבגדהוז");
    QStringList days;
    for (int k = 0; k < 7 && k < static_cast<int>(mask.size()); ++k)
        if (mask[k] != '0')
            days << letters.mid(k, 1);
    return days.join(QLatin1Char(','));
}

// Page side n: folio (n + 1) / 2, side א when odd, ב when even.
QString pageSide(int n) {
    return numeral((n + 1) / 2, false) + QStringLiteral(" ע\"") +
           numeral(n % 2 == 1 ? 1 : 2, false);
}

} // namespace

void MainWindow::UpdHebrewList() {
    NLst->Clear();
    for (int row = 0; row < m_studyList.ListCount(); ++row) {
        NLst->AddItem();
        const QStringList cells = hebrewRow(m_studyList.entry(row));
        for (int col = 1; col <= cells.size(); ++col)
            NLst->setList(row, col, cells[col - 1]);
    }
    syncNumList();
    applyListEnabling();
    NLst->setColumnsWidth(kListWidths);
    NLst->SelectIt(NLst->ListCount() - 1);
}

// The hidden list shows the entries' raw fields to developers.
void MainWindow::syncNumList() {
    QList<QStringList> rows;
    for (int row = 0; row < m_studyList.ListCount(); ++row) {
        QStringList fields;
        for (int k = 1; k <= StudyEntry::kFieldCount; ++k)
            fields << field(m_studyList.entry(row), k);
        rows << fields;
    }
    if (rows.isEmpty())
        NLstNum->Clear();
    else
        NLstNum->setArLst(rows);
}

void MainWindow::applyListEnabling() {
    const bool any = m_studyList.ListCount() > 0;
    for (QWidget* command : std::initializer_list<QWidget*>{CmdClear, CmdSave, CmdDo})
        command->setEnabled(any);
    MnuDo->setEnabled(any);
    MnuSave->setEnabled(any);
}

QStringList MainWindow::hebrewRow(const StudyEntry& entry) const {
    QStringList row = {weekdayLetters(entry.field(15)), field(entry, 1), field(entry, 2),
                       field(entry, 3)};
    const auto book = BookFromName(entry.field(4));
    QStringList columns;
    if (book) {
        switch (*book) {
        case Book::Bavli:
            columns = bavliColumns(entry);
            break;
        case Book::Mishnayot:
            columns = mishnaColumns(entry);
            break;
        case Book::MishnaBerura:
            columns = mishnaBeruraColumns(entry);
            break;
        case Book::Torah:
            columns = tanachColumns(entry, CmbSeferTora, true);
            break;
        case Book::Neviim:
            columns = tanachColumns(entry, CmbSeferNavi, false);
            break;
        case Book::Ketuvim:
            columns = tanachColumns(entry, CmbSeferKtuvim, false);
            break;
        case Book::Kitzur:
            columns = kitzurColumns(entry);
            break;
        case Book::Chinuch:
            columns = chinuchColumns(entry);
            break;
        }
        columns.prepend(field(entry, 4));
    }
    while (columns.size() < 5)
        columns << QString();
    return row + columns;
}

QStringList MainWindow::bavliColumns(const StudyEntry& entry) const {
    const int start = val(entry, 6);
    const bool folios = entry.field(10) == "1";
    const QString label = folios ? numeral(start + 1, true)
                                 : numeral((start + 1) / 2 + 1, true) + QStringLiteral(" ע\"") +
                                       numeral(start % 2 == 1 ? 1 : 2, false);
    const QString tractate = itemAt(CmbBavliMas, val(entry, 5));
    QString startBy = tractate;
    QString details;
    switch (val(entry, 9)) {
    case 1:
        details = QStringLiteral("דף ") + label;
        break;
    case 2:
        details = QStringLiteral("דף ") + label + QStringLiteral(" - מוגבל למסכת");
        break;
    case 3:
        startBy = QStringLiteral("דף היומי");
        details = tractate + QLatin1Char(' ') + label;
        break;
    default:
        break;
    }
    return {startBy, details, field(entry, 7),
            folios ? QStringLiteral("דפים") : QStringLiteral("עמודים")};
}

QStringList MainWindow::mishnaColumns(const StudyEntry& entry) const {
    const QStringList parts = field(entry, 6).split(QLatin1Char(','));
    const int chapter = leadingNumber(parts.value(0).toStdString());
    const int mishna = leadingNumber(parts.value(1).toStdString());
    const bool byMishna = val(entry, 8) == 1;
    QString details = QStringLiteral("מסכת שלמה");
    if (val(entry, 9) > 1) {
        details = numeral(chapter, true);
        if (byMishna)
            details += QLatin1Char(',') + numeral(mishna, true);
    }
    return {itemAt(CmbMasechet, val(entry, 5)), details, field(entry, 7),
            byMishna ? QStringLiteral("משניות") : QStringLiteral("פרקים")};
}

QStringList MainWindow::mishnaBeruraColumns(const StudyEntry& entry) const {
    const int mode = val(entry, 11);
    const QStringList modes = {QStringLiteral("לפי נושא"), QStringLiteral("לפי סימנים"),
                               QStringLiteral("לפי עמודים")};
    QString details;
    if (mode == 1) {
        details = itemAt(CmbNosim, val(entry, 9));
    } else if (mode == 2) {
        details = QStringLiteral("סימן ") + itemAt(CmbSiman, val(entry, 6)) +
                  QStringLiteral(" סעיף ") + numeral(val(entry, 7), true);
    } else if (mode == 3) {
        const int part = val(entry, 5);
        if (part >= 1 && part <= MishnaBeruraVolumeCount())
            details = itemAt(CmbMBSefer, part) + QStringLiteral(" דף ") +
                      pageSide(VolumePages(part).first + val(entry, 8) - 1);
    }
    return {modes.value(mode - 1), details, field(entry, mode == 3 ? 10 : 12),
            mode == 3 ? QStringLiteral("עמודים") : QStringLiteral("סעיפים")};
}

QStringList MainWindow::tanachColumns(const StudyEntry& entry, const QComboBox* books,
                                      bool torah) const {
    const int unit = val(entry, 11);
    QString start = QStringLiteral("פרק ") + numeral(val(entry, 6), true);
    if (unit == 1)
        start += QStringLiteral(" פסוק ") + numeral(val(entry, 7), true);
    const int book = val(entry, 5);
    QString details = start;
    if (val(entry, 9) != 1)
        details = start + QStringLiteral(" - הגבלה לספר");
    if (torah && val(entry, 9) == 3) {
        const int portion = val(entry, 10);
        const bool known = book >= 1 && book <= 5 && portion >= 1 && portion <= PortionCount(book);
        details =
            QStringLiteral("פרשת ") + (known ? fromUtf8(PortionName(book, portion)) : QString());
    }
    const QStringList units = {QStringLiteral("פסוקים"), QStringLiteral("פרקים"),
                               QStringLiteral("עליות")};
    const QString unitName = torah ? units.value(unit - 1) : units[unit == 1 ? 0 : 1];
    return {itemAt(books, book), details, field(entry, 8), unitName};
}

QStringList MainWindow::kitzurColumns(const StudyEntry& entry) const {
    const QString siman = itemAt(CmbKSHASiman, val(entry, 5));
    return {siman,
            QStringLiteral("סימן ") + siman + QStringLiteral(" סעיף ") +
                numeral(val(entry, 6), true),
            field(entry, 7), QStringLiteral("סעיפים")};
}

QStringList MainWindow::chinuchColumns(const StudyEntry& entry) const {
    const int portion = val(entry, 5);
    const QString name = itemAt(CmbChinuchParasha, portion);
    QString mitzva;
    if (portion >= 1 && portion <= ChinuchPortionCount())
        mitzva = numeral(ChinuchMitzvot(portion).first + val(entry, 6) - 1, true);
    return {QStringLiteral("פר' ") + name,
            QStringLiteral("פרשת ") + name + QStringLiteral(" מצוה ") + mitzva, field(entry, 7),
            QStringLiteral("מצוות")};
}

} // namespace darvona
