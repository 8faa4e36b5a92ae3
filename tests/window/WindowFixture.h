#pragma once

#include "ScriptedDialogs.h"
#include "window/MainWindow.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

namespace darvona::test {

// A freshly started main window whose boxes are answered by a script.
class WindowTest : public ::testing::Test {
  protected:
    explicit WindowTest(bool meUse = false) : window(std::make_unique<MainWindow>(meUse)) {
        window->setDialogs(&dialogs);
    }

    void chooseBook(int book) { window->LstSfarim->setCurrentRow(book); }
    static void choose(QComboBox* combo, int position) { combo->setCurrentIndex(position - 1); }
    static int position(const QComboBox* combo) { return combo->currentIndex() + 1; }

    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

} // namespace darvona::test
