#include "plan/ErrorMessages.h"
#include "window/GuardedApplication.h"
#include "window/MainWindow.h"
#include "window/UserDialogs.h"

int main(int argc, char* argv[]) {
    darvona::GuardedApplication app(argc, argv);
    darvona::GuardedApplication::setApplicationName(QStringLiteral("Darvona"));
    // The developer switch is fixed when the program is built: the program takes no options.
    darvona::MainWindow window(DARVONA_DEVELOPER != 0);
    app.setOutOfMemoryHandler([&window] {
        const darvona::PlanError outOfMemory(darvona::ErrorCode::OutOfMemory);
        const std::string text = darvona::ErrorMessage(outOfMemory, window.english());
        window.Messages({}, 0, darvona::StyleCritical, {}, text);
    });
    window.show();
    return darvona::GuardedApplication::exec();
}
