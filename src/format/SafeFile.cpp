#include "format/SafeFile.h"

#include "errors/PlanError.h"
#include "format/DescriptorBuffer.h"
#include "format/TemporaryFileCleanup.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace darvona {
namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
// What a new file takes over from the one it replaces: the read, write and execute bits only.
// A set-user-ID or set-group-ID bit would hand the old file's rights to whatever was written.
constexpr mode_t kCopiedModeBits = S_IRWXU | S_IRWXG | S_IRWXO;
// The temporary name is "." + the target's name + "." + six random characters.
constexpr std::string_view kUniqueSuffix = ".XXXXXX";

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

// The mkostemp template beside the target. A target whose name is nearly as long as the folder
// allows gets a shortened copy of its name, cut where a UTF-8 character starts, so that any
// name the target may have, the temporary file may have too.
std::string TemporaryTemplate(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    const long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
    const std::size_t room = nameMax - 1 - kUniqueSuffix.size();
    std::string name = target.filename().string();
    if (name.size() > room) {
        std::size_t cut = room;
        const auto continuation = [](char c) { return (static_cast<unsigned char>(c) >> 6) == 2; };
        while (cut > 0 && continuation(name[cut]))
            --cut;
        name.resize(cut);
    }
    return (folder / ("." + name + std::string(kUniqueSuffix))).string();
}

} // namespace

SafeFile::SafeFile(const std::filesystem::path& target, InPlace inPlace)
    : m_target(target), m_stream(nullptr) {
    if (EndsInSlash(target))
        Refuse(target, ErrorCode::FolderTarget, EISDIR);
    m_final = FollowLinks(target);
    struct stat status {};
    const bool exists = stat(m_final.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        Refuse(target, ErrorCode::FolderTarget, EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
        const int fd = open(m_final.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            Refuse(target, ErrorCode::CreateFailed, errno);
        m_buffer = std::make_unique<DescriptorBuffer>(fd);
        m_stream.rdbuf(m_buffer.get());
        return;
    }
    // The permission bits are checked as well as access(): a file its owner marked read-only
    // stays so even for the superuser, whom access() always lets write.
    if (exists && ((status.st_mode & kWriteBits) == 0 || access(m_final.c_str(), W_OK) != 0))
        Refuse(target, ErrorCode::ReadOnlyTarget, EACCES);
    const mode_t mode = exists ? status.st_mode & kCopiedModeBits : kNewFileMode & ~CurrentUmask();
    createTemporary(exists, inPlace);
    if (m_inPlace)
        return;
    // Ownership follows the old file where the system allows it (the superuser saving a
    // user's file); otherwise the new file is simply ours.
    if (exists && (status.st_uid != geteuid() || status.st_gid != getegid())) {
        const int refused = fchown(m_buffer->fd(), status.st_uid, status.st_gid);
        static_cast<void>(refused);
    }
    if (fchmod(m_buffer->fd(), mode) != 0) {
        const int error = errno;
        discard();
        Refuse(target, ErrorCode::CreateFailed, error);
    }
}

void SafeFile::createTemporary(bool exists, InPlace inPlace) {
    std::string name = TemporaryTemplate(m_final);
    int fd = -1;
    {
        // From its creation on, an interrupting signal removes the file.
        const CleanupSignalsBlocked blocked;
        fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            m_cleanup = std::make_unique<TemporaryFileCleanup>(name);
    }
    if (fd >= 0) {
        m_temporary = name;
        m_buffer = std::make_unique<DescriptorBuffer>(fd);
        m_stream.rdbuf(m_buffer.get());
        return;
    }
    const int error = errno;
    if (error == EACCES && exists && inPlace == InPlace::WhenFolderIsLocked) {
        openInPlace();
        return;
    }
    Refuse(m_target, ErrorCode::CreateFailed, error);
}

// The file is opened now, so that a target that cannot be written is refused before any work;
// it is emptied and written only at commit.
void SafeFile::openInPlace() {
    const int fd = open(m_final.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        Refuse(m_target, ErrorCode::CreateFailed, errno);
    m_buffer = std::make_unique<DescriptorBuffer>(fd);
    m_staged.emplace();
    m_stream.rdbuf(&*m_staged);
    m_inPlace = true;
}

SafeFile::~SafeFile() {
    if (!m_done)
        discard();
}

void SafeFile::discard() {
    m_done = true;
    if (m_buffer)
        m_buffer->close();
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
    m_cleanup.reset();
}

void SafeFile::fail(int error) {
    discard();
    Refuse(m_target, ErrorCode::WriteFailed, error);
}

void SafeFile::writeStaged() {
    if (ftruncate(m_buffer->fd(), 0) != 0)
        fail(errno);
    const std::string_view text = m_staged->view();
    m_stream.rdbuf(m_buffer.get());
    m_stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    m_staged.reset();
}

void SafeFile::commit() {
    m_stream.flush();
    if (m_buffer->error() != 0 || !m_stream)
        fail(m_buffer->error() != 0 ? m_buffer->error() : EIO);
    if (m_inPlace) {
        writeStaged();
        m_stream.flush();
        if (m_buffer->error() != 0 || !m_stream)
            fail(m_buffer->error() != 0 ? m_buffer->error() : EIO);
    }
    // The text is on the disk before its name is: after a crash the target holds either the old
    // text or the new one, whole. (The folder is not synced too: that would only make the new
    // name itself durable, at the cost of a second wait.) A device or a pipe is not synced: many
    // refuse it, and there is nothing to put in place.
    const bool regularFile = m_inPlace || !m_temporary.empty();
    if (regularFile && fdatasync(m_buffer->fd()) != 0)
        fail(errno);
    if (!m_buffer->close())
        fail(m_buffer->error());
    m_done = true;
    if (m_temporary.empty())
        return;
    const CleanupSignalsBlocked blocked;
    const int renamed = rename(m_temporary.c_str(), m_final.c_str());
    const int error = errno;
    if (renamed != 0)
        unlink(m_temporary.c_str());
    m_cleanup.reset();
    if (renamed != 0)
        Refuse(m_target, ErrorCode::WriteFailed, error);
}

bool NamesSpecialFileOrFolder(const std::filesystem::path& path) {
    if (EndsInSlash(path))
        return true;
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace darvona
