#include "window/MainWindow.h"

#include "window/ControlHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace darvona {

QWidget* MainWindow::createBookChooser() {
    FramBooks = makeControl<QGroupBox>("FramBooks");
    auto* layout = new QVBoxLayout(FramBooks);
    LstSfarim = makeControl<QListWidget>("LstSfarim");
    for (int i = 0; i < 8; ++i)
        LstSfarim->addItem(QString());
    layout->addWidget(LstSfarim);
    connect(LstSfarim, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            LstSfarim_Click();
    });
    return FramBooks;
}

// The eight panels share one place; only the chosen book's panel is shown.
QWidget* MainWindow::createPanelArea() {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    Fram = {createBavliPanel(),  createMishnaPanel(),    createMishnaBeruraPanel(),
            createTorahPanel(),  createNaviPanel(false), createNaviPanel(true),
            createKitzurPanel(), createChinuchPanel()};
    for (QGroupBox* frame : Fram) {
        grid->addWidget(frame, 0, 0);
        frame->hide();
    }
    return area;
}

void MainWindow::LstSfarim_Click() {
    const int book = chosenBook();
    for (int i = 0; i < static_cast<int>(Fram.size()); ++i)
        Fram[i]->setVisible(i == book);
    setEndDateGroupEnabled(!(book == 0 && OptBavli[2]->isChecked()));
    applyAddRule(book);
}

void MainWindow::setEndDateGroupEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{TxtEndDate, CmdEndDate, OptEndDate[0], OptEndDate[1],
                                         TxtEndDatePercent, TxtEndDateDays, LblEndDate})
        control->setEnabled(enabled);
    FramEndDate->setToolTip(enabled ? QStringLiteral("חישוב כמות הלימוד לפי תאריך הסיום")
                                    : QStringLiteral("בבחירת דף היומי - החישוב לא זמין"));
}

// Books are told apart by their position in the chooser, never by its texts, which change with
// the interface language.
void MainWindow::applyAddRule(int book) {
    int value = 0;
    switch (book) {
    case 0:
        value = OptBavli[2]->isChecked() ? 1 : amountValue(TxtBavliDapim);
        break;
    case 1:
        value = amountValue(TxtMishnayot);
        break;
    case 2:
        value = amountValue(OptStartMB[2]->isChecked() ? TxtMBAmudim : TxtSeifim);
        break;
    case 3:
        value = amountValue(TxtTora);
        break;
    case 4:
        value = amountValue(TxtNavi);
        break;
    case 5:
        value = amountValue(TxtKtuvim);
        break;
    case 6:
        value = amountValue(TxtKSHASeifimPDay);
        break;
    case 7:
        value = amountValue(TxtChinuchMitsvotPDay);
        break;
    default:
        break;
    }
    CmdAdd->setEnabled(value > 0);
}

void MainWindow::amountChanged(int book, const QLineEdit* box) {
    if (chosenBook() == book)
        CmdAdd->setEnabled(amountValue(box) > 0);
}

void MainWindow::connectAmountBox(QLineEdit* box, int book) {
    makeAmountBox(box);
    connect(box, &QLineEdit::textChanged, this, [this, book, box] { amountChanged(book, box); });
}

} // namespace darvona
