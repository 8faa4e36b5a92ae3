#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace darvona {

// One line of the start-up error log, without its line end:
// version|module|place|number|description|DD-MM-YYYY|HH:MM (local time of logging).
std::string ErrorLogLine(std::string_view module, std::string_view place, int number,
                         std::string_view description, std::chrono::local_seconds now);

// Appends the line to the log file in Windows-1255 with CR LF, creating the file if needed.
// Characters the code page cannot hold are written as "<U+XXXX>": a log entry must never fail
// over its text, and must not lose what it says either.
// Returns false when the file cannot be opened or written; the caller has nothing better to do
// with a failed log than to go on.
bool LogError(const std::filesystem::path& logFile, std::string_view module, std::string_view place,
              int number, std::string_view description, std::chrono::local_seconds now);

} // namespace darvona
