#pragma once

#include "errors/Note.h"
#include "format/StudyEntry.h"
#include "plan/TypedEntry.h"

// The one place that turns a study entry's stored text fields into a typed entry and back: the
// definitions file reads and writes entries through it, and nothing else reads the fields.
namespace darvona {

// Reads and checks every field the entry uses. An empty book field reads as a row that studies
// nothing, whose other fields are not read. A bad field, or a book field that names none of the
// books, throws PlanError naming the row (from 0, shown from 1), the book and the field. An
// option or unit this version does not know is read as the default, with a note in `notes` when
// given.
TypedEntry ReadEntry(const StudyEntry& stored, int row, Notes* notes = nullptr);

// The fields that store `entry`, as the window has always written them: dates as DD/MM/YYYY,
// times as HH:MM, every value the entry's unit does not use as its plain number. A row that
// studies nothing stores every field empty.
StudyEntry WriteEntry(const TypedEntry& entry);

} // namespace darvona
