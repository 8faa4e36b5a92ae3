/*
 * Builds the entry panel shared by the Prophets and the Writings. It holds two radio groups, one
 * for where to start and one for the unit, combos for book, chapter and verse, and the daily
 * amount. Choosing a book refills the chapters, and choosing a chapter refills the verses, so the
 * choices cascade. entry reads the controls into a ProphetsEntry, showEntry puts one back, and the
 * radio clicks enable or disable the verse box.
 */
#include "window/ProphetsPanel.h"

#include "tables/BookCollection.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

namespace {

// One numeral per chapter, counting from 1; a chapter count of zero or less gives an empty list.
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

ProphetsPanel::ProphetsPanel(Book collection, QWidget* parent) : BookPanel(collection, parent) {
    // Both collections use the same control names, told apart by the kind inserted into them:
    // name("LblCpt", "Sefer") gives "LblCptNaviSefer" for the Prophets.
    const QLatin1String kind(collection == Book::Ketuvim ? "Ktuvim" : "Navi");
    auto name = [kind](const char* prefix, const char* suffix = "") {
        return QString::fromLatin1(prefix) + kind + QLatin1String(suffix);
    };
    auto* grid = new QGridLayout(this);
    // The name's bytes are a temporary that lives only to the end of this call.
    makeOptionGroup(OptBook, name("Opt").toLatin1().constData(), this,
                    [this](int i) { OptBook_Click(i); });
    makeOptionGroup(OptUnit, name("OptPerek").toLatin1().constData(), this,
                    [this](int i) { OptUnit_Click(i); });
    // The first button of each group starts checked, so the panel opens with a choice in each
    // group.
    OptBook[0]->setChecked(true);
    OptUnit[0]->setChecked(true);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(OptBook[0]);
    optionRow->addWidget(OptBook[1]);
    optionRow->addStretch();
    grid->addLayout(optionRow, 0, 0, 1, 2);

    LblCptSefer = makeControl<QLabel>(name("LblCpt", "Sefer"));
    CmbSefer = makeControl<QComboBox>(name("CmbSefer"));
    LblCptPerek = makeControl<QLabel>(name("LblCpt", "Perek"));
    CmbPerek = makeControl<QComboBox>(name("CmbPerek"));
    LblCptPasuk = makeControl<QLabel>(name("LblCpt", "Pasuk"));
    CmbPasuk = makeControl<QComboBox>(name("CmbPasuk"));
    grid->addWidget(LblCptSefer, 1, 0);
    grid->addWidget(CmbSefer, 1, 1);
    grid->addWidget(LblCptPerek, 2, 0);
    grid->addWidget(CmbPerek, 2, 1);
    grid->addWidget(LblCptPasuk, 3, 0);
    grid->addWidget(CmbPasuk, 3, 1);

    TxtAmount = makeControl<QLineEdit>(name("Txt"));
    TxtAmount->setText(QStringLiteral("5"));
    watchAmountBox(TxtAmount);
    LblCptPDay = makeControl<QLabel>(name("LblCpt", "PDay"));
    auto* amount = new QHBoxLayout;
    amount->addWidget(TxtAmount);
    amount->addWidget(OptUnit[0]);
    amount->addWidget(OptUnit[1]);
    amount->addWidget(LblCptPDay);
    amount->addStretch();
    grid->addLayout(amount, 4, 0, 1, 2);
    // Row 5 takes the spare height, which keeps the controls at the top.
    grid->setRowStretch(5, 1);

    // A refill empties the list first (index -1); only a real choice cascades.
    connect(CmbSefer, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbSefer_Click();
    });
    connect(CmbPerek, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbPerek_Click();
    });
}

const BookCollection& ProphetsPanel::books() const {
    // The table feeding the combos follows the panel's collection: Ketuvim picks the Writings, and
    // any other collection the Prophets.
    return book() == Book::Ketuvim ? KtuvimBooks() : NeviimBooks();
}

void ProphetsPanel::fill() {
    // A book chosen by the refill cascades through the connections above to the chapter and verse
    // lists.
    refill(CmbSefer, bookNames(books()));
}

void ProphetsPanel::applyLanguage(bool english) {
    keepBoxesRightToLeft(this);
    applyCaptions(
        {
            {OptBook[0], "התחל ב:", "Start from:"},
            {OptBook[1], "הגבל לספר:", "Limit to book:"},
            {LblCptSefer, "ספר:", "Book:"},
            {LblCptPerek, "פרק:", "Chapter:"},
            {LblCptPasuk, "פסוק:", "Verse:"},
            {OptUnit[0], "פסוקים", "Verses"},
            {OptUnit[1], "פרקים", "Chapters"},
            {LblCptPDay, "ליום", "Per day"},
        },
        english);
}

BookEntry ProphetsPanel::entry() const {
    return ProphetsEntry{book(),
                         position(CmbSefer),
                         position(CmbPerek),
                         position(CmbPasuk),
                         amountValue(TxtAmount),
                         optionCode(OptBook),
                         optionCode(OptUnit)};
}

// The unit goes back to the chapter's first verse, so the place comes after it.
void ProphetsPanel::showEntry(const BookEntry& entry) {
    // An entry of another kind, or one for the other collection, leaves the panel unchanged.
    const auto* prophets = std::get_if<ProphetsEntry>(&entry);
    if (!prophets || prophets->collection != book())
        return;
    // Option codes are 1-based, so code 2 runs the handler for button index 1. The handler runs
    // only when checkOption accepts the code.
    if (checkOption(OptBook, prophets->option))
        OptBook_Click(prophets->option - 1);
    if (checkOption(OptUnit, prophets->unit))
        OptUnit_Click(prophets->unit - 1);
    // The order is book, chapter, verse because each choice refills the next combo; a later choice
    // made first would be lost.
    choose(CmbSefer, prophets->book);
    choose(CmbPerek, prophets->chapter);
    choose(CmbPasuk, prophets->verse);
    TxtAmount->setText(QString::number(prophets->amount));
}

void ProphetsPanel::CmbSefer_Click() {
    refill(CmbPerek, chapterItems(books(), position(CmbSefer)));
}

void ProphetsPanel::CmbPerek_Click() {
    refill(CmbPasuk, verseItems(books(), position(CmbSefer), position(CmbPerek)));
}

void ProphetsPanel::OptBook_Click(int) {
    // Enables the verse box and its label while verses are the checked unit.
    CmbPasuk->setEnabled(OptUnit[0]->isChecked());
    LblCptPasuk->setEnabled(OptUnit[0]->isChecked());
}

void ProphetsPanel::OptUnit_Click(int Index) {
    // A verse can be chosen only with verses as the unit and the first start option checked.
    // Either way the verse goes back to 1.
    CmbPasuk->setEnabled(Index == 0 && OptBook[0]->isChecked());
    choose(CmbPasuk, 1);
}

} // namespace darvona
