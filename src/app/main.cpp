#include "format/ProgramVersion.h"
#include "reporting/ErrorMessages.h"
#include "window/ErrorLog.h"
#include "window/GuardedApplication.h"
#include "window/MainWindow.h"
#include "window/MainWindowCommands.h"
#include "window/StartArguments.h"
#include "window/UserDialogs.h"

#include <QIcon>
#include <QTimer>

#include <iostream>

namespace {

using darvona::StartArguments;

QStringList ArgumentsAfterName(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Answers --help and --version; false when the program should go on.
bool AnswerWithoutWindow(const StartArguments& start) {
    if (start.action == StartArguments::Action::ShowHelp)
        std::cout << darvona::StartUsageText().toStdString();
    else if (start.action == StartArguments::Action::ShowVersion)
        std::cout << "Darvona " << darvona::ProgramVersion() << '\n';
    else
        return false;
    return true;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const char* size : {"48", "128", "256"})
        icon.addFile(QStringLiteral(":/icons/%1/darvona.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    // Help and version need no display, so they are answered before the window system starts.
    if (AnswerWithoutWindow(darvona::ParseStartArguments(ArgumentsAfterName(argc, argv))))
        return 0;
    darvona::GuardedApplication app(argc, argv);
    darvona::GuardedApplication::setApplicationName(QStringLiteral("Darvona"));
    darvona::GuardedApplication::setWindowIcon(ProgramIcon());
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("darvona"));
    // QApplication has taken its own options (-platform, -style …) out of the list by now.
    const StartArguments start =
        darvona::ParseStartArguments(darvona::GuardedApplication::arguments().mid(1));
    if (start.action == StartArguments::Action::Usage) {
        std::cerr << darvona::StartUsageText().toStdString();
        return 2;
    }
    // The developer switch is fixed when the program is built, not given on the command line.
    darvona::MainWindow window(DARVONA_DEVELOPER != 0);
    app.setOutOfMemoryHandler([&window] {
        const darvona::PlanError outOfMemory(darvona::ErrorCode::OutOfMemory);
        const std::string text = darvona::ErrorMessage(outOfMemory, window.english());
        window.Messages({}, 0, darvona::StyleCritical, {}, text);
    });
    window.show();
    // Once the window is up, so that a load error's box stands over it, as after the load
    // command.
    if (!start.plan.isEmpty())
        QTimer::singleShot(0, &window,
                           [&window, &start] { window.commands().openDefinitions(start.plan); });
    else
        QTimer::singleShot(0, &window, [&window] { window.commands().reopenLastPlan(); });
    return darvona::GuardedApplication::exec();
}
