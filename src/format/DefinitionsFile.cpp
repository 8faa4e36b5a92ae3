#include "format/DefinitionsFile.h"

#include "errors/PlanError.h"
#include "format/EntryCodec.h"
#include "format/EntryFields.h"
#include "format/SafeFile.h"
#include "format/ScheduleFormats.h"
#include "format/WholeFile.h"
#include "plan/PlanLinks.h"
#include "text/NumberText.h"
#include "text/Utf8.h"
#include "text/Windows1255.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace darvona {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kOptionFields = 9;
// Options fields added later, numbered from 1 like the first nine; older versions read only
// those and ignore the rest of the line.
constexpr int kReminderField = 10;
constexpr int kOutsideIsraelField = 11;
constexpr int kFestivalsField = 12;
constexpr int kPrintLayoutField = 13;
constexpr int kPaperField = 14;
constexpr std::string_view kAllWeekdays = "1234567";
// The options take the file's first line; the entries, from row 0, the lines after it.
constexpr int kFirstEntryLine = 2;

// The fields a line has: one more than its separators, counted in a type that cannot overflow
// for any line that fits in memory.
std::size_t FieldCount(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '|')) + 1;
}

// The first `most` fields of the line; the rest are not read (a later version's, or a damaged
// line's thousands).
std::vector<std::string> SplitFields(std::string_view line, std::size_t most) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < most) {
        const std::size_t bar = line.find('|', start);
        fields.emplace_back(line.substr(start, bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return fields;
}

// A control character as the separator would put raw control bytes into every line of the
// schedule and onto the terminal; the tab is the one a stored plan may use.
bool IsControlSeparator(std::string_view separator) {
    constexpr char kTab = '\t';
    constexpr unsigned char kLastControl = 0x1F;
    constexpr unsigned char kDelete = 0x7F;
    if (separator.size() != 1 || separator[0] == kTab)
        return false;
    const auto c = static_cast<unsigned char>(separator[0]);
    return c <= kLastControl || c == kDelete;
}

// A text that holds the field separator or a line end would come back as other fields or
// lines, so it is refused rather than saved in a form that loads differently.
bool Storable(std::string_view text) {
    return text.find_first_of("|\r\n") == std::string_view::npos;
}

// The line in the file's code page; `refuse` builds the error for a character it lacks.
template <typename Refusal> std::string EncodeLine(const std::string& line, const Refusal& refuse) {
    const std::string_view outside = FirstOutsideWindows1255(line);
    if (!outside.empty())
        throw refuse(std::string(outside), CodePointName(outside));
    return Utf8ToWindows1255(line);
}

// The format's stored code comes from the table of formats. Older versions read any non-zero
// code as the personal format, so a plan of a later format still loads there.
std::string OptionsLine(const OutputOptions& o, const PlanSettings& plan) {
    if (!Storable(o.TxtSplit))
        throw PlanError(ErrorCode::SeparatorNotStored, {o.TxtSplit});
    // Saved, it would be refused when read.
    if (IsControlSeparator(o.TxtSplit))
        throw PlanError(ErrorCode::SeparatorControl, {CodePointName(o.TxtSplit)});
    const auto digit = [](bool on) { return on ? "1" : "0"; };
    std::string line = std::to_string(FormatInfo(o.OptOutlook).storedCode);
    for (const bool value : {o.ChkWeekDay, o.ChkHDate, o.ChkLDate, o.ChkTime, o.ChkDuring,
                             o.ChkSeferName, o.ChkGrouping}) {
        line += '|';
        line += digit(value);
    }
    line += '|';
    line += o.TxtSplit;
    // The later fields are written only as far as one of them holds something, so a plan
    // without them is saved as older versions saved it.
    const bool festivalFlags = plan.outsideIsrael || o.ChkFestivals;
    const bool printChoices = o.printLayout != PrintLayout::Month || o.paper != PaperSize::A4;
    if (o.reminderMinutes || festivalFlags || printChoices) {
        line += '|';
        if (o.reminderMinutes)
            line += std::to_string(*o.reminderMinutes);
    }
    if (festivalFlags || printChoices) {
        line += '|';
        line += digit(plan.outsideIsrael);
        line += '|';
        line += digit(o.ChkFestivals);
    }
    if (printChoices) {
        line += '|';
        line += std::to_string(static_cast<int>(o.printLayout));
        line += '|';
        line += std::to_string(static_cast<int>(o.paper));
    }
    return line;
}

// The fields joined by "|"; typed values and the texts of a file read never hold one.
std::string EntryLine(const StudyEntry& entry) {
    std::string line;
    for (int k = 1; k <= entry.storedFieldCount(); ++k) {
        if (k > 1)
            line += '|';
        line += entry.field(k);
    }
    return line;
}

// An entry whose study was not changed since it was read is written as it was read; when what
// the plan tracks of it changed, with the new tracking in place of the old.
std::string StoredLine(const StudyList& list, int row) {
    const std::string& source = list.sourceText(row);
    const TypedEntry& entry = list.entry(row);
    if (source.empty())
        return EntryLine(WriteEntry(entry));
    const bool trackedInSource = FieldCount(source) > std::size_t{fields::kIdentity - 1};
    if (entry.tracking.empty() && !trackedInSource)
        return source;
    const std::vector<std::string> read = SplitFields(source, StudyEntry::kFieldCount);
    StudyEntry stored;
    for (std::size_t k = 1; k <= read.size(); ++k)
        stored.setField(static_cast<int>(k), read[k - 1]);
    // The text read holds this tracking (a date as "1/1/2027" stays so); it was read before, so
    // it reads again.
    if (ReadEntry(stored, row).tracking == entry.tracking)
        return source;
    const StudyEntry tracked = WriteEntry(entry);
    for (int k = fields::kIdentity; k <= StudyEntry::kFieldCount; ++k)
        stored.setField(k, tracked.field(k));
    return EntryLine(stored);
}

std::string FileText(const OutputOptions& options, const StudyList& list) {
    std::string text =
        EncodeLine(OptionsLine(options, list.settings()), [](std::string c, std::string name) {
            return PlanError(ErrorCode::SeparatorNotCoded, {std::move(c), std::move(name)});
        });
    text += kLineEnd;
    for (int row = 0; row < list.ListCount(); ++row) {
        text += Utf8ToWindows1255(StoredLine(list, row));
        text += kLineEnd;
    }
    return text;
}

// The marks a Unicode editor puts in front of its text, longest first.
struct ByteOrderMark {
    std::string_view bytes;
    std::string_view encoding;
};
constexpr std::array<ByteOrderMark, 5> kByteOrderMarks = {{
    {"\xEF\xBB\xBF", "UTF-8"},
    {std::string_view("\xFF\xFE\0\0", 4), "UTF-32"},
    {std::string_view("\0\0\xFE\xFF", 4), "UTF-32"},
    {"\xFF\xFE", "UTF-16"},
    {"\xFE\xFF", "UTF-16"},
}};

std::string HexByte(unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

bool Decodes(char byte) {
    try {
        Windows1255ToUtf8(std::string_view(&byte, 1));
        return true;
    } catch (const EncodingError&) {
        return false;
    }
}

// The lines of the file's bytes, one at a time and without their ends. CR LF, LF and CR alone
// all end a line (old editors write CR alone), and the last line may have no end.
class LineCursor {
  public:
    explicit LineCursor(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<std::string_view> next() {
        if (m_start >= m_bytes.size())
            return std::nullopt;
        std::size_t end = m_bytes.find_first_of("\r\n", m_start);
        std::size_t after = end + 1;
        if (end == std::string_view::npos)
            end = after = m_bytes.size();
        else if (m_bytes[end] == '\r' && after < m_bytes.size() && m_bytes[after] == '\n')
            ++after;
        const std::string_view line = m_bytes.substr(m_start, end - m_start);
        m_start = after;
        return line;
    }

  private:
    std::string_view m_bytes;
    std::size_t m_start = 0;
};

// Reading: every failure names the file and the line (from 1).
class Reader {
  public:
    explicit Reader(const std::filesystem::path& file) : m_file(file) {}

    [[noreturn]] void fail(int line, ErrorCode code, std::vector<std::string> values = {},
                           int error = 0) const {
        throw PlanError(code, std::move(values), error).at(m_file.string(), line);
    }

    std::string readAll() const { return ReadWholeFile(m_file, kLargestDefinitionsFile); }

    void refuseByteOrderMark(std::string_view bytes) const {
        for (const ByteOrderMark& mark : kByteOrderMarks)
            if (bytes.substr(0, mark.bytes.size()) == mark.bytes)
                fail(1, ErrorCode::ByteOrderMark, {std::string(mark.encoding)});
    }

    // Line `lineNumber` (from 1) of the file, decoded.
    std::string decode(std::string_view bytes, int lineNumber) const {
        try {
            return Windows1255ToUtf8(bytes);
        } catch (const EncodingError&) {
        }
        if (IsUtf8(bytes))
            fail(lineNumber, ErrorCode::Utf8Line);
        // The first byte the code page leaves undefined; the whole line failed, so there is one.
        std::size_t at = 0;
        while (at + 1 < bytes.size() && Decodes(bytes[at]))
            ++at;
        fail(lineNumber, ErrorCode::NotCodePage,
             {HexByte(static_cast<unsigned char>(bytes[at])), std::to_string(at + 1)});
    }

    // The options line: the output options, and the plan's settings that share the line.
    OutputOptions options(const std::string& line, PlanSettings& plan) const {
        const std::size_t count = FieldCount(line);
        if (count < kOptionFields)
            fail(1, ErrorCode::OptionsFieldCount, {std::to_string(count)});
        const std::vector<std::string> fields = SplitFields(line, kPaperField);
        const auto number = [&](std::size_t k) {
            const std::optional<int> value = ParseNumber(fields[k - 1]);
            if (!value)
                fail(1, ErrorCode::OptionNotNumber, {std::to_string(k), fields[k - 1]});
            return *value;
        };
        const auto flag = [&](std::size_t k) { return number(k) != 0; };
        OutputOptions o;
        o.OptOutlook = FormatFromStoredCode(number(1));
        o.ChkWeekDay = flag(2);
        o.ChkHDate = flag(3);
        o.ChkLDate = flag(4);
        o.ChkTime = flag(5);
        o.ChkDuring = flag(6);
        o.ChkSeferName = flag(7);
        o.ChkGrouping = flag(8);
        o.TxtSplit = fields[8];
        // The window takes one character; a longer one is a damaged file that would repeat
        // itself in every column of every line.
        if (Utf8CharacterCount(o.TxtSplit) > 1)
            fail(1, ErrorCode::SeparatorTooLong, {o.TxtSplit});
        if (IsControlSeparator(o.TxtSplit))
            fail(1, ErrorCode::SeparatorControl, {CodePointName(o.TxtSplit)});
        if (fields.size() >= std::size_t{kReminderField} && !fields[kReminderField - 1].empty())
            o.reminderMinutes = reminder(fields[kReminderField - 1]);
        // Fields older versions did not write: absent or empty is off.
        const auto laterFlag = [&](std::size_t k) {
            return k <= fields.size() && !fields[k - 1].empty() && flag(k);
        };
        plan.outsideIsrael = laterFlag(kOutsideIsraelField);
        o.ChkFestivals = laterFlag(kFestivalsField);
        // A layout or paper this version does not know reads as the first one.
        if (laterFlag(kPrintLayoutField) && number(kPrintLayoutField) == 1)
            o.printLayout = PrintLayout::Agenda;
        if (laterFlag(kPaperField) && number(kPaperField) == 1)
            o.paper = PaperSize::Letter;
        return o;
    }

    // The entry of a line that is not empty; its notes are added to `notes`.
    // The entry of a line that is not empty, and the text it is saved as while it is not
    // changed; its notes are added to `notes`.
    std::pair<TypedEntry, std::string> entry(std::string line, int lineNumber, Notes& notes) const {
        const std::size_t count = FieldCount(line);
        const auto legacyCount = static_cast<std::size_t>(StudyEntry::kBaseFieldCount - 1);
        if (count == legacyCount) {
            line += '|';
            line += kAllWeekdays; // entries from before the weekday mask studied every day
        } else if (count < legacyCount) {
            fail(lineNumber, ErrorCode::EntryFieldCount, {std::to_string(count)});
        }
        // Fields a later version may add after ours are left alone.
        const std::vector<std::string> fields = SplitFields(line, StudyEntry::kFieldCount);
        StudyEntry stored;
        for (std::size_t k = 1; k <= fields.size(); ++k)
            stored.setField(static_cast<int>(k), fields[k - 1]);
        Notes entryNotes;
        TypedEntry entry;
        try {
            entry = ReadEntry(stored, lineNumber - kFirstEntryLine, &entryNotes);
        } catch (PlanError& e) {
            e.at(m_file.string(), lineNumber);
            throw;
        }
        for (Note& note : entryNotes)
            notes.push_back(std::move(note.at(m_file.string(), lineNumber)));
        return {std::move(entry), EntryLine(stored)};
    }

  private:
    int reminder(const std::string& field) const {
        const std::optional<int> minutes = ParseNumber(field);
        if (!minutes || *minutes > kMaxReminderMinutes)
            fail(1, ErrorCode::ReminderNotMinutes, {field, std::to_string(kMaxReminderMinutes)});
        return *minutes;
    }

    const std::filesystem::path& m_file;
};

// A link to no entry, or a chain of links that comes back, is an error at the row holding it.
void checkLinks(const Reader& reader, const StudyList& list) {
    int badRow = 0;
    try {
        CheckLinks(list, &badRow);
    } catch (const PlanError& e) {
        reader.fail(badRow + kFirstEntryLine, e.code(), e.values());
    }
}

} // namespace

void SaveDefinations(const std::filesystem::path& FName, const OutputOptions& options,
                     const StudyList& list) {
    std::string text;
    try {
        text = FileText(options, list);
    } catch (PlanError& e) {
        e.at(FName.string());
        throw;
    }
    SafeFile file(FName);
    file.stream() << text;
    file.commit();
}

StudyEntry SavedFields(const StudyList& list, int row) {
    StudyEntry stored;
    const std::vector<std::string> fields =
        SplitFields(StoredLine(list, row), StudyEntry::kFieldCount);
    for (std::size_t k = 1; k <= fields.size(); ++k)
        stored.setField(static_cast<int>(k), fields[k - 1]);
    return stored;
}

Notes OpenDefinations(const std::filesystem::path& FName, OutputOptions& options, StudyList& list) {
    try {
        const Reader reader(FName);
        const std::string bytes = reader.readAll();
        reader.refuseByteOrderMark(bytes);
        LineCursor lines(bytes);
        const std::optional<std::string_view> first = lines.next();
        if (!first)
            reader.fail(0, ErrorCode::EmptyDefinitions);
        PlanSettings settings;
        const OutputOptions newOptions = reader.options(reader.decode(*first, 1), settings);
        StudyList newList;
        newList.setSettings(settings);
        Notes notes;
        // Empty lines after the last entry are what editors leave; one before an entry is not.
        int firstEmptyLine = 0;
        for (int lineNumber = kFirstEntryLine;
             const std::optional<std::string_view> line = lines.next(); ++lineNumber) {
            if (line->empty()) {
                firstEmptyLine = firstEmptyLine == 0 ? lineNumber : firstEmptyLine;
                continue;
            }
            if (firstEmptyLine != 0)
                reader.fail(firstEmptyLine, ErrorCode::EmptyLine);
            auto [entry, text] = reader.entry(reader.decode(*line, lineNumber), lineNumber, notes);
            newList.append(std::move(entry), std::move(text));
        }
        checkLinks(reader, newList);
        options = newOptions;
        list = std::move(newList);
        return notes;
    } catch (const std::bad_alloc&) {
        throw PlanError(ErrorCode::OutOfMemory).at(FName.string());
    }
}

} // namespace darvona
