#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

namespace darvona {

// A stream buffer that writes straight to a file descriptor and keeps the errno of the first
// call that failed, so that a caller can say why a write was lost (a full disk, a closed stream,
// a broken pipe) rather than only that it was. It never closes the descriptor by itself.
class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int fd);

    int fd() const { return m_fd; }
    // The errno of the first failed call; 0 while none failed.
    int error() const { return m_error; }

    // Closes the descriptor; false (with the errno kept) when the close reports a failure.
    bool close();

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

  private:
    bool drain();
    bool writeAll(const char* at, std::size_t count);

    int m_fd;
    int m_error = 0;
    std::vector<char> m_bytes;
};

} // namespace darvona
