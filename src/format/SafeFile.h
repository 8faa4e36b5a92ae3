#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace darvona {

class DescriptorBuffer;
class TemporaryFileCleanup;

// Writes a file the way careful editors save: the text goes to a new file with a unique name
// beside the target, is flushed and synced, and only then renamed over the target, so a failure
// at any point leaves the previous file whole and no partial or temporary file behind (nor does
// an interrupting signal, see TemporaryFileCleanup). A symbolic link is written through to the
// file it points to, keeping the link; the new file keeps the permissions of the file it
// replaces, but never its set-user-ID or set-group-ID bit. A device or a pipe is written
// directly. Every failure throws PlanError naming the target, with the errno of the call that
// failed.
class SafeFile {
  public:
    // What to do when the target's folder cannot take a new file but the target itself may be
    // written: refuse (a plan file must never be half-written), or write the target in place.
    enum class InPlace { Never, WhenFolderIsLocked };

    // Refuses a folder (or a path ending in "/") and a read-only file; then creates the
    // temporary file.
    explicit SafeFile(const std::filesystem::path& target, InPlace inPlace = InPlace::Never);
    // Without commit, the temporary file is removed and the target stays as it was.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    std::ostream& stream() { return m_stream; }

    // True when the target is written in place, not replaced: the text is kept in memory until
    // commit, so a failure before it leaves the target as it was, but a failure while commit
    // writes it leaves the target incomplete.
    bool inPlace() const { return m_inPlace; }

    // Flushes and syncs the text and puts it in the target's place.
    void commit();

  private:
    void createTemporary(bool exists, InPlace inPlace);
    void openInPlace();
    void writeStaged();
    [[noreturn]] void fail(int error);
    void discard();

    std::filesystem::path m_target;    // as the caller named it, for messages
    std::filesystem::path m_final;     // after following symbolic links
    std::filesystem::path m_temporary; // empty when writing in place
    std::unique_ptr<DescriptorBuffer> m_buffer;
    std::unique_ptr<TemporaryFileCleanup> m_cleanup;
    std::optional<std::stringbuf> m_staged; // the text written in place, until commit
    std::ostream m_stream;
    bool m_inPlace = false;
    bool m_done = false;
};

// True for a path that the extension rule must leave as typed: an existing device or pipe,
// which is written as named, and a folder or a path ending in "/", which SafeFile refuses.
bool NamesSpecialFileOrFolder(const std::filesystem::path& path);

} // namespace darvona
