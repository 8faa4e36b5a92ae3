/*
 * Builds the Torah page of a book panel. Radio options choose a starting verse, a book or weekly
 * portion limit, or the week's portion, with boxes for book, chapter, verse and portion and an
 * amount with its unit. Choosing a book fills its chapters and portions, and a chapter fills its
 * verses. A verse selects the portion holding it and a portion moves chapter and verse to its
 * start; m_mirroring stops either from echoing back into the other. entry() packs the controls
 * into a TorahEntry and showEntry() restores one, while the week's-portion option turns off place
 * and unit and the planner.
 */
#include "window/TorahPanel.h"

#include "tables/BookCollection.h"
#include "tables/TorahPortions.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace darvona {

namespace {

// Strict order by chapter, then verse: 3:5 is before 3:7 and 4:1, but not before 3:5.
bool before(VersePoint a, VersePoint b) {
    return a.chapter < b.chapter || (a.chapter == b.chapter && a.verse < b.verse);
}

} // namespace

TorahPanel::TorahPanel(QWidget* parent) : BookPanel(Book::Torah, parent) {
    auto* grid = new QGridLayout(this);
    // The handler receives the button's index, 0 to 3.
    makeOptionGroup(OptTora, "OptTora", this, [this](int i) { OptTora_Click(i); });
    OptTora[0]->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(OptTora[0]);
    options->addWidget(OptTora[1]);
    // Index 2 goes on the next row instead, beside the portion box it enables.
    options->addWidget(OptTora[3]);
    options->addStretch();
    grid->addLayout(options, 0, 0, 1, 2);
    CmbToraParasha = makeControl<QComboBox>("CmbToraParasha");
    // The portion box stays off until OptTora_Click sees index 2 checked.
    CmbToraParasha->setEnabled(false);
    grid->addWidget(OptTora[2], 1, 0);
    grid->addWidget(CmbToraParasha, 1, 1);

    LblCptToraSefer = makeControl<QLabel>("LblCptToraSefer");
    CmbSeferTora = makeControl<QComboBox>("CmbSeferTora");
    LblCptToraPerek = makeControl<QLabel>("LblCptToraPerek");
    CmbPerekTora = makeControl<QComboBox>("CmbPerekTora");
    LblCptToraPasuk = makeControl<QLabel>("LblCptToraPasuk");
    CmbPasukTora = makeControl<QComboBox>("CmbPasukTora");
    grid->addWidget(LblCptToraSefer, 2, 0);
    grid->addWidget(CmbSeferTora, 2, 1);
    grid->addWidget(LblCptToraPerek, 3, 0);
    grid->addWidget(CmbPerekTora, 3, 1);
    grid->addWidget(LblCptToraPasuk, 4, 0);
    grid->addWidget(CmbPasukTora, 4, 1);

    TxtTora = makeControl<QLineEdit>("TxtTora");
    // A new entry starts at five a day.
    TxtTora->setText(QStringLiteral("5"));
    watchAmountBox(TxtTora);
    makeOptionGroup(OptPerekTora, "OptPerekTora", this, [this](int i) { OptPerekTora_Click(i); });
    OptPerekTora[0]->setChecked(true);
    // The aliyot unit exists but is never offered.
    OptPerekTora[2]->setText(QStringLiteral("עליות"));
    OptPerekTora[2]->setEnabled(false);
    OptPerekTora[2]->hide();
    LblCptToraPDay = makeControl<QLabel>("LblCptToraPDay");
    auto* amount = new QHBoxLayout;
    amount->addWidget(TxtTora);
    // The hidden third unit takes no room in the layout.
    for (QRadioButton* unit : OptPerekTora)
        amount->addWidget(unit);
    amount->addWidget(LblCptToraPDay);
    amount->addStretch();
    grid->addLayout(amount, 5, 0, 1, 2);
    // The empty stretching row keeps the controls at the top.
    grid->setRowStretch(6, 1);

    connect(CmbSeferTora, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Handlers run only for a real choice, not for the -1 a cleared box reports.
        if (index >= 0)
            CmbSeferTora_Click();
    });
    connect(CmbPerekTora, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbPerekTora_Click();
    });
    connect(CmbPasukTora, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbPasukTora_Click();
    });
    connect(CmbToraParasha, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbToraParasha_Click();
    });
}

void TorahPanel::fill() {
    // Only the book list is filled here; chapters, verses and portions depend on the book and are
    // filled by its handler.
    refill(CmbSeferTora, bookNames(TorahBooks()));
}

void TorahPanel::applyLanguage(bool english) {
    keepBoxesRightToLeft(this);
    applyCaptions(
        {
            {OptTora[0], "התחל ב:", "Start from:"},
            {LblCptToraPDay, "ליום", "Per day"},
            {LblCptToraPerek, "פרק:", "Chapter:"},
            {OptPerekTora[0], "פסוקים", "Verses"},
            {OptPerekTora[1], "פרקים", "Chapters"},
            {LblCptToraPasuk, "פסוק:", "Verse:"},
            {OptTora[1], "הגבל לספר", "Limit to the book"},
            {OptTora[2], "הגבל לפרשה", "Limit to the weekly portion"},
            {OptTora[3], "פרשת השבוע", "The week's portion"},
            {LblCptToraSefer, "ספר:", "Book:"},
        },
        english);
}

// Versions that know no week's portion read such an entry as a start at the place shown, which
// they refuse with no amount: the week's portion keeps at least one verse a day there.
BookEntry TorahPanel::entry() const {
    // An amount box giving 0 yields 1 with the week's portion and 0 otherwise.
    const int amount = weekPortion() ? std::max(1, amountValue(TxtTora)) : amountValue(TxtTora);
    // Fields are positional: book, chapter, verse, amount, option, portion, unit.
    return TorahEntry{
        position(CmbSeferTora), position(CmbPerekTora),   position(CmbPasukTora),  amount,
        optionCode(OptTora),    position(CmbToraParasha), optionCode(OptPerekTora)};
}

