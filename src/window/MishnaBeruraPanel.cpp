#include "window/MainWindow.h"

#include "plan/PositionLabels.h"
#include "tables/HalachaTables.h"
#include "window/ControlHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

QGroupBox* MainWindow::createMishnaBeruraPanel() {
    auto* frame = makeControl<QGroupBox>(arrayName("Fram", 2));
    auto* grid = new QGridLayout(frame);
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
    TxtSeifim->setText(QStringLiteral("5"));
    connectAmountBox(TxtSeifim, 2);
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
    connectAmountBox(TxtMBAmudim, 2);
    LblCptMBAmudimPDay = makeControl<QLabel>("LblCptMBAmudimPDay");
    auto* pages = new QHBoxLayout;
    pages->addWidget(TxtMBAmudim);
    pages->addWidget(LblCptMBAmudimPDay);
    pages->addStretch();
    grid->addLayout(pages, 8, 0, 1, 4);
    for (QWidget* control : std::initializer_list<QWidget*>{CmbMBSefer, CmbMBAmud, TxtMBAmudim})
        control->setEnabled(false);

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
    return frame;
}

void MainWindow::CmbSiman_Click() {
    const int siman = position(CmbSiman);
    QStringList seifim;
    for (int s = 1; s <= MishnaBeruraSeifim(siman); ++s)
        seifim << numeral(s, true);
    refill(CmbSeif, seifim);
    if (OptStartMB[1]->isChecked())
        choose(CmbNosim, TopicOfSiman(siman));
}

void MainWindow::CmbNosim_Click() {
    if (OptStartMB[0]->isChecked())
        choose(CmbSiman, TopicFirstSiman(position(CmbNosim)));
}

void MainWindow::CmbMBSefer_Click() {
    const int volume = position(CmbMBSefer);
    const PageRange pages = VolumePages(volume);
    QStringList items;
    for (int k = 1; k <= pages.last - pages.first + 1; ++k)
        items << fromUtf8(MishnaBeruraPageLabel(volume, k));
    refill(CmbMBAmud, items);
}

void MainWindow::OptStartMB_Click(int Index) {
    CmbNosim->setEnabled(Index == 0);
    CmbSiman->setEnabled(Index == 1);
    CmbSeif->setEnabled(Index == 1);
    for (QWidget* control :
         std::initializer_list<QWidget*>{ChkNosim, ChkHalakim, LblMBSeifim, TxtSeifim})
        control->setEnabled(Index != 2);
    for (QWidget* control : std::initializer_list<QWidget*>{CmbMBSefer, CmbMBAmud, TxtMBAmudim})
        control->setEnabled(Index == 2);
    applyAddRule(2);
}

} // namespace darvona
