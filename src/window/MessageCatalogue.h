#pragma once

#include <string>
#include <string_view>

namespace darvona {

// The text of a message box: key = SubName + NumT ("CmdDo_Click_Str" and 5 give
// "CmdDo_Click_Str5"), in Hebrew or English; a key not in the catalogue gives Str1 + Str2.
// Line breaks are "\r\n".
std::string MessageText(std::string_view SubName, int NumT, bool english,
                        std::string_view Str1 = {}, std::string_view Str2 = {});

} // namespace darvona