// The option and the unit go back to the chapter's first verse, so the place comes after them;
// the verse then moves the portion to its own, and the entry's portion is set last without
// moving the verse back to the portion's start.
void TorahPanel::showEntry(const BookEntry& entry) {
    const auto* torah = std::get_if<TorahEntry>(&entry);
    // An entry of another book is ignored.
    if (!torah)
        return;
    if (checkOption(OptTora, torah->option))
        OptTora_Click(torah->option - 1);
    if (checkOption(OptPerekTora, torah->unit))
        OptPerekTora_Click(torah->unit - 1);
    choose(CmbSeferTora, torah->book);
    choose(CmbPerekTora, torah->chapter);
    choose(CmbPasukTora, torah->verse);
    // The flag makes CmbToraParasha_Click return early, keeping the verse chosen above.
    m_mirroring = true;
    choose(CmbToraParasha, torah->portion);
    m_mirroring = false;
    TxtTora->setText(QString::number(torah->amount));
}

void TorahPanel::CmbSeferTora_Click() {
    const int book = position(CmbSeferTora);
    QStringList chapters;
    for (int c = 1; c <= TorahBooks().chapterCount(book); ++c)
        chapters << numeral(c, false);
    refill(CmbPerekTora, chapters);
    QStringList portions;
    // Portions of the chosen book, numbered from 1.
    for (int p = 1; p <= PortionCount(book); ++p)
        portions << fromUtf8(PortionName(book, p));
    refill(CmbToraParasha, portions);
}

void TorahPanel::CmbPerekTora_Click() {
    // During a portion choice the chapter change must not refill verses; CmbToraParasha_Click
    // fills them itself.
    if (m_mirroring)
        return;
    QStringList verses;
    const int count = TorahBooks().versesInChapter(position(CmbSeferTora), position(CmbPerekTora));
    for (int v = 1; v <= count; ++v)
        verses << numeral(v, false);
    refill(CmbPasukTora, verses);
}

void TorahPanel::CmbPasukTora_Click() {
    // With no portion chosen there is nothing to follow.
    if (m_mirroring || CmbToraParasha->currentIndex() < 0)
        return;
    m_mirroring = true;
    const int book = position(CmbSeferTora);
    const VersePoint chosen{position(CmbPerekTora), position(CmbPasukTora)};
    for (int p = 1; p <= PortionCount(book); ++p) {
        // Portion p holds the verse when start <= verse < end: with start 3:1 and end 4:5, both
        // 3:5 and 4:4 match but 4:5 does not. With no match the portion box is left as it was.
        if (!before(chosen, PortionStart(book, p)) && before(chosen, PortionEnd(book, p))) {
            choose(CmbToraParasha, p);
            break;
        }
    }
    m_mirroring = false;
}

void TorahPanel::CmbToraParasha_Click() {
    if (m_mirroring)
        return;
    m_mirroring = true;
    const int book = position(CmbSeferTora);
    const VersePoint start = PortionStart(book, position(CmbToraParasha));
    // While mirroring, CmbPerekTora_Click returns early, so the verses of the start chapter are
    // filled here.
    choose(CmbPerekTora, start.chapter);
    QStringList verses;
    for (int v = 1; v <= TorahBooks().versesInChapter(book, start.chapter); ++v)
        verses << numeral(v, false);
    refill(CmbPasukTora, verses);
    // CmbPasukTora_Click also returns early here, so the portion just chosen stays.
    choose(CmbPasukTora, start.verse);
    m_mirroring = false;
}

bool TorahPanel::weekPortion() const {
    return OptTora[3]->isChecked();
}

bool TorahPanel::addAllowed() const {
    // The week's portion may be added with no valid amount; other options follow the base rule.
    return weekPortion() || BookPanel::addAllowed();
}

bool TorahPanel::plannerAvailable() const {
    return !weekPortion();
}

BookPanel::Refusal TorahPanel::plannerRefusal() const {
    return {"בפרשת השבוע - החישוב לא זמין", "Not available for the week's portion"};
}

// The week's portion takes its verses from the calendar: no place, amount or unit to choose.
void TorahPanel::OptTora_Click(int Index) {
    // A portion limit fixes chapter and verse through the portion, so those boxes and the chapters
    // unit go off; the week's portion also disables book, amount and unit.
    const bool portion = OptTora[2]->isChecked();
    const bool week = weekPortion();
    for (QWidget* control : std::initializer_list<QWidget*>{
             CmbPerekTora, CmbPasukTora, LblCptToraPerek, LblCptToraPasuk, OptPerekTora[1]})
        control->setEnabled(!portion && !week);
    for (QWidget* control : std::initializer_list<QWidget*>{CmbSeferTora, LblCptToraSefer, TxtTora,
                                                            OptPerekTora[0], LblCptToraPDay})
        control->setEnabled(!week);
    // With the chapters unit disabled, the unit falls back to verses.
    if (Index == 2 || week) {
        OptPerekTora[0]->setChecked(true);
        OptPerekTora_Click(0);
    }
    CmbToraParasha->setEnabled(portion);
    // Each option change may switch the planner on or off and change whether adding is allowed.
    emit plannerAvailabilityChanged();
    tellAddAllowed();
}

void TorahPanel::OptPerekTora_Click(int Index) {
    // The verse box counts only for verses with a starting verse; any unit change goes back to
    // verse 1.
    CmbPasukTora->setEnabled(Index == 0 && OptTora[0]->isChecked());
    choose(CmbPasukTora, 1);
}

} // namespace darvona
