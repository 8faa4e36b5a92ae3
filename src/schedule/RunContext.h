#pragma once

#include "errors/Note.h"

#include <cstdint>
#include <functional>

namespace darvona {

// The seam between a run (generating a schedule, writing it) and whoever watches it. The window
// passes callbacks that let it process pending input (so its stop button is seen); the headless
// tool passes none.
struct RunContext {
    // The progress label is full at this many "I"s.
    static constexpr int kFullProgress = 60;

    // Polled at the checkpoints of every walk and after every entry; true ends the run.
    std::function<bool()> stopRequested;
    // The progress label: n >= 0 shows n copies of "I", n < 0 hides the label.
    std::function<void(int)> progress;
    // What the user should know about the result, such as an entry cut short at the last day a
    // schedule holds: the command line prints it, the window shows it with the run's message.
    std::function<void(Note)> note;

    bool stop() const { return stopRequested && stopRequested(); }
    void tell(Note said) const {
        if (note)
            note(std::move(said));
    }
    void showProgress(int n) const {
        if (progress)
            progress(n);
    }
    // Shows `done` of `total` (ProgressBars); worked out only when someone watches, since a
    // writer reports after every line.
    void showProgressOf(std::int64_t done, std::int64_t total) const;
};

// The number of "I"s for `done` of `total`: kFullProgress × done ÷ total, rounded to the
// nearest whole number, halves to even; 0 for a total of 0 or less.
int ProgressBars(std::int64_t done, std::int64_t total);

} // namespace darvona
