/*
 * Counts pages, raising the number only after the device has actually opened a new page.
 */
#include "print/PageSequence.h"

#include <QPagedPaintDevice>

namespace darvona::print {

bool PageSequence::next() {
    if (!m_device.newPage())
        return false;
    ++m_number;
    return true;
}

} // namespace darvona::print
