#include "window/StartArguments.h"

#include <QCommandLineParser>

namespace darvona {

StartArguments ParseStartArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own single-dash options (-platform, -style) are taken out before this runs; a
    // single-dash word left over is one unknown option, not a cluster of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // The parser expects the program's name first.
    const bool parsed = parser.parse(QStringList{QStringLiteral("darvona")} + arguments);

    const QStringList plans = parser.positionalArguments();
    StartArguments start;
    if (parser.isSet(help))
        start.action = StartArguments::Action::ShowHelp;
    else if (parser.isSet(version))
        start.action = StartArguments::Action::ShowVersion;
    else if (!parsed || plans.size() > 1 || (plans.size() == 1 && plans[0].isEmpty()))
        start.action = StartArguments::Action::Usage;
    else
        start.plan = plans.value(0);
    return start;
}

QString StartUsageText() {
    return QStringLiteral("usage: darvona [PLAN.lst]\n"
                          "       darvona --help\n"
                          "       darvona --version\n"
                          "\n"
                          "Opens the study-plan window, with the definitions file PLAN.lst loaded\n"
                          "when one is given.\n");
}

} // namespace darvona
