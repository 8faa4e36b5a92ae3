#include "errors/PlanError.h"

#include "reporting/ErrorMessages.h"

namespace darvona {

PlanError::PlanError(ErrorCode code, std::vector<std::string> values, int systemError)
    : m_code(code), m_values(std::move(values)), m_systemError(systemError),
      m_english(ErrorMessage(*this, true)) {}

PlanError::PlanError(std::string text) : PlanError(ErrorCode::Text, {std::move(text)}) {}

PlanError& PlanError::at(std::string file, int line) {
    if (m_file.empty()) {
        m_file = std::move(file);
        m_line = line;
        m_english = ErrorMessage(*this, true);
    }
    return *this;
}

} // namespace darvona
