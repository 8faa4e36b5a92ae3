/*
 * Saves and loads the definitions file: an options line of eight 0/1 flags and the separator text,
 * then one line per study entry with its fields, all separated by bars, in Windows-1255 with CR LF
 * line ends. Saving builds the whole text in memory and refuses any text that holds a bar or a
 * line break or has no Windows-1255 form; only then does it write a temporary file and rename it
 * over the target. Loading reads the whole file through Reader, decodes every line, and parses the
 * options and entries into new objects before assigning them to the caller's, so a failed load
 * leaves those unchanged.
 */
#include "plan/DefinitionsFile.h"

#include "plan/PlanError.h"
#include "text/NewFunction.h"
#include "text/NumberText.h"
#include "text/Windows1255.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace darvona {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Eight flags followed by the separator text.
constexpr int kOptionFields = 9;
constexpr std::string_view kAllWeekdays = "1234567";

std::string FileLabel(const std::filesystem::path& file) {
    return file.string();
}

// Each bar starts a new field, so n bars give n+1 fields: "a||b" gives "a", "" and "b", and an
// empty line gives a single empty field.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar = line.find('|'); bar != std::string_view::npos;
         bar = line.find('|', start)) {
        fields.emplace_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

// A text that holds the field separator or a line end would come back as other fields or
// lines, so it is refused rather than saved in a form that loads differently.
void CheckStorable(const std::filesystem::path& file, std::string_view text,
                   const std::string& where) {
    // A separator of "a|b" would be read back as two fields, which would shift every field after
    // it.
    if (text.find_first_of("|\r\n") != std::string_view::npos)
        throw PlanError("cannot save " + FileLabel(file) + ": " + where + " holds \"" +
                        std::string(text) + "\", and \"|\" or a line break cannot be stored");
}

// An encoding failure becomes a PlanError that names the file and where the text came from.
std::string EncodeLine(const std::filesystem::path& file, const std::string& line,
                       const std::string& where) {
    try {
        return Utf8ToWindows1255(line);
    } catch (const EncodingError& e) {
        throw PlanError("cannot save " + FileLabel(file) + ": " + where +
                        " cannot be written in Windows-1255: " + e.what());
    }
}

// The flags are written in the order Reader::options reads them back, as fields 1 to 8, with the
// separator as field 9; with every flag off and separator "-" the line is "0|0|0|0|0|0|0|0|-".
std::string OptionsLine(const std::filesystem::path& file, const OutputOptions& o) {
    CheckStorable(file, o.TxtSplit, "the separator");
    const auto digit = [](bool on) { return on ? "1" : "0"; };
    std::string line;
    for (const bool value : {o.OptOutlookPersonal, o.ChkWeekDay, o.ChkHDate, o.ChkLDate, o.ChkTime,
                             o.ChkDuring, o.ChkSeferName, o.ChkGrouping}) {
        line += digit(value);
        line += '|';
    }
    return line + o.TxtSplit;
}

// Each field is checked before it is joined, and the message counts entries from 1, matching what
// the user sees.
std::string EntryLine(const std::filesystem::path& file, const StudyEntry& entry, int row) {
    std::string line;
    for (int k = 1; k <= StudyEntry::kFieldCount; ++k) {
        const std::string where =
            "entry " + std::to_string(row + 1) + " field " + std::to_string(k);
        CheckStorable(file, entry.field(k), where);
        if (k > 1)
            line += '|';
        line += entry.field(k);
    }
    return line;
}

// The whole file is built in memory first, so an entry that cannot be stored throws before
// anything is written. Every line, the last included, ends in CR LF.
std::string FileText(const std::filesystem::path& file, const OutputOptions& options,
                     const StudyList& list) {
    // The options line is labelled by the separator, the only free text it holds.
    std::string text = EncodeLine(file, OptionsLine(file, options), "the separator");
    text += kLineEnd;
    for (int row = 0; row < list.ListCount(); ++row) {
        text += EncodeLine(file, EntryLine(file, list.entry(row), row),
                           "entry " + std::to_string(row + 1));
        text += kLineEnd;
    }
    return text;
}

[[noreturn]] void SaveFailed(const std::filesystem::path& file, const std::string& reason) {
    throw PlanError("cannot save " + FileLabel(file) + ": " + reason);
}

// The new text goes to a file beside the target first, so a failure at any point leaves the
// previous definitions file whole; the rename then replaces it in one step.
void WriteAtomically(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary file sits beside the target, as the target name plus ".saving"; a leftover one
    // from an earlier run is truncated.
    std::filesystem::path temporary = file;
    temporary += ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            SaveFailed(file, std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check catches write errors that show up only when the buffer reaches
        // the file, before the rename can replace the target with a partial file.
        out.flush();
        if (!out) {
            const std::string reason = std::strerror(errno);
            // Closed before it is removed, so the file is no longer held open by the stream.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            SaveFailed(file, reason);
        }
    }
    std::error_code error;
    // On failure the temporary file is removed, and the target keeps its previous contents.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        SaveFailed(file, error.message());
    }
}

