/*
 * Builds the panel where a Mishna Berura entry is composed, in one of three start modes chosen by
 * an option group: by topic, by simanim, or by pages within a volume. The combo boxes drive one
 * another through their index signals: a siman refills its seifim and, by simanim, picks its
 * topic; a topic, by topic, picks its first siman; a volume refills its pages. fill loads the
 * lists from the tables and selects by simanim; entry and showEntry carry every control's state
 * out and back in.
 */
#include "window/MishnaBeruraPanel.h"

#include "tables/HalachaTables.h"
#include "tables/PositionLabels.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

namespace {

// Indices into OptStartMB in the order its buttons are placed; the mode stored in an entry is one
// more than these.
constexpr int kByTopic = 0;
constexpr int kBySimanim = 1;
constexpr int kByPages = 2;

} // namespace

MishnaBeruraPanel::MishnaBeruraPanel(QWidget* parent) : BookPanel(Book::MishnaBerura, parent) {
    auto* grid = new QGridLayout(this);
    // The lambda passes the chosen button's index to OptStartMB_Click, which decides which
    // controls are enabled.
    makeOptionGroup(OptStartMB, "OptStartMB", this, [this](int i) { OptStartMB_Click(i); });
    CmbNosim = makeControl<QComboBox>("CmbNosim");
    CmbNosim->setEnabled(false);
    grid->addWidget(OptStartMB[0], 0, 0);
    grid->addWidget(CmbNosim, 0, 1, 1, 3);
    grid->addWidget(OptStartMB[1], 1, 0);
    LblCptMBStartSiman = makeControl<QLabel>("LblCptMBStartSiman");
    CmbSiman = makeControl<QComboBox>("CmbSiman");
    LblCptMBStartSeif = makeControl<QLabel>("LblCptMBStartSeif");
    CmbSeif = makeControl<QComboBox>("CmbSeif");
    grid->addWidget(LblCptMBStartSiman, 2, 0);
    grid->addWidget(CmbSiman, 2, 1);
    grid->addWidget(LblCptMBStartSeif, 2, 2);
    grid->addWidget(CmbSeif, 2, 3);
    ChkNosim = makeControl<QCheckBox>("ChkNosim");
    ChkHalakim = makeControl<QCheckBox>("ChkHalakim");
    ChkHalakim->setChecked(true);
    grid->addWidget(ChkNosim, 3, 0, 1, 2);
    grid->addWidget(ChkHalakim, 3, 2, 1, 2);
    LblMBSeifim = makeControl<QLabel>("LblMBSeifim");
    TxtSeifim = makeControl<QLineEdit>("TxtSeifim");
    // Default amounts: 5 seifim per day here and 1 page per day below, until showEntry or the user
    // changes them.
    TxtSeifim->setText(QStringLiteral("5"));
    watchAmountBox(TxtSeifim);
    auto* seifim = new QHBoxLayout;
    seifim->addWidget(LblMBSeifim);
    seifim->addWidget(TxtSeifim);
    seifim->addStretch();
    grid->addLayout(seifim, 4, 0, 1, 4);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 5, 0, 1, 4);
    grid->addWidget(OptStartMB[2], 6, 0);
    LblCptMBStartInAmud = makeControl<QLabel>("LblCptMBStartInAmud");
    grid->addWidget(LblCptMBStartInAmud, 6, 1);
    LblCptMBHelek = makeControl<QLabel>("LblCptMBHelek");
    CmbMBSefer = makeControl<QComboBox>("CmbMBSefer");
    LblCptMBAmud = makeControl<QLabel>("LblCptMBAmud");
    CmbMBAmud = makeControl<QComboBox>("CmbMBAmud");
    grid->addWidget(LblCptMBHelek, 7, 0);
    grid->addWidget(CmbMBSefer, 7, 1);
    grid->addWidget(LblCptMBAmud, 7, 2);
    grid->addWidget(CmbMBAmud, 7, 3);
    TxtMBAmudim = makeControl<QLineEdit>("TxtMBAmudim");
    TxtMBAmudim->setText(QStringLiteral("1"));
    watchAmountBox(TxtMBAmudim);
    LblCptMBAmudimPDay = makeControl<QLabel>("LblCptMBAmudimPDay");
    auto* pages = new QHBoxLayout;
    pages->addWidget(TxtMBAmudim);
    pages->addWidget(LblCptMBAmudimPDay);
    pages->addStretch();
    grid->addLayout(pages, 8, 0, 1, 4);
    // The pages controls start disabled; fill later sets the by-simanim state through
    // OptStartMB_Click.
    for (QWidget* control : std::initializer_list<QWidget*>{CmbMBSefer, CmbMBAmud, TxtMBAmudim})
        control->setEnabled(false);

    // An index of -1 means the box has no current item, as while it is emptied; the handlers are
    // skipped then, since each reads a position from the box.
    connect(CmbSiman, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbSiman_Click();
    });
    connect(CmbNosim, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbNosim_Click();
    });
    connect(CmbMBSefer, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbMBSefer_Click();
    });
}

void MishnaBeruraPanel::fill() {
    refill(CmbSiman, numerals(MishnaBeruraSimanCount(), true));
    QStringList topics;
    for (int t = 1; t <= MishnaBeruraTopicCount(); ++t)
        topics << fromUtf8(MishnaBeruraTopicName(t));
    refill(CmbNosim, topics);
    QStringList parts;
    for (int v = 1; v <= MishnaBeruraVolumeCount(); ++v)
        parts << QStringLiteral("חלק ") + numeral(v, true);
    refill(CmbMBSefer, parts);
    // The handler is called directly, so the enabled state matches the mode whatever signals the
    // check itself emits.
    OptStartMB[kBySimanim]->setChecked(true);
    OptStartMB_Click(kBySimanim);
}

