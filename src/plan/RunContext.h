#pragma once

#include <functional>

namespace darvona {

// The seam between a schedule run and whoever watches it. The window passes callbacks that let
// it process pending input (so its stop button is seen); the headless tool passes none.
struct RunContext {
    // Polled at the checkpoints of every walk and after every entry; true ends the run.
    std::function<bool()> stopRequested;
    // The progress label: n >= 0 shows n copies of "I", n < 0 hides the label.
    std::function<void(int)> progress;

    bool stop() const { return stopRequested && stopRequested(); }
    void showProgress(int n) const {
        if (progress)
            progress(n);
    }
};

} // namespace darvona
