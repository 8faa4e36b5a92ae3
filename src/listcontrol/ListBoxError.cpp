/*
 * Builds the error; what() reads source, then a colon, then description, each also kept
 * separately.
 */
#include "listcontrol/ListBoxError.h"

namespace darvona {

ListBoxError::ListBoxError(int number, std::string source, std::string description)
    : std::runtime_error(source + ": " + description), m_number(number),
      m_source(std::move(source)), m_description(std::move(description)) {}

} // namespace darvona
