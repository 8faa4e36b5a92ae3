#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace darvona::test {

using CsvRows = std::vector<std::vector<std::string>>;

// Records of an RFC 4180 text: CR LF between records, fields split at ",", a field in double
// quotes may hold commas, line breaks and doubled quotes. A malformed text (a quote inside an
// unquoted field, text after a closing quote, an unclosed quote) throws std::runtime_error.
CsvRows ParseCsv(std::string_view text);

// The same for a file's bytes in Windows-1255; fields come back in UTF-8.
CsvRows ReadWindows1255Csv(std::string_view bytes);

} // namespace darvona::test
