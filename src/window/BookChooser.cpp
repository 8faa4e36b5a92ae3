#include "window/MainWindow.h"

#include "calendar/GregorianCalendar.h"
#include "tables/BavliTables.h"
#include "window/BavliPanel.h"
#include "window/Captions.h"
#include "window/ChinuchPanel.h"
#include "window/ControlHelpers.h"
#include "window/KitzurPanel.h"
#include "window/MishnaBeruraPanel.h"
#include "window/MishnaPanel.h"
#include "window/ProphetsPanel.h"
#include "window/TorahPanel.h"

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
    m_panelArea = area;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    m_bavli = new BavliPanel;
    m_panels = {m_bavli,
                new MishnaPanel,
                new MishnaBeruraPanel,
                new TorahPanel,
                new ProphetsPanel(Book::Neviim),
                new ProphetsPanel(Book::Ketuvim),
                new KitzurPanel,
                new ChinuchPanel};
    for (BookPanel* panel : m_panels) {
        grid->addWidget(panel, 0, 0);
        panel->hide();
        connect(panel, &BookPanel::addAllowedChanged, this, [this, panel](bool allowed) {
            if (panel == chosenPanel())
                CmdAdd->setEnabled(allowed);
        });
        connect(panel, &BookPanel::plannerAvailabilityChanged, this, [this, panel] {
            if (panel == chosenPanel())
                showPlannerAvailability();
        });
    }
    connect(m_bavli, &BavliPanel::dailyCycleChosen, this, &MainWindow::dailyCycleChosen);
    return area;
}

// The area is as large as the largest panel, so choosing another book never changes the window's
// size or lets a scroll bar appear.
void MainWindow::fitPanelArea() {
    QSize largest;
    for (const BookPanel* panel : m_panels)
        largest = largest.expandedTo(panel->sizeHint());
    m_panelArea->setMinimumSize(largest);
}

BookPanel& MainWindow::bookPanel(Book book) {
    return *m_panels[static_cast<std::size_t>(book)];
}

const BookPanel& MainWindow::bookPanel(Book book) const {
    return *m_panels[static_cast<std::size_t>(book)];
}

BookPanel* MainWindow::chosenPanel() const {
    const int book = chosenBook();
    if (book < 0 || book >= static_cast<int>(m_panels.size()))
        return nullptr;
    return m_panels[static_cast<std::size_t>(book)];
}

// Books are told apart by their position in the chooser, never by its texts, which change with
// the interface language.
void MainWindow::LstSfarim_Click() {
    BookPanel* chosen = chosenPanel();
    for (BookPanel* panel : m_panels)
        panel->setVisible(panel == chosen);
    // The weekdays are locked only while the daily folio is on screen; another book keeps the
    // days the user chooses for it.
    dailyCycleChosen(chosen == m_bavli && m_bavli->dailyCycle());
    CmdAdd->setEnabled(chosen && chosen->addAllowed());
}

void MainWindow::showPlannerAvailability() {
    const BookPanel* shown = chosenPanel();
    const bool enabled = !shown || shown->plannerAvailable();
    for (QWidget* control :
         std::initializer_list<QWidget*>{TxtEndDate, CmdEndDate, OptEndDate[0], OptEndDate[1],
                                         TxtEndDatePercent, TxtEndDateDays, LblEndDate})
        control->setEnabled(enabled);
    const BookPanel::Refusal refusal = shown ? shown->plannerRefusal() : BookPanel::Refusal{};
    applyToolTips({enabled ? Caption{FramEndDate, "חישוב כמות הלימוד לפי תאריך הסיום",
                                     "The amount per day that finishes by the end date"}
                           : Caption{FramEndDate, refusal.hebrew, refusal.english}},
                  m_english);
}

// The daily folio is studied every day, so the weekdays are ticked and locked; its tractate and
// folio follow from the start date, and the end date is the cycle's last day.
void MainWindow::dailyCycleChosen(bool chosen) {
    showPlannerAvailability();
    for (QCheckBox* day : ChkDays)
        day->setEnabled(!chosen);
    LblDays->setEnabled(!chosen);
    if (!chosen)
        return;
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
    m_bavli->showDailyCycleDay(N);
    TxtEndDate->setText(fromUtf8(FormatDateText(DayNumberToDate(DafYomiCycleEnd(N)))));
}

} // namespace darvona
