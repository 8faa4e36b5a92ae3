#include "window/MainWindow.h"

#include "tables/MishnaTables.h"
#include "window/ControlHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvona {

QGroupBox* MainWindow::createMishnaPanel() {
    auto* frame = makeControl<QGroupBox>(arrayName("Fram", 1));
    auto* grid = new QGridLayout(frame);
    makeOptionGroup(OptMishna, "OptMishna", this, [this](int i) { OptMishna_Click(i); });
    OptMishna[1]->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(OptMishna[1]);
    options->addWidget(OptMishna[0]);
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
    connectAmountBox(TxtMishnayot, 1);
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

    connect(CmbMasechet, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbMasechet_Click();
    });
    connect(CmbPerek, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbPerek_Click();
    });
    return frame;
}

void MainWindow::CmbMasechet_Click() {
    QStringList chapters;
    for (int c = 1; c <= MishnaChapterCount(position(CmbMasechet)); ++c)
        chapters << numeral(c, false);
    refill(CmbPerek, chapters);
}

void MainWindow::CmbPerek_Click() {
    QStringList mishnayot;
    const int count = MishnayotInChapter(position(CmbMasechet), position(CmbPerek));
    for (int m = 1; m <= count; ++m)
        mishnayot << numeral(m, false);
    refill(CmbMishna, mishnayot);
}

void MainWindow::OptMishna_Click(int Index) {
    if (Index == 0) {
        choose(CmbPerek, 1);
        choose(CmbMishna, 1);
    }
    CmbPerek->setEnabled(Index == 1);
    LblCptMishnaPerek->setEnabled(Index == 1);
    const bool byMishna = OptMishna[1]->isChecked() && OptMishPerek[0]->isChecked();
    CmbMishna->setEnabled(byMishna);
    LblCptMishnaMishna->setEnabled(byMishna);
}

void MainWindow::OptMishPerek_Click(int) {
    const bool byMishna = OptMishna[1]->isChecked() && OptMishPerek[0]->isChecked();
    CmbMishna->setEnabled(byMishna);
    LblCptMishnaMishna->setEnabled(byMishna);
    choose(CmbMishna, 1);
}

} // namespace darvona