// Reading: every failure names the file and the line (from 1).
class Reader {
  public:
    explicit Reader(const std::filesystem::path& file) : m_file(file) {}

    [[noreturn]] void fail(int line, const std::string& problem) const {
        std::string message = FileLabel(m_file) + ": ";
        if (line > 0)
            message += "line " + std::to_string(line) + ": ";
        throw PlanError(message + problem);
    }

    std::string readAll() const {
        std::error_code ignored;
        // Checked first, so a folder gets its own message instead of an open or read failure.
        if (std::filesystem::is_directory(m_file, ignored))
            fail(0, "cannot open the file: it is a folder");
        std::ifstream in(m_file, std::ios::binary);
        if (!in)
            fail(0, std::string("cannot open the file: ") + std::strerror(errno));
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Only a hard read error is reported here; a file of zero bytes reads as empty text, and
        // OpenDefinations rejects it.
        if (in.bad())
            fail(0, std::string("cannot read the file: ") + std::strerror(errno));
        return std::move(bytes).str();
    }

    // The file's lines without their ends; CR LF, LF alone and a last line without an end
    // are all accepted.
    std::vector<std::string> lines(const std::string& bytes) const {
        std::vector<std::string> result;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
            if (end == std::string::npos)
                end = bytes.size();
            // Only a CR right before the LF, or at the very end of the file, is dropped; a CR
            // inside the line is kept.
            if (end > start && bytes[end - 1] == '\r')
                --end;
            // The line number passed on counts from 1, for decoding error messages.
            result.push_back(decode(bytes.substr(start, end - start), result.size() + 1));
            start = next;
        }
        return result;
    }

    // Fields beyond the ninth are ignored, and any nonzero number turns a flag on, so "2" reads as
    // on.
    OutputOptions options(const std::string& line) const {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() < kOptionFields)
            fail(1, "the options line has " + std::to_string(fields.size()) + " fields; it needs " +
                        std::to_string(kOptionFields));
        const auto flag = [&](std::size_t k) {
            const std::optional<int> value = ParseNumber(fields[k - 1]);
            if (!value)
                fail(1, "options field " + std::to_string(k) + " is \"" + fields[k - 1] +
                            "\", not a number");
            return *value != 0;
        };
        OutputOptions o;
        o.OptOutlookPersonal = flag(1);
        o.ChkWeekDay = flag(2);
        o.ChkHDate = flag(3);
        o.ChkLDate = flag(4);
        o.ChkTime = flag(5);
        o.ChkDuring = flag(6);
        o.ChkSeferName = flag(7);
        o.ChkGrouping = flag(8);
        o.TxtSplit = fields[8];
        return o;
    }

    // An entry one field short, with one bar fewer than a full entry, gets the weekday field
    // appended; fields beyond the full count are ignored.
    StudyEntry entry(std::string line, int lineNumber) const {
        if (line.empty())
            fail(lineNumber, "the line is empty; an entry needs 15 fields");
        const int bars = StrCount(line, "|");
        if (bars == StudyEntry::kFieldCount - 2) {
            line += '|';
            line += kAllWeekdays; // entries from before the weekday mask studied every day
        } else if (bars < StudyEntry::kFieldCount - 2) {
            fail(lineNumber, "the entry has " + std::to_string(bars + 1) +
                                 " fields; it needs 15 (or 14 without the weekdays)");
        }
        const std::vector<std::string> fields = SplitFields(line);
        StudyEntry entry;
        for (int k = 1; k <= StudyEntry::kFieldCount; ++k)
            entry.setField(k, fields[k - 1]);
        return entry;
    }

  private:
    std::string decode(const std::string& bytes, std::size_t lineNumber) const {
        try {
            return Windows1255ToUtf8(bytes);
        } catch (const EncodingError& e) {
            fail(static_cast<int>(lineNumber), std::string("not Windows-1255 text: ") + e.what());
        }
    }

    // Held by reference: a Reader must not outlive the path it was given, as it does not in
    // OpenDefinations, where both live in the same call.
    const std::filesystem::path& m_file;
};

} // namespace

void SaveDefinations(const std::filesystem::path& FName, const OutputOptions& options,
                     const StudyList& list) {
    // FileText runs to the end, throwing on any text it cannot store, before WriteAtomically
    // touches the disk.
    WriteAtomically(FName, FileText(FName, options, list));
}

void OpenDefinations(const std::filesystem::path& FName, OutputOptions& options, StudyList& list) {
    const Reader reader(FName);
    const std::vector<std::string> lines = reader.lines(reader.readAll());
    // Only a file with no bytes gives no lines; a file holding only a line end gives one empty
    // options line, and options() rejects that for having too few fields.
    if (lines.empty())
        reader.fail(0, "the file is empty; it needs an options line");
    const OutputOptions newOptions = reader.options(lines.front());
    StudyList newList;
    // Entries start at the file's second line, so vector index i is reported as line i+1.
    for (std::size_t i = 1; i < lines.size(); ++i)
        newList.append(reader.entry(lines[i], static_cast<int>(i + 1)));
    // Both are assigned only after every line has parsed.
    options = newOptions;
    list = std::move(newList);
}

} // namespace darvona
