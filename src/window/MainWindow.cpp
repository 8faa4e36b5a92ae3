#include "window/MainWindow.h"

#include "calendar/Clock.h"
#include "print/PrintedFormat.h"
#include "tables/BavliTables.h"
#include "window/BavliPanel.h"
#include "window/BookChooser.h"
#include "window/BookPanel.h"
#include "window/ChinuchPanel.h"
#include "window/CommandBar.h"
#include "window/ControlHelpers.h"
#include "window/DateTimeFrame.h"
#include "window/EndDateFrame.h"
#include "window/FileLocations.h"
#include "window/KitzurPanel.h"
#include "window/LoadSequence.h"
#include "window/MainWindowCommands.h"
#include "window/Messages.h"
#include "window/MinuteScrollBar.h"
#include "window/MishnaBeruraPanel.h"
#include "window/MishnaPanel.h"
#include "window/OutputOptionsFrame.h"
#include "window/PlanHistory.h"
#include "window/ProphetsPanel.h"
#include "window/SavedFieldsList.h"
#include "window/SelectAllOnFocus.h"
#include "window/StudyListFrame.h"
#include "window/TorahPanel.h"
#include "window/UserDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace darvona {

namespace {

const QString kProgramName = QStringLiteral("Darvona");
// Room for a title bar and borders, which the window manager adds around the window.
const QSize kWindowDecoration(16, 48);

} // namespace

MainWindow::MainWindow(bool MeUse, QWidget* parent)
    : QMainWindow(parent), m_meUse(MeUse), m_ownDialogs(std::make_unique<QtUserDialogs>(this)),
      m_dialogs(m_ownDialogs.get()) {
    // The window offers every format of the table, the PDF among them, whose pages the print
    // renderer draws; the table must hold it before any format is read.
    print::RegisterPrintedFormat();
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(kProgramName);
    setLayoutDirection(Qt::RightToLeft);
    m_history = new PlanHistory(
        [this] {
            return PlanState{m_studyList, outputOptions()};
        },
        [this](const PlanState& state) { showPlan(state); }, this);
    createMenus();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    // A larger window gives its room to the study list.
    layout->addWidget(createUpperArea(), 1);
    layout->addWidget(createLowerArea());
    // On a screen smaller than the whole window the window fits the screen and its content
    // scrolls, so every command stays within reach.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the controls in it take the focus, not the area
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    setCentralWidget(scroll);
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);

    ChangeLanguage(QStringLiteral("HEB"));
    m_commands = std::make_unique<MainWindowCommands>(
        *this, MainWindowCommands::Frames{.window = *this,
                                          .fileMenu = *m_fileMenu,
                                          .editMenu = *m_editMenu,
                                          .helpMenu = *m_helpMenu,
                                          .recentPlans = recentPlans(),
                                          .commandBar = *m_commandBar,
                                          .entryForm = *m_entryForm,
                                          .dateTime = *m_dateTimeFrame,
                                          .endDate = *m_endDateFrame,
                                          .output = *m_outputFrame,
                                          .studyList = *m_listFrame,
                                          .history = *m_history});
    // A failed step is logged by its name and ends the loading; the window stays as it got.
    LoadSequence(m_meUse, objectName(), ErrorLogFile()).run([this](LoadSequence& load) {
        m_commands->LoadSetting();
        load.step(QStringLiteral("If MeUse"));
        applyDeveloperSwitch();
        load.step(QStringLiteral("TxtDate="));
        const QString todayText = dayText(Clock::current().today());
        m_dateTimeFrame->setStartDateText(todayText);
        m_endDateFrame->setEndDate(todayText);
        fillPanels(load);
        fitPanelArea(); // the filled lists are as wide as their items
        load.step(QStringLiteral("Set Lst"));
        m_bookChooser->chooseBook(0);
        LstSfarim_Click();
        load.step(QStringLiteral("Focus"));
        m_dateTimeFrame->checkTimes();
        applyListEnabling();
        m_listFrame->selectRow(-1);
    });
    m_history->restart();
    m_commands->planSaved();

    m_bookChooser->setFocus();
}

MainWindow::~MainWindow() = default;

// The controls know their true sizes only once the window appears, with its style and fonts in
// place and the events its showing posts handled: the window is fitted to them then, once as it
// is shown and again when those events are through.
void MainWindow::showEvent(QShowEvent* event) {
    if (!m_fitted) {
        m_fitted = true;
        fitToContent(QSize());
        QTimer::singleShot(0, this, [this] { fitToContent(QSize()); });
    }
    QMainWindow::showEvent(event);
}

