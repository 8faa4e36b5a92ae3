/*
 * Reads a whole file into a string with every system call checked, refusing folders and anything
 * over a byte limit. A guard closes the descriptor on every exit, and the file's status decides
 * whether its size is checked up front and how large each read is. A loop then reads until a read
 * returns nothing. Each failure throws through one helper that names the file.
 */
#include "format/WholeFile.h"

#include "errors/PlanError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace darvona {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kSmallestChunk = 4 * 1024;
constexpr std::size_t kMebibyte = 1024 * 1024;

// Attaches the file's path to the error; `error` is the errno recorded, or 0 where there is none.
[[noreturn]] void Refuse(const std::filesystem::path& file, ErrorCode code, int error,
                         std::vector<std::string> values = {}) {
    throw PlanError(code, std::move(values), error).at(file.string());
}

// Closes the descriptor however the reading ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

  private:
    int m_fd;
};

} // namespace

std::string ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
    // Reported in whole MiB, rounded down: a limit of 5.5 MiB shows as 5.
    const auto tooLarge = [&] {
        Refuse(file, ErrorCode::FileTooLarge, 0, {std::to_string(limit / kMebibyte)});
    };
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        Refuse(file, ErrorCode::OpenFailed, errno);
    // Made only once the open succeeded, so a failed open's -1 is never closed.
    const Descriptor opened(fd);
    struct stat status {};
    if (fstat(fd, &status) != 0)
        Refuse(file, ErrorCode::ReadFailed, errno);
    if (S_ISDIR(status.st_mode))
        Refuse(file, ErrorCode::OpenedFolder, EISDIR);
    const bool regular = S_ISREG(status.st_mode);
    if (regular && static_cast<std::size_t>(status.st_size) > limit)
        tooLarge();
    std::string bytes;
    // A regular file is read in pieces of its size and one byte more, which finds its end (or
    // the growth of a file being written), so that a small file costs no large buffer.
    std::size_t chunk = kChunk;
    if (regular) {
        const auto size = static_cast<std::size_t>(status.st_size);
        bytes.reserve(size + 1);
        // A 100-byte file reads in 4 KiB pieces and a 1 MiB file in 64 KiB ones.
        chunk = std::clamp(size + 1, kSmallestChunk, kChunk);
    }
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + chunk);
        const ssize_t got = ::read(fd, bytes.data() + used, chunk);
        // Saved before the resize can run library code.
        const int error = errno;
        // Trims the buffer back to the bytes really read, including after a failed read.
        bytes.resize(used + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got < 0 && error == EINTR)
            continue;
        if (got < 0)
            Refuse(file, ErrorCode::ReadFailed, error);
        if (got == 0)
            return bytes;
        if (bytes.size() > limit)
            tooLarge();
    }
}

} // namespace darvona
