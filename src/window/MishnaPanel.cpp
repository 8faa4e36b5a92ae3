/*
 * Builds and runs the Mishnayot page: a tractate, chapter and mishna picker, three start or limit
 * options, and an amount with its unit, mishnayot or chapters. fill loads the tractates. A real
 * choice of tractate refills the chapters, and a choice of chapter refills the mishnayot, so the
 * lists cascade from the top. entry reads the controls into a MishnayotEntry and showEntry writes
 * one back, while the option handlers enable and reset the chapter and mishna boxes as the option
 * and unit require.
 */
#include "window/MishnaPanel.h"

#include "tables/MishnaTables.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

MishnaPanel::MishnaPanel(QWidget* parent) : BookPanel(Book::Mishnayot, parent) {
    auto* grid = new QGridLayout(this);
    makeOptionGroup(OptMishna, "OptMishna", this, [this](int i) { OptMishna_Click(i); });
    // The middle button, starting from a place, is the default and is laid out first, so the row
    // order is 1, 0, 2 rather than the array order.
    OptMishna[1]->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(OptMishna[1]);
    options->addWidget(OptMishna[0]);
    options->addWidget(OptMishna[2]);
    options->addStretch();
    grid->addLayout(options, 0, 0, 1, 2);

    LblCptMishnaMas = makeControl<QLabel>("LblCptMishnaMas");
    CmbMasechet = makeControl<QComboBox>("CmbMasechet");
    LblCptMishnaPerek = makeControl<QLabel>("LblCptMishnaPerek");
    CmbPerek = makeControl<QComboBox>("CmbPerek");
    LblCptMishnaMishna = makeControl<QLabel>("LblCptMishnaMishna");
    CmbMishna = makeControl<QComboBox>("CmbMishna");
    grid->addWidget(LblCptMishnaMas, 1, 0);
    grid->addWidget(CmbMasechet, 1, 1);
    grid->addWidget(LblCptMishnaPerek, 2, 0);
    grid->addWidget(CmbPerek, 2, 1);
    grid->addWidget(LblCptMishnaMishna, 3, 0);
    grid->addWidget(CmbMishna, 3, 1);

    TxtMishnayot = makeControl<QLineEdit>("TxtMishnayot");
    TxtMishnayot->setText(QStringLiteral("5"));
    watchAmountBox(TxtMishnayot);
    makeOptionGroup(OptMishPerek, "OptMishPerek", this, [this](int i) { OptMishPerek_Click(i); });
    OptMishPerek[0]->setChecked(true);
    LblCptMishnaPDay = makeControl<QLabel>("LblCptMishnaPDay");
    auto* amount = new QHBoxLayout;
    amount->addWidget(TxtMishnayot);
    amount->addWidget(OptMishPerek[0]);
    amount->addWidget(OptMishPerek[1]);
    amount->addWidget(LblCptMishnaPDay);
    amount->addStretch();
    grid->addLayout(amount, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    // Refilling empties the list first and reports index -1; only a real choice refills the next
    // list down.
    connect(CmbMasechet, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbMasechet_Click();
    });
    connect(CmbPerek, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbPerek_Click();
    });
}

void MishnaPanel::fill() {
    QStringList tractates;
    for (int t = 1; t <= MishnaTractateCount(); ++t)
        tractates << fromUtf8(MishnaTractateName(t));
    refill(CmbMasechet, tractates);
}

void MishnaPanel::applyLanguage(bool english) {
    keepBoxesRightToLeft(this);
    applyCaptions(
        {
            {OptMishna[1], "התחל ב:", "Start from:"},
            {OptMishna[0], "הגבל למסכת:", "Limit to tractate:"},
            {OptMishna[2], "הגבל לסדר:", "Limit to order:"},
            {LblCptMishnaMas, "מסכת:", "Tractate:"},
            {LblCptMishnaPDay, "ליום", "Per day"},
            {LblCptMishnaPerek, "פרק:", "Chapter:"},
            {LblCptMishnaMishna, "משנה:", "Mishna:"},
            {OptMishPerek[0], "משניות", "Mishnayot"},
            {OptMishPerek[1], "פרקים", "Chapters"},
        },
        english);
}

// Limit is the last tractate the plan may reach, or 0 for none. Example: with the order option and
// a tractate whose order ends at tractate 11, limit is 11; with the tractate option it is the
// tractate itself.
BookEntry MishnaPanel::entry() const {
    const int tractate = position(CmbMasechet);
    int limit = 0;
    if (OptMishna[0]->isChecked())
        limit = tractate;
    else if (OptMishna[2]->isChecked())
        limit = MishnaOrderLastTractate(MishnaOrderOf(tractate));
    return MishnayotEntry{tractate,
                          position(CmbPerek),
                          position(CmbMishna),
                          limit,
                          amountValue(TxtMishnayot),
                          optionCode(OptMishPerek),
                          optionCode(OptMishna)};
}

// The option and the unit each go back to the first mishna, so the place is chosen after them.
void MishnaPanel::showEntry(const BookEntry& entry) {
    // An entry for another book leaves the panel as it is.
    const auto* mishna = std::get_if<MishnayotEntry>(&entry);
    if (!mishna)
        return;
    // The tractate goes first so that the chapter and mishna lists belong to the stored tractate
    // before anything is chosen in them.
    choose(CmbMasechet, mishna->tractate);
    // The handler runs only when checkOption accepts the code, which showEntry takes as one more
    // than the button index.
    if (checkOption(OptMishna, mishna->option))
        OptMishna_Click(mishna->option - 1);
    if (checkOption(OptMishPerek, mishna->unit))
        OptMishPerek_Click(mishna->unit - 1);
    choose(CmbPerek, mishna->chapter);
    choose(CmbMishna, mishna->mishna);
    TxtMishnayot->setText(QString::number(mishna->amount));
}

// Chapters are numbered from 1 up to the tractate's count; the new list's choice then fills the
// mishnayot through CmbPerek_Click.
void MishnaPanel::CmbMasechet_Click() {
    QStringList chapters;
    for (int c = 1; c <= MishnaChapterCount(position(CmbMasechet)); ++c)
        chapters << numeral(c, false);
    refill(CmbPerek, chapters);
}

void MishnaPanel::CmbPerek_Click() {
    QStringList mishnayot;
    const int count = MishnayotInChapter(position(CmbMasechet), position(CmbPerek));
    for (int m = 1; m <= count; ++m)
        mishnayot << numeral(m, false);
    refill(CmbMishna, mishnayot);
}

// A mishna is chosen only when starting at one (also up to the order's end) and studying by
// mishnayot.
void MishnaPanel::enableMishnaChoice() {
    const bool byMishna = !OptMishna[0]->isChecked() && OptMishPerek[0]->isChecked();
    CmbMishna->setEnabled(byMishna);
    LblCptMishnaMishna->setEnabled(byMishna);
}

// Index 0 limits to the whole tractate, so the place goes back to its first chapter and mishna and
// the chapter box is shut; with 1 or 2 the chapter can be chosen again.
void MishnaPanel::OptMishna_Click(int Index) {
    if (Index == 0) {
        choose(CmbPerek, 1);
        choose(CmbMishna, 1);
    }
    CmbPerek->setEnabled(Index != 0);
    LblCptMishnaPerek->setEnabled(Index != 0);
    enableMishnaChoice();
}

// Changing the unit always brings the mishna back to the first, whichever unit was chosen.
void MishnaPanel::OptMishPerek_Click(int) {
    enableMishnaChoice();
    choose(CmbMishna, 1);
}

} // namespace darvona
