#include "format/SafeFile.h"

#include "errors/PlanError.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace darvona {
namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool EndsInSlash(const std::filesystem::path& path) {
    const std::string& text = path.native();
    return !text.empty() && text.back() == '/';
}

[[noreturn]] void Refuse(const std::filesystem::path& target, ErrorCode code, int error) {
    throw PlanError(code, {}, error).at(target.string());
}

// The file a path finally names, following symbolic links one by one; a link to a file that
// does not exist yet names that file.
std::filesystem::path FollowLinks(const std::filesystem::path& target) {
    std::filesystem::path path = target;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::array<char, PATH_MAX> link{};
        const ssize_t length = readlink(path.c_str(), link.data(), link.size() - 1);
        if (length < 0)
            Refuse(target, ErrorCode::CreateFailed, errno);
        const std::filesystem::path next(std::string(link.data(), static_cast<size_t>(length)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    Refuse(target, ErrorCode::CreateFailed, ELOOP);
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

// Writes straight to a file descriptor and keeps the errno of the first call that failed.
class SafeFile::Buffer : public std::streambuf {
  public:
    explicit Buffer(int fd) : m_fd(fd), m_bytes(kBufferSize) {
        setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
    }

    int fd() const { return m_fd; }
    int error() const { return m_error; }

    // Closes the descriptor; false (with the errno kept) when the close reports a failure.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        if (fd >= 0 && ::close(fd) != 0) {
            if (m_error == 0)
                m_error = errno;
            return false;
        }
        return true;
    }

  protected:
    int_type overflow(int_type c) override {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    int sync() override { return drain() ? 0 : -1; }

  private:
    bool drain() {
        const char* at = pbase();
        const char* const end = pptr();
        while (m_error == 0 && at < end) {
            const ssize_t written = ::write(m_fd, at, static_cast<std::size_t>(end - at));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                m_error = errno;
            else
                at += written;
        }
        setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
        return m_error == 0;
    }

    int m_fd;
    int m_error = 0;
    std::vector<char> m_bytes;
};

SafeFile::SafeFile(const std::filesystem::path& target) : m_target(target), m_stream(nullptr) {
    if (EndsInSlash(target))
        Refuse(target, ErrorCode::FolderTarget, EISDIR);
    m_final = FollowLinks(target);
    struct stat status {};
    const bool exists = stat(m_final.c_str(), &status) == 0;
    int fd = -1;
    if (exists && S_ISDIR(status.st_mode))
        Refuse(target, ErrorCode::FolderTarget, EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
        fd = open(m_final.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            Refuse(target, ErrorCode::CreateFailed, errno);
    } else {
        // The permission bits are checked as well as access(): a file its owner marked
        // read-only stays so even for the superuser, whom access() always lets write.
        if (exists && ((status.st_mode & kWriteBits) == 0 || access(m_final.c_str(), W_OK) != 0))
            Refuse(target, ErrorCode::ReadOnlyTarget, EACCES);
        const std::filesystem::path folder = m_final.parent_path();
        std::string name = (folder / ("." + m_final.filename().string() + ".XXXXXX")).string();
        fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            Refuse(target, ErrorCode::CreateFailed, errno);
        m_temporary = name;
        const mode_t mode = exists ? status.st_mode & 07777 : kNewFileMode & ~CurrentUmask();
        // Ownership follows the old file where the system allows it (the superuser saving a
        // user's file); otherwise the new file is simply ours.
        if (exists && (status.st_uid != geteuid() || status.st_gid != getegid())) {
            const int refused = fchown(fd, status.st_uid, status.st_gid);
            static_cast<void>(refused);
        }
        if (fchmod(fd, mode) != 0) {
            const int error = errno;
            ::close(fd);
            unlink(m_temporary.c_str());
            Refuse(target, ErrorCode::CreateFailed, error);
        }
    }
    m_buffer = std::make_unique<Buffer>(fd);
    m_stream.rdbuf(m_buffer.get());
}

SafeFile::~SafeFile() {
    if (!m_done)
        discard();
}

void SafeFile::discard() {
    m_done = true;
    m_buffer->close();
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

void SafeFile::fail(int error) {
    discard();
    Refuse(m_target, ErrorCode::WriteFailed, error);
}

void SafeFile::commit() {
    m_stream.flush();
    if (m_buffer->error() != 0 || !m_stream)
        fail(m_buffer->error() != 0 ? m_buffer->error() : EIO);
    // The text is on the disk before its name is: after a crash the target holds either the old
    // text or the new one, whole. (The folder is not synced too: that would only make the new
    // name itself durable, at the cost of a second wait.) A device or a pipe is not synced: many
    // refuse it, and there is nothing to put in place.
    if (!m_temporary.empty() && fdatasync(m_buffer->fd()) != 0)
        fail(errno);
    if (!m_buffer->close())
        fail(m_buffer->error());
    m_done = true;
    if (m_temporary.empty())
        return;
    if (rename(m_temporary.c_str(), m_final.c_str()) != 0) {
        const int error = errno;
        unlink(m_temporary.c_str());
        Refuse(m_target, ErrorCode::WriteFailed, error);
    }
}

bool NamesSpecialFileOrFolder(const std::filesystem::path& path) {
    if (EndsInSlash(path))
        return true;
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace darvona
