#pragma once

#include "errors/ErrorCode.h"

#include <exception>
#include <string>
#include <vector>

namespace darvona {

// A failure the user can act on: a damaged definitions file, a bad entry, a file that cannot be
// written. It carries a code, the values its message needs and the place it concerns, nothing
// said: the reporting unit (ErrorMessage) puts it in words, in English for the command line and
// in the interface language for the window.
class PlanError : public std::exception {
  public:
    PlanError(ErrorCode code, std::vector<std::string> values = {}, int systemError = 0);
    // A message that exists only in English.
    explicit PlanError(std::string text);

    ErrorCode code() const { return m_code; }
    const std::vector<std::string>& values() const { return m_values; }
    // The errno of the failed call, 0 when none.
    int systemError() const { return m_systemError; }
    const std::string& file() const { return m_file; }
    int line() const { return m_line; }

    // Names the file (and the line, from 1; 0 for none) the failure concerns, unless a file is
    // already named.
    PlanError& at(std::string file, int line = 0);

    // Only the type: the words come from ErrorMessage.
    const char* what() const noexcept override { return "darvona::PlanError"; }

  private:
    ErrorCode m_code;
    std::vector<std::string> m_values;
    int m_systemError = 0;
    std::string m_file;
    int m_line = 0;
};

} // namespace darvona
