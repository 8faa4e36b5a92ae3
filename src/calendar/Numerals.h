#pragma once

#include <string>

namespace darvona {

// Appends the Hebrew numeral of n (with geresh and gershayim when marked). The numerals the
// walks write on every line are made once and kept.
void appendNumeral(std::string& line, int n, bool marked = true);

} // namespace darvona
