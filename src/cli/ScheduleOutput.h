#pragma once

#include "cli/CommandLine.h"
#include "errors/Note.h"
#include "format/ScheduleFormats.h"
#include "plan/StudyList.h"
#include "schedule/LineStore.h"
#include "schedule/RunContext.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace darvona::cli {

// The lines of the days the command asks for (--from, --to), or of every day.
LineStore GenerateRequested(const GenerateCommand& command, const StudyList& list,
                            const RunContext& run);

// Writes the schedule where the command line names it: a stream of the process
// (NamedDescriptor), or a file, completed with the format's extension and written safely; the
// plan itself is refused either way. Returns what the user should know about the writing.
Notes WriteScheduleOutput(const std::string& output, const std::filesystem::path& plan,
                          LineStore& store, const ScheduleRequest& request);

// The notes on standard error, one a line, each after the program's name.
void PrintNotes(std::string_view program, const Notes& notes);

// The notes of a schedule written (PrintNotes), then a note when the store holds no line: not a
// failure (a plan may hold only entries that add nothing), but worth knowing.
void PrintScheduleNotes(std::string_view program, const std::filesystem::path& plan,
                        const Notes& notes, const LineStore& store);

} // namespace darvona::cli
