/*
 * Talmud Bavli panel with four options (start at, limit to the tractate, the daily folio, limit to
 * the order), a tractate list, a folio list, a folio or page unit and a daily amount. The tractate
 * list drives the folio list: a change of tractate or of unit calls CmbBavliMas_Click, which
 * refills the folio list from the tables. Choosing the daily folio disables the other controls,
 * forces folios and an amount of 1, and reports to the window through dailyCycleChosen and
 * addAllowedChanged. entry() reads the controls into a BavliEntry, and showEntry sets them back in
 * an order that respects these dependencies.
 */
#include "window/BavliPanel.h"

#include "tables/BavliTables.h"
#include "tables/PositionLabels.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

namespace {

// The tractate's folios or page sides, labelled as schedule lines name them.
QStringList positionItems(int tractate, bool folios) {
    // One label for each position from 1 to the tractate's folio count or page-side count,
    // depending on the unit.
    QStringList items;
    const int count = folios ? BavliFolioCount(tractate) : BavliPageSideCount(tractate);
    for (int k = 1; k <= count; ++k)
        items << fromUtf8(BavliPositionLabel(k, folios));
    return items;
}

} // namespace

BavliPanel::BavliPanel(QWidget* parent) : BookPanel(Book::Bavli, parent) {
    auto* grid = new QGridLayout(this);
    // The first option, start at, is the default.
    makeOptionGroup(OptBavli, "OptBavli", this, [this](int i) { OptBavli_Click(i); });
    OptBavli[0]->setChecked(true);
    // Two rows, so that the panel is no wider than the others: the start and the tractate
    // limit, then the daily folio and the order limit, each limit above or below the other.
    auto* options = new QGridLayout;
    options->addWidget(OptBavli[0], 0, 0);
    options->addWidget(OptBavli[1], 0, 1);
    options->addWidget(OptBavli[2], 1, 0);
    options->addWidget(OptBavli[3], 1, 1);
    // The empty third column takes the spare width, so the two option columns stay packed
    // together.
    options->setColumnStretch(2, 1);
    grid->addLayout(options, 0, 0, 1, 2);

    LblCptBavliMas = makeControl<QLabel>("LblCptBavliMas");
    CmbBavliMas = makeControl<QComboBox>("CmbBavliMas");
    grid->addWidget(LblCptBavliMas, 1, 0);
    grid->addWidget(CmbBavliMas, 1, 1);
    LblCptBavliDaf = makeControl<QLabel>("LblCptBavliDaf");
    CmbBavliDaf = makeControl<QComboBox>("CmbBavliDaf");
    grid->addWidget(LblCptBavliDaf, 2, 0);
    grid->addWidget(CmbBavliDaf, 2, 1);

    TxtBavliDapim = makeControl<QLineEdit>("TxtBavliDapim");
    // The amount starts at 1, so Add is allowed before anything is typed.
    TxtBavliDapim->setText(QStringLiteral("1"));
    watchAmountBox(TxtBavliDapim);
    makeOptionGroup(OptBavliDaf, "OptBavliDaf", this, [this](int i) { OptBavliDaf_Click(i); });
    OptBavliDaf[0]->setChecked(true);
    LblCptBavliPDay = makeControl<QLabel>("LblCptBavliPDay");
    auto* amount = new QHBoxLayout;
    amount->addWidget(TxtBavliDapim);
    amount->addWidget(OptBavliDaf[0]);
    amount->addWidget(OptBavliDaf[1]);
    amount->addWidget(LblCptBavliPDay);
    amount->addStretch();
    grid->addLayout(amount, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);

    // When a refill empties the list, the index is -1; in that case there is no tractate to refill
    // the folio list for.
    connect(CmbBavliMas, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbBavliMas_Click();
    });
}

// Tractate names in the order of their numbers, from 1 up to the table's count.
void BavliPanel::fill() {
    QStringList tractates;
    for (int t = 1; t <= BavliTractateCount(); ++t)
        tractates << fromUtf8(BavliTractateName(t));
    refill(CmbBavliMas, tractates);
}

void BavliPanel::applyLanguage(bool english) {
    keepBoxesRightToLeft(this);
    applyCaptions(
        {
            {OptBavli[0], "התחל ב:", "Start from:"},
            {OptBavli[1], "הגבל למסכת:", "Limit to tractate:"},
            {OptBavli[2], "דף היומי", "Daf Yomi"},
            {OptBavli[3], "הגבל לסדר:", "Limit to order:"},
            {OptBavliDaf[0], "דפים", "Folios"},
            {OptBavliDaf[1], "עמודים", "Pages"},
            {LblCptBavliMas, "מסכת:", "Tractate:"},
            {LblCptBavliDaf, "דף:", "Folio:"},
            {LblCptBavliPDay, "ליום", "Per day"},
        },
        english);
}

