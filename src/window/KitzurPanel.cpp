/*
 * Builds the Kitzur Shulchan Aruch book panel and moves a KitzurEntry in and out of it. fill loads
 * the siman list, and each siman chosen refills the seif list with that siman's seifim. entry()
 * reads the two chosen positions and the daily amount, and showEntry writes them back.
 */
#include "window/KitzurPanel.h"

#include "tables/HalachaTables.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

KitzurPanel::KitzurPanel(QWidget* parent) : BookPanel(Book::Kitzur, parent) {
    auto* grid = new QGridLayout(this);
    LblCptKSHStart = makeControl<QLabel>("LblCptKSHStart");
    grid->addWidget(LblCptKSHStart, 0, 0, 1, 2);
    LblCptKSHChapter = makeControl<QLabel>("LblCptKSHChapter");
    CmbKSHASiman = makeControl<QComboBox>("CmbKSHASiman");
    LblCptKSHSection = makeControl<QLabel>("LblCptKSHSection");
    CmbKSHASeif = makeControl<QComboBox>("CmbKSHASeif");
    grid->addWidget(LblCptKSHChapter, 1, 0);
    grid->addWidget(CmbKSHASiman, 1, 1);
    grid->addWidget(LblCptKSHSection, 2, 0);
    grid->addWidget(CmbKSHASeif, 2, 1);
    LblCptKSHPDay = makeControl<QLabel>("LblCptKSHPDay");
    TxtKSHASeifimPDay = makeControl<QLineEdit>("TxtKSHASeifimPDay");
    // The daily amount starts at five seifim.
    TxtKSHASeifimPDay->setText(QStringLiteral("5"));
    watchAmountBox(TxtKSHASeifimPDay);
    auto* amount = new QHBoxLayout;
    amount->addWidget(LblCptKSHPDay);
    amount->addWidget(TxtKSHASeifimPDay);
    amount->addStretch();
    grid->addLayout(amount, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    // Index -1 comes when the list is emptied, as during a refill; only a real siman refills the
    // seifim.
    connect(CmbKSHASiman, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbKSHASiman_Click();
    });
}

void KitzurPanel::fill() {
    refill(CmbKSHASiman, numerals(KitzurSimanCount(), true));
}

void KitzurPanel::applyLanguage(bool english) {
    keepBoxesRightToLeft(this);
    applyCaptions(
        {
            {LblCptKSHStart, "התחל ב:", "Start from:"},
            {LblCptKSHSection, "סעיף:", "Seif:"},
            {LblCptKSHPDay, "מס' סעיפים ליום:", "Seifim per day:"},
            {LblCptKSHChapter, "סימן:", "Siman:"},
        },
        english);
}

BookEntry KitzurPanel::entry() const {
    return KitzurEntry{position(CmbKSHASiman), position(CmbKSHASeif),
                       amountValue(TxtKSHASeifimPDay)};
}

void KitzurPanel::showEntry(const BookEntry& entry) {
    const auto* kitzur = std::get_if<KitzurEntry>(&entry);
    // An entry of another book leaves the panel unchanged.
    if (!kitzur)
        return;
    // The siman is chosen first so that, if its index changes, its signal refills the seif list
    // before the seif is chosen from it.
    choose(CmbKSHASiman, kitzur->siman);
    choose(CmbKSHASeif, kitzur->seif);
    TxtKSHASeifimPDay->setText(QString::number(kitzur->amount));
}

void KitzurPanel::CmbKSHASiman_Click() {
    refill(CmbKSHASeif, numerals(KitzurSeifim(position(CmbKSHASiman)), true));
}

} // namespace darvona