void MishnaBeruraPanel::applyLanguage(bool english) {
    keepBoxesRightToLeft(this);
    ChkNosim->setLayoutDirection(Qt::RightToLeft);
    ChkHalakim->setLayoutDirection(Qt::RightToLeft);
    applyCaptions(
        {
            {LblCptMBStartInAmud, "התחל ב:", "Start from:"},
            {LblCptMBAmud, "עמוד:", "Page:"},
            {OptStartMB[0], "הגבלה לנושא:", "Limit to topic:"},
            {OptStartMB[1], "לפי סימנים", "By simanim"},
            {OptStartMB[2], "לפי עמודים", "By pages"},
            {LblCptMBStartSiman, "התחל בסימן:", "Start at siman:"},
            {LblCptMBStartSeif, "סעיף:", "Seif:"},
            {ChkNosim, "כלול שמות נושאים", "With topic names"},
            {ChkHalakim, "כלול חלקי הספרים", "With volume numbers"},
            {LblMBSeifim, "מס' סעיפים ליום:", "Seifim per day:"},
            {LblCptMBHelek, "חלק:", "Volume:"},
            {LblCptMBAmudimPDay, "עמ' ליום", "Pages per day"},
        },
        english);
    setPointSize(ChkNosim, english ? 8 : 10);
    setPointSize(ChkHalakim, english ? 8 : 10);
}

QLineEdit* MishnaBeruraPanel::amountBox() const {
    // By pages the amount is pages per day; by topic or by simanim it is seifim per day.
    return OptStartMB[kByPages]->isChecked() ? TxtMBAmudim : TxtSeifim;
}

BookEntry MishnaBeruraPanel::entry() const {
    // Every control's value is packed whatever the mode, so the other modes' choices survive in
    // the saved entry.
    return MishnaBeruraEntry{position(CmbMBSefer),   position(CmbSiman),
                             position(CmbSeif),      position(CmbMBAmud),
                             position(CmbNosim),     amountValue(TxtMBAmudim),
                             optionCode(OptStartMB), amountValue(TxtSeifim),
                             ChkNosim->isChecked(),  ChkHalakim->isChecked()};
}

// By topic, the topic chooses its first siman; by simanim, the siman chooses its topic. So the
// topic comes first, then the siman, then the topic again for the mode where the siman moved it.
void MishnaBeruraPanel::showEntry(const BookEntry& entry) {
    const auto* mb = std::get_if<MishnaBeruraEntry>(&entry);
    if (!mb)
        return;
    // The stored mode counts from 1 and the handler's index from 0: mode 2 checks the second
    // button and enables the by-simanim controls.
    if (checkOption(OptStartMB, mb->mode))
        OptStartMB_Click(mb->mode - 1);
    choose(CmbNosim, mb->topic);
    choose(CmbSiman, mb->siman);
    choose(CmbNosim, mb->topic);
    // The seif comes after the siman because choosing a siman refills the seif list; likewise the
    // volume comes before its page.
    choose(CmbSeif, mb->seif);
    choose(CmbMBSefer, mb->volume);
    choose(CmbMBAmud, mb->page);
    ChkNosim->setChecked(mb->topicNames);
    ChkHalakim->setChecked(mb->partNames);
    TxtSeifim->setText(QString::number(mb->seifimPerDay));
    TxtMBAmudim->setText(QString::number(mb->pagesPerDay));
}

void MishnaBeruraPanel::CmbSiman_Click() {
    // Siman s gets MishnaBeruraSeifim(s) entries numbered from 1; a siman with zero seifim leaves
    // the list empty.
    const int siman = position(CmbSiman);
    QStringList seifim;
    for (int s = 1; s <= MishnaBeruraSeifim(siman); ++s)
        seifim << numeral(s, true);
    refill(CmbSeif, seifim);
    // Only by simanim does the siman move the topic; since CmbNosim_Click moves the siman only by
    // topic, the two handlers never drive each other in a loop.
    if (OptStartMB[kBySimanim]->isChecked())
        choose(CmbNosim, TopicOfSiman(siman));
}

void MishnaBeruraPanel::CmbNosim_Click() {
    // By topic, the topic jumps the siman to its first one, which through CmbSiman's signal also
    // refills the seifim.
    if (OptStartMB[kByTopic]->isChecked())
        choose(CmbSiman, TopicFirstSiman(position(CmbNosim)));
}

void MishnaBeruraPanel::CmbMBSefer_Click() {
    const int volume = position(CmbMBSefer);
    const PageRange pages = VolumePages(volume);
    QStringList items;
    // One label per page of the volume, counted within it: a range from 1 to 200 gives 200 items,
    // for k from 1 to 200.
    for (int k = 1; k <= pages.last - pages.first + 1; ++k)
        items << fromUtf8(MishnaBeruraPageLabel(volume, k));
    refill(CmbMBAmud, items);
}

void MishnaBeruraPanel::OptStartMB_Click(int Index) {
    // Topic, siman and seif each belong to one mode; the naming and seifim controls serve both
    // modes other than by pages.
    CmbNosim->setEnabled(Index == kByTopic);
    CmbSiman->setEnabled(Index == kBySimanim);
    CmbSeif->setEnabled(Index == kBySimanim);
    for (QWidget* control :
         std::initializer_list<QWidget*>{ChkNosim, ChkHalakim, LblMBSeifim, TxtSeifim})
        control->setEnabled(Index != kByPages);
    for (QWidget* control : std::initializer_list<QWidget*>{CmbMBSefer, CmbMBAmud, TxtMBAmudim})
        control->setEnabled(Index == kByPages);
    tellAddAllowed();
}

} // namespace darvona
