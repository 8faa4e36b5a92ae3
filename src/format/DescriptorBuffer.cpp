/*
 * Collects output in a 64 KiB put area and sends it to the descriptor through write, going on
 * after short writes and EINTR. Overflow, sync and large xsputn pieces call drain, which empties
 * the area through writeAll and resets it. Once a call fails, its errno stays in m_error and every
 * later write is skipped, so the first cause is the one reported.
 */
#include "format/DescriptorBuffer.h"

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace darvona {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : m_fd(fd), m_bytes(kBufferSize) {
    setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
}

bool DescriptorBuffer::close() {
    const int fd = m_fd;
    // The descriptor is marked closed before the call, so a second close does nothing and returns
    // true.
    m_fd = -1;
    if (fd >= 0 && ::close(fd) != 0) {
        if (m_error == 0)
            m_error = errno;
        return false;
    }
    return true;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return drain() ? 0 : -1;
}

std::streamsize DescriptorBuffer::xsputn(const char* bytes, std::streamsize count) {
    // A piece as large as the buffer goes to the descriptor as it is, after what the buffer
    // holds: copying it into the buffer first would only cost time.
    if (static_cast<std::size_t>(count) < m_bytes.size())
        return std::streambuf::xsputn(bytes, count);
    if (!drain() || !writeAll(bytes, static_cast<std::size_t>(count)))
        return 0;
    return count;
}

bool DescriptorBuffer::drain() {
    // The area is reset even after a failure, so bytes that could not be written are dropped
    // rather than kept; the result comes from m_error.
    writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
    return m_error == 0;
}

bool DescriptorBuffer::writeAll(const char* at, std::size_t count) {
    const char* const end = at + count;
    while (m_error == 0 && at < end) {
        const ssize_t written = ::write(m_fd, at, static_cast<std::size_t>(end - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            m_error = errno;
        else
            at += written;
    }
    return m_error == 0;
}

} // namespace darvona
