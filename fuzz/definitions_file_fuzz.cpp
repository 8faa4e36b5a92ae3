#include "errors/PlanError.h"
#include "format/DefinitionsFile.h"
#include "format/ScheduleWriter.h"
#include "generation/Generation.h"
#include "plan/EntryIdentity.h"
#include "plan/TypedEntry.h"
#include "reporting/ErrorMessages.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

// Arbitrary bytes as a definitions file. A plan that loads must save and load back unchanged,
// and its entries are then generated and written in every schedule format. A PlanError is the
// expected answer to a bad file; any other exception, a crash or a sanitizer report is a
// finding.
namespace {

using namespace darvona;

// An entry's walk is stopped at its first checkpoint past this many, so that a plan that walks
// a whole library cannot make one input take seconds; every walk passes a checkpoint at least
// once per tractate, chapter or siman. Entries stop being generated once the lines reach the
// cap.
constexpr int kCheckpointBudget = 16;
constexpr std::size_t kLineCap = 20'000;

// One folder per fuzzing process for the files the reader and the saver need.
class Scratch {
  public:
    Scratch()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("darvona-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_folder);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path file(const char* name) const { return m_folder / name; }

  private:
    std::filesystem::path m_folder;
};

const Scratch& scratch() {
    static const Scratch folder;
    return folder;
}

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "definitions_file_fuzz: %s\n", what);
    std::abort();
}

// The plan saved and loaded back; none when the file cannot hold it, which is a correct answer.
std::optional<StudyList> saveAndReload(const OutputOptions& options, const StudyList& list) {
    const std::filesystem::path saved = scratch().file("saved.lst");
    try {
        SaveDefinations(saved, options, list);
    } catch (const PlanError&) {
        return std::nullopt;
    }
    OutputOptions reloadedOptions;
    StudyList reloaded;
    try {
        OpenDefinations(saved, reloadedOptions, reloaded);
    } catch (const PlanError& e) {
        std::fprintf(stderr, "%s\n", ErrorMessage(e, true).c_str());
        finding("a saved plan does not load");
    }
    if (!(reloadedOptions == options))
        finding("a saved plan loads with different options");
    return reloaded;
}

// Saved unchanged, a plan keeps every entry's text as it was read.
void checkSavedPlanLoadsBack(const OutputOptions& options, const StudyList& list) {
    const std::optional<StudyList> reloaded = saveAndReload(options, list);
    if (!reloaded)
        return;
    if (!(*reloaded == list))
        finding("a saved plan loads as a different plan");
    for (int row = 0; row < list.ListCount(); ++row)
        if (reloaded->sourceText(row) != list.sourceText(row))
            finding("an entry saved unchanged loads with another text");
}

// An entry changed in the program is saved from its values alone; read back, it must be the
// same entry.
void checkEntriesSaveFromTheirValues(const OutputOptions& options, const StudyList& list) {
    StudyList edited;
    edited.setSettings(list.settings());
    for (int row = 0; row < list.ListCount(); ++row)
        edited.append(list.entry(row));
    const std::optional<StudyList> reloaded = saveAndReload(options, edited);
    if (reloaded && !(*reloaded == list))
        finding("a plan saved from its entries' values loads as a different plan");
}

// Entry by entry, so that a stopped walk loses only its own lines and the writers still get
// the rest; a whole run drops every line when it is stopped.
LineStore generate(const StudyList& list) {
    LineStore store;
    int checkpoints = 0;
    RunContext run;
    run.stopRequested = [&checkpoints] { return ++checkpoints > kCheckpointBudget; };
    CalcContext ctx{store, run, list.settings()};
    for (int row = 0; row < list.ListCount() && store.size() < kLineCap; ++row) {
        checkpoints = 0;
        const TypedEntry& entry = list.entry(row);
        store.setEntry(EntryIdentity(entry), row);
        GenerateEntry(ctx, entry);
    }
    return store;
}

void generateAndWrite(const OutputOptions& options, const StudyList& list) {
    LineStore store;
    try {
        store = generate(list);
    } catch (const PlanError&) {
        return;
    }
    for (const ScheduleFormatInfo& written : ScheduleFormats()) {
        OutputOptions format = options;
        format.OptOutlook = written.format;
        std::ostringstream out;
        try {
            WriteSchedule(out, store, format, {}, {}, list.settings());
        } catch (const PlanError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path plan = scratch().file("plan.lst");
    {
        std::ofstream out(plan, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush())
            finding("cannot write the input file");
    }
    OutputOptions options;
    StudyList list;
    try {
        OpenDefinations(plan, options, list);
    } catch (const PlanError&) {
        return 0;
    }
    checkSavedPlanLoadsBack(options, list);
    checkEntriesSaveFromTheirValues(options, list);
    generateAndWrite(options, list);
    return 0;
}
