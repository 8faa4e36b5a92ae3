/*
 * Builds the help and About commands, passes their triggers on as helpChosen and aboutChosen, and
 * sets each caption in Hebrew or English; a run disables only About.
 */
#include "window/HelpMenu.h"

#include "window/Captions.h"
#include "window/MenuCommand.h"

namespace darvona {

HelpMenu::HelpMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("MnuHelp"));
    m_help = addMenuCommand(this, "MnuOpenHelp");
    m_about = addMenuCommand(this, "MnuAbout");
    connect(m_help, &QAction::triggered, this, &HelpMenu::helpChosen);
    connect(m_about, &QAction::triggered, this, &HelpMenu::aboutChosen);
}

void HelpMenu::applyLanguage(bool english) {
    applyCaptions(
        {
            {this, "&עזרה", "&Help"},
            {m_help, "&הצג עזרה", "&Show help"},
            {m_about, "&אודות", "&About"},
        },
        english);
}

void HelpMenu::setRunning(bool running) {
    m_about->setEnabled(!running);
}

} // namespace darvona
