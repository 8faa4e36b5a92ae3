#pragma once

#include "errors/ErrorCode.h"

#include <string>
#include <vector>

namespace darvona {

// Something the user should know about a result that is given nonetheless: a value this version
// does not know, read as the default; an entry cut short at the last day a schedule holds. It
// has an error's code, values and place and is said the same way (NoteMessage), on standard
// error by the command line and in a message by the window.
struct Note {
    explicit Note(ErrorCode said, std::vector<std::string> valuesSaid = {})
        : code(said), values(std::move(valuesSaid)) {}

    ErrorCode code;
    std::vector<std::string> values;
    std::string file;
    int line = 0; // from 1; 0 for none

    // Names the file and line the note concerns, unless a file is already named.
    Note& at(std::string name, int lineNumber = 0) {
        if (file.empty()) {
            file = std::move(name);
            line = lineNumber;
        }
        return *this;
    }
};

using Notes = std::vector<Note>;

} // namespace darvona
