#pragma once

#include <QPalette>

#include <initializer_list>

class QWidget;

namespace darvona {

// Draws the eye to a control: its colour roles turn green and back three times, 100 ms apart,
// on a timer, so the window keeps answering the user meanwhile. A flash asked for while one runs
// starts it again.
void Flash(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles);

} // namespace darvona
