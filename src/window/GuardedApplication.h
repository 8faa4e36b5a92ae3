#pragma once

#include <QApplication>

#include <functional>

namespace darvona {

// The window's application object. Running out of memory inside an event handler ends that
// handler with a message saying so in words, instead of ending the program: the user keeps
// the window and the list, and may save them.
class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv);

    // Shows the out-of-memory message; the main window installs it once it exists.
    void setOutOfMemoryHandler(std::function<void()> handler);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    std::function<void()> m_outOfMemory;
};

} // namespace darvona
