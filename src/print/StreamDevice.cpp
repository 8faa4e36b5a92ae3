/*
 * Adapts a std::ostream to a QIODevice that opens itself write-only when constructed. Reads always
 * fail. A write passes every byte to the stream and reports the full size, or −1 once the stream
 * has gone bad.
 */
#include "print/StreamDevice.h"

namespace darvona::print {

StreamDevice::StreamDevice(std::ostream& out) : m_out(out) {
    open(QIODevice::WriteOnly);
}

qint64 StreamDevice::readData(char*, qint64) {
    return -1;
}

qint64 StreamDevice::writeData(const char* data, qint64 size) {
    m_out.write(data, static_cast<std::streamsize>(size));
    return m_out ? size : -1;
}

} // namespace darvona::print
