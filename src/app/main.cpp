#include "window/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Darvona"));
    // The developer switch is fixed when the program is built: the program takes no options.
    darvona::MainWindow window(DARVONA_DEVELOPER != 0);
    window.show();
    return QApplication::exec();
}
