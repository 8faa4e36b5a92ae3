#pragma once

#include <csignal>
#include <filesystem>

namespace darvona {

// A save that is cut off by SIGINT, SIGTERM, SIGHUP, SIGPIPE or SIGXFSZ (the file-size limit)
// must not leave its half-written temporary file beside the target. While an object of this
// class lives, those signals first remove its file and then end the process as they would have
// anyway (their default action). A signal the process ignores, or has a handler of its own for,
// is left alone. Up to kWatchedFiles files are watched at once; a further one is not.
class TemporaryFileCleanup {
  public:
    static constexpr int kWatchedFiles = 8;

    // Call with the signals blocked (CleanupSignalsBlocked), from the file's creation on, so
    // that no signal falls between the two.
    explicit TemporaryFileCleanup(const std::filesystem::path& file);
    ~TemporaryFileCleanup();
    TemporaryFileCleanup(const TemporaryFileCleanup&) = delete;
    TemporaryFileCleanup& operator=(const TemporaryFileCleanup&) = delete;

  private:
    int m_slot = -1; // -1: not watched
};

// Holds back the cleanup signals in the calling thread while it lives, so that creating or
// renaming a temporary file and watching or forgetting it happen as one step. A signal that
// arrives meanwhile is delivered when the object goes.
class CleanupSignalsBlocked {
  public:
    CleanupSignalsBlocked();
    ~CleanupSignalsBlocked();
    CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
    CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

  private:
    sigset_t m_previous;
};

} // namespace darvona
