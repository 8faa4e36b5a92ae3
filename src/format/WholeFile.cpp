#include "format/WholeFile.h"

#include "errors/PlanError.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace darvona {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kMebibyte = 1024 * 1024;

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
    const auto tooLarge = [&] {
        Refuse(file, ErrorCode::FileTooLarge, 0, {std::to_string(limit / kMebibyte)});
    };
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        Refuse(file, ErrorCode::OpenFailed, errno);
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
    if (regular)
        bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + kChunk);
        const ssize_t got = ::read(fd, bytes.data() + used, kChunk);
        const int error = errno;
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
