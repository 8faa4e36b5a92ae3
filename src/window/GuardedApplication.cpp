/*
 * Dispatches each event through QApplication inside a catch for std::bad_alloc. On that failure it
 * calls the installed handler, when one is set, and reports the event as not handled.
 */
#include "window/GuardedApplication.h"

#include <new>

namespace darvona {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::setOutOfMemoryHandler(std::function<void()> handler) {
    m_outOfMemory = std::move(handler);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        if (m_outOfMemory)
            m_outOfMemory();
        return false;
    }
}

} // namespace darvona