// A limit of 0 means none. Limiting to the tractate stores the chosen tractate's own number;
// limiting to the order stores the last tractate of that tractate's order.
BookEntry BavliPanel::entry() const {
    const int tractate = position(CmbBavliMas);
    int limit = 0;
    if (OptBavli[1]->isChecked())
        limit = tractate;
    else if (OptBavli[3]->isChecked())
        limit = BavliOrderLastTractate(BavliOrderOf(tractate));
    return BavliEntry{.tractate = tractate,
                      .position = position(CmbBavliDaf),
                      .folios = OptBavliDaf[0]->isChecked(),
                      .amount = amountValue(TxtBavliDapim),
                      .limit = limit,
                      .option = optionCode(OptBavli)};
}

// The option comes first: the daily folio resets the unit and the amount, which the entry then
// sets. The tractate is chosen before the unit, so that the folio list is refilled for both.
void BavliPanel::showEntry(const BookEntry& entry) {
    // An entry for another book leaves the panel unchanged.
    const auto* bavli = std::get_if<BavliEntry>(&entry);
    if (!bavli)
        return;
    // The stored option is code - 1 as an index; a code outside 1 to 4 checks nothing, and the
    // option's side effects are not run.
    if (checkOption(OptBavli, bavli->option))
        OptBavli_Click(bavli->option - 1);
    choose(CmbBavliMas, bavli->tractate);
    // Index 0 is folios and index 1 is pages.
    const int unit = bavli->folios ? 0 : 1;
    OptBavliDaf[unit]->setChecked(true);
    // Called directly so that the folio list is refilled in the entry's unit before the position
    // is chosen from it.
    OptBavliDaf_Click(unit);
    choose(CmbBavliDaf, bavli->position);
    // Set last, after the daily folio's option may have reset it to 1.
    TxtBavliDapim->setText(QString::number(bavli->amount));
}

bool BavliPanel::dailyCycle() const {
    return OptBavli[2]->isChecked();
}

// The daily folio needs no amount; the other options need an amount above 0.
bool BavliPanel::addAllowed() const {
    return dailyCycle() || BookPanel::addAllowed();
}

bool BavliPanel::plannerAvailable() const {
    return !dailyCycle();
}

BookPanel::Refusal BavliPanel::plannerRefusal() const {
    return {"בבחירת דף היומי - החישוב לא זמין", "Not available for the daily folio"};
}

// Turns the day into its place in the daily cycle. The tractate is chosen first, so its folio list
// is refilled before the folio is chosen.
void BavliPanel::showDailyCycleDay(std::int32_t day) {
    const CyclePosition cycle = DafYomiPosition(DafYomiCycleDay(day));
    choose(CmbBavliMas, cycle.tractate);
    choose(CmbBavliDaf, cycle.folioPosition);
}

void BavliPanel::CmbBavliMas_Click() {
    const int tractate = position(CmbBavliMas);
    refill(CmbBavliDaf, positionItems(tractate, OptBavliDaf[0]->isChecked()));
}

void BavliPanel::OptBavliDaf_Click(int) {
    // Before fill(), no tractate is chosen and there is no list to refill.
    if (CmbBavliMas->currentIndex() >= 0)
        CmbBavliMas_Click();
}

// The daily folio is studied folio by folio, one a day.
void BavliPanel::OptBavli_Click(int) {
    // On the daily folio, the tractate, folio, unit and amount are disabled and reset to folios
    // with an amount of 1. Leaving it re-enables them and keeps their values. Add's state is
    // re-sent afterwards, because addAllowed depends on this option.
    const bool chosen = dailyCycle();
    for (QWidget* control : std::initializer_list<QWidget*>{
             CmbBavliMas, CmbBavliDaf, OptBavliDaf[0], OptBavliDaf[1], TxtBavliDapim})
        control->setEnabled(!chosen);
    if (chosen) {
        OptBavliDaf[0]->setChecked(true);
        OptBavliDaf_Click(0);
        TxtBavliDapim->setText(QStringLiteral("1"));
    }
    emit dailyCycleChosen(chosen);
    tellAddAllowed();
}

} // namespace darvona
