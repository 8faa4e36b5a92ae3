/*
 * Builds the main window's Kitzur and Chinuch panels and keeps their dependent lists in step.
 * Choosing a siman refills the seif list with one numeral per seif of that siman. Choosing a
 * parasha refills the mitzva list with the numbers of its mitzvot. The Chinuch option buttons
 * decide whether a starting mitzva can be picked.
 */
#include "window/MainWindow.h"

#include "tables/HalachaTables.h"
#include "window/ControlHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

QGroupBox* MainWindow::createKitzurPanel() {
    auto* frame = makeControl<QGroupBox>(arrayName("Fram", 6));
    auto* grid = new QGridLayout(frame);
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
    // The Kitzur amount starts at five seifim a day; the Chinuch amount box is left empty.
    TxtKSHASeifimPDay->setText(QStringLiteral("5"));
    connectAmountBox(TxtKSHASeifimPDay, 6);
    auto* amount = new QHBoxLayout;
    amount->addWidget(LblCptKSHPDay);
    amount->addWidget(TxtKSHASeifimPDay);
    amount->addStretch();
    grid->addLayout(amount, 3, 0, 1, 2);
    // The extra row takes the spare height, keeping the controls at the top of the frame.
    grid->setRowStretch(4, 1);
    // A combo box reports index -1 when it is cleared or emptied, so the seif list is refilled
    // only for a real siman.
    connect(CmbKSHASiman, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbKSHASiman_Click();
    });
    return frame;
}

QGroupBox* MainWindow::createChinuchPanel() {
    auto* frame = makeControl<QGroupBox>(arrayName("Fram", 7));
    auto* grid = new QGridLayout(frame);
    // Index 0 starts at a chosen mitzva and index 1 limits the entry to one parasha, as
    // OptChinuch_Click reads them.
    makeOptionGroup(OptChinuch, "OptChinuch", this, [this](int i) { OptChinuch_Click(i); });
    OptChinuch[0]->setChecked(true);
    OptChinuch[0]->setText(QStringLiteral("התחל ב:"));
    OptChinuch[1]->setText(QStringLiteral("הגבל לפרשה:"));
    auto* options = new QHBoxLayout;
    options->addWidget(OptChinuch[0]);
    options->addWidget(OptChinuch[1]);
    options->addStretch();
    grid->addLayout(options, 0, 0, 1, 2);
    LblCptChinuchParasha = makeControl<QLabel>("LblCptChinuchParasha");
    LblCptChinuchParasha->setText(QStringLiteral("פרשה:"));
    CmbChinuchParasha = makeControl<QComboBox>("CmbChinuchParasha");
    LblCptChinuchMitsva = makeControl<QLabel>("LblCptChinuchMitsva");
    LblCptChinuchMitsva->setText(QStringLiteral("מצוה:"));
    CmbChinuchMitsva = makeControl<QComboBox>("CmbChinuchMitsva");
    grid->addWidget(LblCptChinuchParasha, 1, 0);
    grid->addWidget(CmbChinuchParasha, 1, 1);
    grid->addWidget(LblCptChinuchMitsva, 2, 0);
    grid->addWidget(CmbChinuchMitsva, 2, 1);
    ChkChinuchParashot = makeControl<QCheckBox>("ChkChinuchParashot");
    ChkChinuchParashot->setText(QStringLiteral("כלול שמות פרשות"));
    grid->addWidget(ChkChinuchParashot, 3, 0, 1, 2);
    LblCptChinuchPDay = makeControl<QLabel>("LblCptChinuchPDay");
    LblCptChinuchPDay->setText(QStringLiteral("מס' מצוות ליום:"));
    TxtChinuchMitsvotPDay = makeControl<QLineEdit>("TxtChinuchMitsvotPDay");
    connectAmountBox(TxtChinuchMitsvotPDay, 7);
    auto* amount = new QHBoxLayout;
    amount->addWidget(LblCptChinuchPDay);
    amount->addWidget(TxtChinuchMitsvotPDay);
    amount->addStretch();
    grid->addLayout(amount, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    connect(CmbChinuchParasha, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbChinuchParasha_Click();
    });
    return frame;
}

void MainWindow::CmbKSHASiman_Click() {
    QStringList seifim;
    // Counts from 1, so a siman with 0 seifim leaves the seif list empty.
    for (int s = 1; s <= KitzurSeifim(position(CmbKSHASiman)); ++s)
        seifim << numeral(s, true);
    refill(CmbKSHASeif, seifim);
}

void MainWindow::CmbChinuchParasha_Click() {
    const MitzvaRange range = ChinuchMitzvot(position(CmbChinuchParasha));
    QStringList mitzvot;
    // Both ends are included: a parasha whose range is 5 to 7 lists three mitzvot, 5, 6 and 7.
    for (int m = range.first; m <= range.last; ++m)
        mitzvot << numeral(m, true);
    refill(CmbChinuchMitsva, mitzvot);
}

// Limited to its portion, the entry studies the whole portion, so the mitzva is the first one
// and cannot be chosen (as the Mishnayot panel's limit to a tractate starts at its beginning).
void MainWindow::OptChinuch_Click(int Index) {
    const bool startAt = Index == 0;
    if (!startAt)
        CmbChinuchMitsva->setCurrentIndex(0);
    CmbChinuchMitsva->setEnabled(startAt);
    LblCptChinuchMitsva->setEnabled(startAt);
}

} // namespace darvona
