#pragma once

#include <stdexcept>

namespace darvona {

// A failure the user can act on: a damaged definitions file, a bad entry, a file that cannot be
// written. The message is complete and names the file, line, entry or field concerned.
class PlanError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace darvona
