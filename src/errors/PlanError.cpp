/*
 * Builds a PlanError from a code, values and errno, or from English text alone under
 * ErrorCode::Text.
 */
#include "errors/PlanError.h"

namespace darvona {

PlanError::PlanError(ErrorCode code, std::vector<std::string> values, int systemError)
    : m_code(code), m_values(std::move(values)), m_systemError(systemError) {}

PlanError::PlanError(std::string text) : PlanError(ErrorCode::Text, {std::move(text)}) {}

PlanError& PlanError::at(std::string file, int line) {
    // The first place named is kept, so a line set nearer the failure survives outer catchers that
    // know only the file.
    if (m_file.empty()) {
        m_file = std::move(file);
        m_line = line;
    }
    return *this;
}

} // namespace darvona
