#pragma once

#include "errors/Note.h"
#include "errors/PlanError.h"

#include <string>

namespace darvona {

// The error's message in Hebrew or English: the file and line it concerns in front, then the
// text of its code with its values. Values are shown escaped and shortened (PrintableText).
std::string ErrorMessage(const PlanError& error, bool english);

// The note's message in Hebrew or English, as ErrorMessage says an error, with "note: " after
// the file and line.
std::string NoteMessage(const Note& note, bool english);

// The reason of a failed system call in the language, for errno value `error`.
std::string SystemErrorText(int error, bool english);

} // namespace darvona
