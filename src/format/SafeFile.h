#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

namespace darvona {

// Writes a file the way careful editors save: the text goes to a new file with a unique name
// beside the target, is flushed and synced, and only then renamed over the target, so a failure
// at any point leaves the previous file whole and no partial or temporary file behind. A
// symbolic link is written through to the file it points to, keeping the link; the new file
// keeps the permissions of the file it replaces. A device or a pipe is written directly.
// Every failure throws PlanError naming the target, with the errno of the call that failed.
class SafeFile {
  public:
    // Refuses a folder (or a path ending in "/") and a read-only file; then creates the
    // temporary file.
    explicit SafeFile(const std::filesystem::path& target);
    // Without commit, the temporary file is removed and the target stays as it was.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    std::ostream& stream() { return m_stream; }

    // Flushes and syncs the text and puts it in the target's place.
    void commit();

  private:
    class Buffer;

    [[noreturn]] void fail(int error);
    void discard();

    std::filesystem::path m_target;    // as the caller named it, for messages
    std::filesystem::path m_final;     // after following symbolic links
    std::filesystem::path m_temporary; // empty when writing in place
    std::unique_ptr<Buffer> m_buffer;
    std::ostream m_stream;
    bool m_done = false;
};

// True for a path that the extension rule must leave as typed: an existing device or pipe,
// which is written as named, and a folder or a path ending in "/", which SafeFile refuses.
bool NamesSpecialFileOrFolder(const std::filesystem::path& path);

} // namespace darvona
