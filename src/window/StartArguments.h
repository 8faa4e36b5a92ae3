#pragma once

#include <QString>
#include <QStringList>

namespace darvona {

// What the window program was asked to do on its command line.
struct StartArguments {
    enum class Action { Run, ShowVersion, ShowHelp, Usage };
    Action action = Action::Run;
    QString plan; // the plan to open at start; empty for an empty list
};

// The arguments after the program's name. Help and version are answered whatever else is on
// the line; an unknown option or a second plan is a usage error. "--" ends the options, so a
// plan whose name starts with "-" can still be opened.
StartArguments ParseStartArguments(const QStringList& arguments);

// The usage text printed for --help and, on standard error, for a usage error.
QString StartUsageText();

} // namespace darvona
