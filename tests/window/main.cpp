#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // The offscreen platform's own screen (800×800) is smaller than the window; the tests see a
    // desktop screen, as most users do, and two laptop screens beside it.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" DARVONA_SOURCE_DIR "/tests/window/desktop-screen.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
