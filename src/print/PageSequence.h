#pragma once

class QPagedPaintDevice;

namespace darvona::print {

// The pages of one print run, numbered from 1: the first is open when drawing starts, each
// further one is asked for in turn, so that no page waits in memory for the next.
class PageSequence {
  public:
    explicit PageSequence(QPagedPaintDevice& device) : m_device(device) {}

    int number() const { return m_number; }
    // Closes the current page (the device writes it out) and opens the next; false when the
    // device cannot go on (a printer job that was cancelled), and drawing should stop.
    [[nodiscard]] bool next();

  private:
    QPagedPaintDevice& m_device;
    int m_number = 1;
};

} // namespace darvona::print
