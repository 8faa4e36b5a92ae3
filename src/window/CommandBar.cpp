/*
 * Builds the window's bottom row and turns clicks on its buttons and help label into signals for
 * the window to act on. Two flags, whether a plan exists and whether a run is going, decide
 * through showEnabling which commands are enabled. setPlanCommandsEnabled and setRunning each set
 * one flag and then apply both again. An event filter on the help label, and on any background
 * passed to watchBackground, makes the label behave as a link: it is underlined while the pointer
 * is over it, and a click on it emits helpClicked.
 */
#include "window/CommandBar.h"

#include "schedule/RunContext.h"
#include "window/Captions.h"
#include "window/ControlHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace darvona {

CommandBar::CommandBar(QWidget* parent)
    : QWidget(parent), m_help(makeControl<QLabel>("LblHelp")),
      m_progressText(makeControl<QLabel>("LblProg")),
      m_progress(makeControl<QProgressBar>("PrgRun")), m_stop(makeControl<QPushButton>("CmdStop")),
      m_run(makeControl<QPushButton>("CmdDo")), m_open(makeControl<QPushButton>("CmdOpen")),
      m_save(makeControl<QPushButton>("CmdSave")), m_exit(makeControl<QPushButton>("CmdExit")) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stop button, the progress text and the bar start hidden. setRunning and showProgress
    // show them during a run.
    m_stop->hide();
    m_progressText->hide();
    // The bar's range is the run context's full progress, so the values given to showProgress map
    // straight onto it.
    m_progress->setRange(0, RunContext::kFullProgress);
    m_progress->setTextVisible(false);
    m_progress->hide();
    // Index 0 is Hebrew and index 1 is English, which matches OptLanguage_Click and applyLanguage.
    // Hebrew starts checked.
    makeOptionGroup(m_language, "OptLanguage", this, [this](int i) { OptLanguage_Click(i); });
    m_language[0]->setText(QStringLiteral("עברית"));
    m_language[1]->setText(QStringLiteral("English"));
    m_language[0]->setChecked(true);
    layout->addWidget(m_help);
    layout->addWidget(m_language[0]);
    layout->addWidget(m_language[1]);
    // The stretch pushes the progress widgets, the stop button and the commands to the far end of
    // the row, away from the help and language controls.
    layout->addStretch(1);
    layout->addWidget(m_progressText);
    layout->addWidget(m_progress);
    layout->addWidget(m_stop);
    // The commands are added last, so they come after the stop button at the row's end.
    addCommandButtons();
    connect(m_stop, &QPushButton::clicked, this, &CommandBar::stopClicked);
    connect(m_run, &QPushButton::clicked, this, &CommandBar::runClicked);
    connect(m_open, &QPushButton::clicked, this, &CommandBar::openClicked);
    connect(m_save, &QPushButton::clicked, this, &CommandBar::saveClicked);
    connect(m_exit, &QPushButton::clicked, this, &CommandBar::exitClicked);
    // Mouse tracking makes the label receive MouseMove without a button held, and that event is
    // what turns the underline on.
    m_help->setCursor(Qt::PointingHandCursor);
    m_help->setMouseTracking(true);
    m_help->installEventFilter(this);
    watchBackground(this);
    // Applies the starting state: with no plan, create and save are disabled, while open and exit
    // are enabled.
    showEnabling();
}

// Ordinary buttons with their icons.
void CommandBar::addCommandButtons() {
    const std::array<std::pair<QPushButton*, QStyle::StandardPixmap>, 4> buttons = {{
        {m_run, QStyle::SP_FileDialogDetailedView},
        {m_open, QStyle::SP_DialogOpenButton},
        {m_save, QStyle::SP_DialogSaveButton},
        {m_exit, QStyle::SP_DialogCloseButton},
    }};
    for (const auto& [button, pixmap] : buttons) {
        button->setIcon(style()->standardIcon(pixmap));
        layout()->addWidget(button);
    }
}

void CommandBar::applyLanguage(bool english) {
    // Checking the button from code does not emit idClicked, so this does not send languageChosen
    // back out.
    m_language[english ? 1 : 0]->setChecked(true);
    applyCaptions(
        {
            {m_run, "&יצירת לוח", "Create &schedule"},
            {m_exit, "י&ציאה", "E&xit"},
            {m_stop, "עצ&ור!", "S&top!"},
            {m_help, "לעזרה, הקש \u2068F1\u2069 או הקלק כאן", "For help, press F1 or click here."},
            {m_open, "&טעינת הגדרות", "L&oad definitions"},
            {m_save, "&שמירת הגדרות", "Sa&ve definitions"},
        },
        english);
}

void CommandBar::OptLanguage_Click(int Index) {
    emit languageChosen(Index == 1);
}

void CommandBar::setDeveloperMode(bool on) {
    for (QRadioButton* language : m_language)
        language->setVisible(on);
}

void CommandBar::setPlanCommandsEnabled(bool enabled) {
    m_hasPlan = enabled;
    showEnabling();
}

void CommandBar::setRunning(bool running) {
    m_running = running;
    m_stop->setVisible(running);
    showEnabling();
    if (running)
        m_stop->setFocus();
}

void CommandBar::showEnabling() {
    // Create and save need a plan and no run, while open and exit only need no run. For example,
    // with a plan loaded and a run going, all four are disabled.
    for (QPushButton* command : {m_run, m_save})
        command->setEnabled(m_hasPlan && !m_running);
    for (QPushButton* command : {m_open, m_exit})
        command->setEnabled(!m_running);
}

void CommandBar::showProgress(int n) {
    m_progressText->setVisible(n >= 0);
    // For n = 3 the label reads "III". For n = -1 the label is emptied and hidden, and so is the
    // bar.
    m_progressText->setText(n >= 0 ? QString(n, QLatin1Char('I')) : QString());
    m_progress->setVisible(n >= 0);
    // A negative n is clamped to 0, so the hidden bar never holds a value below its range.
    m_progress->setValue(std::max(n, 0));
}

void CommandBar::watchBackground(QWidget* background) {
    background->setMouseTracking(true);
    // The background's events pass through eventFilter, where a MouseMove over it takes the help
    // label's underline away.
    background->installEventFilter(this);
}

// The label reads as a link: underlined under the pointer, opening the help when clicked.
bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    // Enter or MouseMove on the label underlines it, and a button release on it emits helpClicked.
    // A MouseMove on any other watched widget removes the underline.
    if (watched == m_help) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            setHelpUnderline(true);
        else if (event->type() == QEvent::MouseButtonRelease)
            emit helpClicked();
    } else if (event->type() == QEvent::MouseMove) {
        setHelpUnderline(false);
    }
    // The event is passed on to the base filter, so the label and the backgrounds still receive
    // their events.
    return QWidget::eventFilter(watched, event);
}

void CommandBar::setHelpUnderline(bool underline) {
    QFont font = m_help->font();
    // Returns early when the underline is already as asked, since every MouseMove calls this.
    if (font.underline() == underline)
        return;
    font.setUnderline(underline);
    m_help->setFont(font);
}

} // namespace darvona
