#include "format/TemporaryFileCleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <string>
#include <unistd.h>

namespace darvona {
namespace {

constexpr std::array<int, 5> kCleanupSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ};

// A slot is taken by a constructor, filled, and only then armed; the handler reads armed slots
// only. Everything the handler touches is allocated before any signal can come: the paths live
// in fixed buffers, and the states are lock-free atomics.
enum SlotState : int { kFree, kFilling, kArmed };

struct Slot {
    std::atomic<int> state{kFree};
    std::array<char, PATH_MAX> path{};
};

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs lock-free state");

std::array<Slot, TemporaryFileCleanup::kWatchedFiles> g_slots;

sigset_t CleanupSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kCleanupSignals)
        sigaddset(&set, signal);
    return set;
}

// Only async-signal-safe calls: unlink, and raise once the default action is back in place.
extern "C" void RemoveTemporaryFiles(int signal) {
    const int savedErrno = errno;
    for (Slot& slot : g_slots)
        if (slot.state.load() == kArmed)
            unlink(slot.path.data());
    // SA_RESETHAND restored the default action on entry; raised again, the signal ends the
    // process as it would have without us (once this handler returns, as it is blocked here).
    raise(signal);
    errno = savedErrno;
}

void InstallHandlers() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFiles;
    action.sa_mask = CleanupSignalSet();
    action.sa_flags = SA_RESETHAND;
    for (const int signal : kCleanupSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0)
            continue;
        const bool defaultAction =
            (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
        if (defaultAction)
            sigaction(signal, &action, nullptr);
    }
}

} // namespace

TemporaryFileCleanup::TemporaryFileCleanup(const std::filesystem::path& file) {
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    // Absolute, so that the handler removes the right file whatever the folder is by then.
    std::error_code failed;
    const std::string path = std::filesystem::absolute(file, failed).string();
    if (failed || path.size() >= PATH_MAX)
        return;
    for (int k = 0; k < kWatchedFiles; ++k) {
        int expected = kFree;
        if (!g_slots[k].state.compare_exchange_strong(expected, kFilling))
            continue;
        std::memcpy(g_slots[k].path.data(), path.c_str(), path.size() + 1);
        g_slots[k].state.store(kArmed);
        m_slot = k;
        return;
    }
}

TemporaryFileCleanup::~TemporaryFileCleanup() {
    if (m_slot >= 0)
        g_slots[m_slot].state.store(kFree);
}

CleanupSignalsBlocked::CleanupSignalsBlocked() {
    const sigset_t set = CleanupSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, &m_previous);
}

CleanupSignalsBlocked::~CleanupSignalsBlocked() {
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

} // namespace darvona
