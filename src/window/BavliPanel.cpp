#include "window/MainWindow.h"

#include "calendar/GregorianCalendar.h"
#include "plan/PositionLabels.h"
#include "tables/BavliTables.h"
#include "window/ControlHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace darvona {

namespace {

// The tractate's folios or page sides, labelled as schedule lines name them.
QStringList positionItems(int tractate, bool folios) {
    QStringList items;
    const int count = folios ? BavliFolioCount(tractate) : BavliPageSideCount(tractate);
    for (int k = 1; k <= count; ++k)
        items << fromUtf8(BavliPositionLabel(k, folios));
    return items;
}

} // namespace

QGroupBox* MainWindow::createBavliPanel() {
    auto* frame = makeControl<QGroupBox>(arrayName("Fram", 0));
    auto* grid = new QGridLayout(frame);
    makeOptionGroup(OptBavli, "OptBavli", this, [this](int i) { OptBavli_Click(i); });
    OptBavli[0]->setChecked(true);
    auto* options = new QHBoxLayout;
    for (QRadioButton* option : OptBavli)
        options->addWidget(option);
    options->addStretch();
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
    TxtBavliDapim->setText(QStringLiteral("1"));
    connectAmountBox(TxtBavliDapim, 0);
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

    connect(CmbBavliMas, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbBavliMas_Click();
    });
    return frame;
}

void MainWindow::CmbBavliMas_Click() {
    const int tractate = position(CmbBavliMas);
    refill(CmbBavliDaf, positionItems(tractate, OptBavliDaf[0]->isChecked()));
}

void MainWindow::OptBavliDaf_Click(int) {
    if (CmbBavliMas->currentIndex() >= 0)
        CmbBavliMas_Click();
}

void MainWindow::OptBavli_Click(int) {
    const bool dafYomi = OptBavli[2]->isChecked();
    setEndDateGroupEnabled(!dafYomi);
    for (QCheckBox* day : ChkDays)
        day->setEnabled(!dafYomi);
    LblDays->setEnabled(!dafYomi);
    for (QWidget* control : std::initializer_list<QWidget*>{
             CmbBavliMas, CmbBavliDaf, OptBavliDaf[0], OptBavliDaf[1], TxtBavliDapim})
        control->setEnabled(!dafYomi);
    if (dafYomi)
        positionDafYomi();
    applyAddRule(0);
}

void MainWindow::positionDafYomi() {
    OptBavliDaf[0]->setChecked(true);
    OptBavliDaf_Click(0);
    TxtBavliDapim->setText(QStringLiteral("1"));
    for (QCheckBox* day : ChkDays)
        day->setChecked(true);
    // A start date that is not a date leaves the tractate, folio and end date as they were;
    // the add command refuses the date later.
    const auto date = ParseDateText(TxtDate->text().toStdString());
    if (!date)
        return;
    const std::int32_t N = DateToDayNumber(*date);
    if (N < 1)
        return;
    const CyclePosition cycle = DafYomiPosition(DafYomiCycleDay(N));
    choose(CmbBavliMas, cycle.tractate);
    choose(CmbBavliDaf, cycle.folioPosition);
    TxtEndDate->setText(fromUtf8(FormatDateText(DayNumberToDate(DafYomiCycleEnd(N)))));
}

} // namespace darvona