// Texts of the other language may need more room: the window grows to them once they show, and
// keeps any room the user gave it.
void MainWindow::refitAfterTextChange() {
    if (m_fitted)
        QTimer::singleShot(0, this, [this] { fitToContent(size()); });
}

// The smallest window shows all of its content; a screen that cannot hold it gets a window as
// large as the screen allows, its title bar and borders included, and the content scrolls.
void MainWindow::fitToContent(const QSize& keep) {
    const QWidget* content = static_cast<QScrollArea*>(centralWidget())->widget();
    const QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint()) +
                         QSize(0, menuBar()->sizeHint().height());
    QSize size = wanted;
    const QScreen* screen = this->screen();
    if (screen) {
        // A scroll bar in one direction takes room from the other.
        const QSize room = screen->availableGeometry().size() - kWindowDecoration;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (wanted.height() > room.height())
            size.rwidth() += bar;
        if (wanted.width() > room.width())
            size.rheight() += bar;
        size = size.boundedTo(room);
    }
    setMinimumSize(size);
    resize(size.expandedTo(keep));
    if (screen && keep.isEmpty())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::normaliseDates() {
    m_dateTimeFrame->normaliseDate();
    m_endDateFrame->normaliseDate();
}

OutputOptions MainWindow::outputOptions() const {
    return m_outputFrame->options();
}

void MainWindow::setOutputOptions(const OutputOptions& options) {
    m_outputFrame->setOptions(options);
}

void MainWindow::setDialogs(UserDialogs* dialogs) {
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
}

int MainWindow::Messages(std::string_view SubName, int NumT, int MessageType, const QString& TitleT,
                         std::string_view Str1, std::string_view Str2) {
    return darvona::Messages(*m_dialogs, m_english, SubName, NumT, MessageType, TitleT, Str1, Str2);
}

int MainWindow::chosenBook() const {
    return m_bookChooser->chosenBook();
}

// The panels are filled in the order the tables were always loaded in; a failed step is logged
// by its name.
void MainWindow::fillPanels(LoadSequence& load) {
    const std::pair<const char*, Book> steps[] = {
        {"Cal Mishnayot", Book::Mishnayot}, {"Cal MB", Book::MishnaBerura},
        {"Cal Bavli", Book::Bavli},         {"Cal Neviim", Book::Neviim},
        {"Cal Ktuvim", Book::Ketuvim},      {"Cal Tora", Book::Torah},
        {"Cal KSHA", Book::Kitzur},         {"Cal Chinuch", Book::Chinuch},
    };
    for (const auto& [step, book] : steps) {
        load.step(QString::fromLatin1(step));
        QApplication::processEvents();
        bookPanel(book).fill();
    }
}

// The language is in the menu for everyone; developers also get it as buttons, beside the list
// of the entries' raw fields.
void MainWindow::applyDeveloperSwitch() {
    m_commandBar->setDeveloperMode(m_meUse);
    m_savedFields->setVisible(m_meUse);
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
                m_listFrame->setAddAllowed(allowed);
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
    m_listFrame->setAddAllowed(chosen && chosen->addAllowed());
}

void MainWindow::showPlannerAvailability() {
    const BookPanel* shown = chosenPanel();
    const bool available = !shown || shown->plannerAvailable();
    const BookPanel::Refusal why = available ? BookPanel::Refusal{} : shown->plannerRefusal();
    m_endDateFrame->setPlannerAvailable(available, why.hebrew, why.english);
}

// The daily folio is studied every day, so the weekdays are ticked and locked; its tractate and
// folio follow from the start date, and the end date is the cycle's last day.
void MainWindow::dailyCycleChosen(bool chosen) {
    showPlannerAvailability();
    m_dateTimeFrame->setDailyCycle(chosen);
    if (!chosen)
        return;
    // A start date that is not a date leaves the tractate, folio and end date as they were;
    // the add command refuses the date later.
    const std::int32_t N = m_dateTimeFrame->startDay().value_or(0);
    if (N < 1)
        return;
    m_bavli->showDailyCycleDay(N);
    m_endDateFrame->setEndDate(dayText(DafYomiCycleEnd(N)));
}

} // namespace darvona
