#pragma once

#include <stdexcept>
#include <string>

namespace darvona {

// A failure of the list control, reported to the caller with the number, source and description
// that callers and saved code test for.
class ListBoxError : public std::runtime_error {
  public:
    ListBoxError(int number, std::string source, std::string description);

    int number() const { return m_number; }
    const std::string& source() const { return m_source; }
    const std::string& description() const { return m_description; }

  private:
    int m_number;
    std::string m_source;
    std::string m_description;
};

} // namespace darvona
