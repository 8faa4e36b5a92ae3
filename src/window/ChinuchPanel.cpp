/*
 * Sefer HaChinuch panel: a portion list, a list of that portion's mitzvot, options to start at a
 * mitzva or limit to the portion, a check box for including the portion names, and a daily amount.
 * Choosing a portion refills the mitzva list with the portion's mitzva numbers. Limiting to the
 * portion moves to its first mitzva and disables the mitzva choice. entry() packs the controls
 * into a ChinuchEntry, and showEntry sets them back, portion first, so each list exists before it
 * is chosen from.
 */
#include "window/ChinuchPanel.h"

#include "tables/HalachaTables.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

ChinuchPanel::ChinuchPanel(QWidget* parent) : BookPanel(Book::Chinuch, parent) {
    auto* grid = new QGridLayout(this);
    makeOptionGroup(OptChinuch, "OptChinuch", this, [this](int i) { OptChinuch_Click(i); });
    // Starting at a mitzva is the default.
    OptChinuch[0]->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(OptChinuch[0]);
    options->addWidget(OptChinuch[1]);
    options->addStretch();
    grid->addLayout(options, 0, 0, 1, 2);
    LblCptChinuchParasha = makeControl<QLabel>("LblCptChinuchParasha");
    CmbChinuchParasha = makeControl<QComboBox>("CmbChinuchParasha");
    LblCptChinuchMitsva = makeControl<QLabel>("LblCptChinuchMitsva");
    CmbChinuchMitsva = makeControl<QComboBox>("CmbChinuchMitsva");
    grid->addWidget(LblCptChinuchParasha, 1, 0);
    grid->addWidget(CmbChinuchParasha, 1, 1);
    grid->addWidget(LblCptChinuchMitsva, 2, 0);
    grid->addWidget(CmbChinuchMitsva, 2, 1);
    ChkChinuchParashot = makeControl<QCheckBox>("ChkChinuchParashot");
    grid->addWidget(ChkChinuchParashot, 3, 0, 1, 2);
    LblCptChinuchPDay = makeControl<QLabel>("LblCptChinuchPDay");
    TxtChinuchMitsvotPDay = makeControl<QLineEdit>("TxtChinuchMitsvotPDay");
    // Every edit of the amount re-checks whether Add is allowed.
    watchAmountBox(TxtChinuchMitsvotPDay);
    auto* amount = new QHBoxLayout;
    amount->addWidget(LblCptChinuchPDay);
    amount->addWidget(TxtChinuchMitsvotPDay);
    amount->addStretch();
    grid->addLayout(amount, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    // An index of -1 comes from a list that has just been emptied; the mitzva list is left alone
    // then.
    connect(CmbChinuchParasha, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbChinuchParasha_Click();
    });
}

// Portion names in the order of their numbers, from 1 up to the table's count.
void ChinuchPanel::fill() {
    QStringList portions;
    for (int p = 1; p <= ChinuchPortionCount(); ++p)
        portions << fromUtf8(ChinuchPortionName(p));
    refill(CmbChinuchParasha, portions);
}

void ChinuchPanel::applyLanguage(bool english) {
    applyCaptions(
        {
            {OptChinuch[0], "התחל ב:", "Start from:"},
            {OptChinuch[1], "הגבל לפרשה:", "Limit to the portion:"},
            {LblCptChinuchParasha, "פרשה:", "Portion:"},
            {LblCptChinuchMitsva, "מצוה:", "Mitzva:"},
            {ChkChinuchParashot, "כלול שמות פרשות", "Include the portion names"},
            {LblCptChinuchPDay, "מס' מצוות ליום:", "Mitzvot per day:"},
        },
        english);
    keepBoxesRightToLeft(this);
}

BookEntry ChinuchPanel::entry() const {
    // Positional initialisation: the arguments must follow ChinuchEntry's member order of portion,
    // mitzva, amount, portion names and option.
    return ChinuchEntry{position(CmbChinuchParasha), position(CmbChinuchMitsva),
                        amountValue(TxtChinuchMitsvotPDay), ChkChinuchParashot->isChecked(),
                        optionCode(OptChinuch)};
}

// Taking the whole portion goes back to its first mitzva, so the mitzva comes after the option.
void ChinuchPanel::showEntry(const BookEntry& entry) {
    const auto* chinuch = std::get_if<ChinuchEntry>(&entry);
    if (!chinuch)
        return;
    // Choosing the portion refills the mitzva list through the signal before the option and the
    // mitzva are applied.
    choose(CmbChinuchParasha, chinuch->portion);
    // A code outside 1 to 2 checks nothing, and the mitzva control keeps its current enabled
    // state.
    if (checkOption(OptChinuch, chinuch->option))
        OptChinuch_Click(chinuch->option - 1);
    // Under the portion limit, this chooses the mitzva the entry stored, although the option has
    // just moved the list to its first mitzva.
    choose(CmbChinuchMitsva, chinuch->mitzva);
    ChkChinuchParashot->setChecked(chinuch->portionNames);
    TxtChinuchMitsvotPDay->setText(QString::number(chinuch->amount));
}

void ChinuchPanel::CmbChinuchParasha_Click() {
    // The range is inclusive: a portion with first 5 and last 7 gives the three items 5, 6 and 7.
    const MitzvaRange range = ChinuchMitzvot(position(CmbChinuchParasha));
    QStringList mitzvot;
    for (int m = range.first; m <= range.last; ++m)
        mitzvot << numeral(m, true);
    refill(CmbChinuchMitsva, mitzvot);
}

// Limited to its portion, the entry studies the whole portion, so the mitzva is the first one
// and cannot be chosen (as the Mishnayot panel's limit to a tractate starts at its beginning).
void ChinuchPanel::OptChinuch_Click(int Index) {
    // Index 0 is start at; index 1 is limit to the portion.
    const bool startAt = Index == 0;
    if (!startAt)
        CmbChinuchMitsva->setCurrentIndex(0);
    CmbChinuchMitsva->setEnabled(startAt);
    LblCptChinuchMitsva->setEnabled(startAt);
}

} // namespace darvona
