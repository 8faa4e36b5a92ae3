/*
 * Builds the Nevi'im and Ketuvim pages of the main window and handles their controls.
 * createNaviPanel makes one page for either kind and stores its controls in that kind's members.
 * It wires the lists so that a choice of book refills the chapters and a choice of chapter refills
 * the verses, from NeviimBooks or KtuvimBooks. The option handlers enable the verse list only for
 * the first unit, and a unit change puts the verse back to the first.
 */
#include "window/MainWindow.h"

#include "tables/BookCollection.h"
#include "window/ControlHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

namespace {

// Numerals for chapters 1 to the book's count; a count of 0 gives an empty list.
QStringList chapterItems(const BookCollection& books, int book) {
    QStringList items;
    for (int c = 1; c <= books.chapterCount(book); ++c)
        items << numeral(c, false);
    return items;
}

QStringList verseItems(const BookCollection& books, int book, int chapter) {
    QStringList items;
    for (int v = 1; v <= books.versesInChapter(book, chapter); ++v)
        items << numeral(v, false);
    return items;
}

} // namespace

// Nevi'im and Ketuvim share one layout; only the names of the controls differ.
QGroupBox* MainWindow::createNaviPanel(bool ketuvim) {
    const char* kind = ketuvim ? "Ktuvim" : "Navi";
    // Builds the kind-specific names: name("LblCpt", "Sefer") gives "LblCptNaviSefer" or
    // "LblCptKtuvimSefer", and name("Txt") gives "TxtNavi" or "TxtKtuvim".
    auto name = [kind](const char* prefix, const char* suffix = "") {
        return QString::fromLatin1(prefix) + QLatin1String(kind) + QLatin1String(suffix);
    };
    auto* frame = makeControl<QGroupBox>(arrayName("Fram", ketuvim ? 5 : 4));
    auto* grid = new QGridLayout(frame);
    // References, so makeOptionGroup fills the window's own button arrays for the chosen kind.
    auto& options = ketuvim ? OptKtuvim : OptNavi;
    auto& units = ketuvim ? OptPerekKtuvim : OptPerekNavi;
    if (ketuvim) {
        makeOptionGroup(options, "OptKtuvim", this, [this](int i) { OptKtuvim_Click(i); });
        makeOptionGroup(units, "OptPerekKtuvim", this, [this](int i) { OptPerekKtuvim_Click(i); });
    } else {
        makeOptionGroup(options, "OptNavi", this, [this](int i) { OptNavi_Click(i); });
        makeOptionGroup(units, "OptPerekNavi", this, [this](int i) { OptPerekNavi_Click(i); });
    }
    // Each page starts on its first option and first unit.
    options[0]->setChecked(true);
    units[0]->setChecked(true);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(options[0]);
    optionRow->addWidget(options[1]);
    optionRow->addStretch();
    grid->addLayout(optionRow, 0, 0, 1, 2);

    auto* seferLabel = makeControl<QLabel>(name("LblCpt", "Sefer"));
    auto* sefer = makeControl<QComboBox>(ketuvim ? "CmbSeferKtuvim" : "CmbSeferNavi");
    auto* perekLabel = makeControl<QLabel>(name("LblCpt", "Perek"));
    auto* perek = makeControl<QComboBox>(name("CmbPerek"));
    auto* pasukLabel = makeControl<QLabel>(name("LblCpt", "Pasuk"));
    auto* pasuk = makeControl<QComboBox>(name("CmbPasuk"));
    grid->addWidget(seferLabel, 1, 0);
    grid->addWidget(sefer, 1, 1);
    grid->addWidget(perekLabel, 2, 0);
    grid->addWidget(perek, 2, 1);
    grid->addWidget(pasukLabel, 3, 0);
    grid->addWidget(pasuk, 3, 1);

    auto* amountBox = makeControl<QLineEdit>(name("Txt"));
    amountBox->setText(QStringLiteral("5"));
    connectAmountBox(amountBox, ketuvim ? 5 : 4);
    auto* perDay = makeControl<QLabel>(name("LblCpt", "PDay"));
    auto* amount = new QHBoxLayout;
    amount->addWidget(amountBox);
    amount->addWidget(units[0]);
    amount->addWidget(units[1]);
    amount->addWidget(perDay);
    amount->addStretch();
    grid->addLayout(amount, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    // The locals are copied into the kind's members, which the click handlers below read.
    if (ketuvim) {
        LblCptKtuvimSefer = seferLabel;
        CmbSeferKtuvim = sefer;
        LblCptKtuvimPerek = perekLabel;
        CmbPerekKtuvim = perek;
        LblCptKtuvimPasuk = pasukLabel;
        CmbPasukKtuvim = pasuk;
        TxtKtuvim = amountBox;
        LblCptKtuvimPDay = perDay;
    } else {
        LblCptNaviSefer = seferLabel;
        CmbSeferNavi = sefer;
        LblCptNaviPerek = perekLabel;
        CmbPerekNavi = perek;
        LblCptNaviPasuk = pasukLabel;
        CmbPasukNavi = pasuk;
        TxtNavi = amountBox;
        LblCptNaviPDay = perDay;
    }
    // Member pointers picked once here let the two connections below serve both kinds.
    const auto seferChosen =
        ketuvim ? &MainWindow::CmbSeferKtuvim_Click : &MainWindow::CmbSeferNavi_Click;
    const auto perekChosen =
        ketuvim ? &MainWindow::CmbPerekKtuvim_Click : &MainWindow::CmbPerekNavi_Click;
    // A refill empties the list first (index -1); only a real choice cascades.
    connect(sefer, &QComboBox::currentIndexChanged, this, [this, seferChosen](int index) {
        if (index >= 0)
            (this->*seferChosen)();
    });
    connect(perek, &QComboBox::currentIndexChanged, this, [this, perekChosen](int index) {
        if (index >= 0)
            (this->*perekChosen)();
    });
    return frame;
}

// When the refilled chapter list takes a choice, the connection in createNaviPanel runs
// CmbPerekNavi_Click, so the verses follow the new book.
void MainWindow::CmbSeferNavi_Click() {
    refill(CmbPerekNavi, chapterItems(NeviimBooks(), position(CmbSeferNavi)));
}

void MainWindow::CmbPerekNavi_Click() {
    refill(CmbPasukNavi, verseItems(NeviimBooks(), position(CmbSeferNavi), position(CmbPerekNavi)));
}

void MainWindow::CmbSeferKtuvim_Click() {
    refill(CmbPerekKtuvim, chapterItems(KtuvimBooks(), position(CmbSeferKtuvim)));
}

void MainWindow::CmbPerekKtuvim_Click() {
    refill(CmbPasukKtuvim,
           verseItems(KtuvimBooks(), position(CmbSeferKtuvim), position(CmbPerekKtuvim)));
}

// The verse list and its label are enabled exactly when the first unit button is checked; the
// option clicked does not enter into it.
void MainWindow::OptNavi_Click(int) {
    CmbPasukNavi->setEnabled(OptPerekNavi[0]->isChecked());
    LblCptNaviPasuk->setEnabled(OptPerekNavi[0]->isChecked());
}

// The verse list opens only for the first unit together with the first option; either unit sets
// the verse back to 1.
void MainWindow::OptPerekNavi_Click(int Index) {
    CmbPasukNavi->setEnabled(Index == 0 && OptNavi[0]->isChecked());
    choose(CmbPasukNavi, 1);
}

void MainWindow::OptKtuvim_Click(int) {
    CmbPasukKtuvim->setEnabled(OptPerekKtuvim[0]->isChecked());
    LblCptKtuvimPasuk->setEnabled(OptPerekKtuvim[0]->isChecked());
}

void MainWindow::OptPerekKtuvim_Click(int Index) {
    CmbPasukKtuvim->setEnabled(Index == 0 && OptKtuvim[0]->isChecked());
    choose(CmbPasukKtuvim, 1);
}

} // namespace darvona
