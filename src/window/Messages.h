#pragma once

#include <QString>

#include <string_view>

namespace darvona {

class UserDialogs;

// Shows the catalogue text of SubName + NumT in the interface language and returns the answer
// (1 OK, 2 Cancel, 6 Yes, 7 No). Hebrew boxes read right to left; an empty title gives the
// window title "Darvona".
int Messages(UserDialogs& dialogs, bool english, std::string_view SubName, int NumT,
             int MessageType, const QString& TitleT = {}, std::string_view Str1 = {},
             std::string_view Str2 = {});

} // namespace darvona
