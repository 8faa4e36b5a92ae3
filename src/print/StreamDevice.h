#pragma once

#include <QIODevice>

#include <ostream>

namespace darvona::print {

// A write-only, sequential QIODevice that hands every byte to a standard stream, so that Qt
// writers can write through the program's safe file writing or to standard output.
class StreamDevice : public QIODevice {
  public:
    explicit StreamDevice(std::ostream& out);

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    std::ostream& m_out;
};

} // namespace darvona::print
