#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>

namespace darvona::test {

// A control of a window by its object name. A name that finds nothing ends the test with a
// failure naming it, instead of a crash further on.
template <class Control> Control* findControl(const QWidget& root, const QString& name) {
    auto* control = root.findChild<Control*>(name);
    if (!control)
        throw std::runtime_error("no control named " + name.toStdString());
    return control;
}

} // namespace darvona::test
