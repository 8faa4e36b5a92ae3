/*
 * Turns a PDF into values a test can compare by running poppler-utils programs through a shell
 * pipe and reading what they print. RunCommand is the one path to every tool. InfoField picks a
 * labelled line from pdfinfo, PdfText strips the embedding marks pdftotext adds, and PdfFontRows
 * drops the pdffonts headings. HebrewWords reduces UTF-8 text to runs of Hebrew letters, which
 * HasHebrewInOrder matches as a contiguous sequence, so punctuation an extractor moved does not
 * matter.
 */
#include "PdfTools.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace darvona::test {
namespace {

// Hebrew letters are U+05D0 to U+05EA: two bytes, 0xD7 then 0x90 to 0xAA.
constexpr unsigned char kHebrewLead = 0xD7;
constexpr unsigned char kFirstLetter = 0x90;
constexpr unsigned char kLastLetter = 0xAA;
// U+202A to U+202E, the embedding marks: 0xE2 0x80 then 0xAA to 0xAE.
constexpr std::string_view kMarkLead = "\xE2\x80";
constexpr unsigned char kFirstMark = 0xAA;
constexpr unsigned char kLastMark = 0xAE;

// Single quotes make the shell pass a path with spaces as one argument.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string WithoutMarks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool mark = text.compare(i, kMarkLead.size(), kMarkLead) == 0 &&
                          i + 2 < text.size() &&
                          static_cast<unsigned char>(text[i + 2]) >= kFirstMark &&
                          static_cast<unsigned char>(text[i + 2]) <= kLastMark;
        // A mark is three bytes: skipping two here and one more with the loop's ++i drops all of
        // them, while every other byte is copied as is.
        if (mark)
            i += 2;
        else
            result += text[i];
    }
    return result;
}

// Returns what follows the label and its padding spaces on the first line that starts with the
// label, so "Pages:          3" gives "3"; it is empty when no line has the label.
std::string InfoField(const std::filesystem::path& pdf, std::string_view field) {
    std::istringstream lines(RunCommand("pdfinfo " + Quoted(pdf)).out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(field)) {
            const std::size_t value = line.find_first_not_of(' ', field.size());
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    return {};
}

} // namespace

// Standard error is merged into out. Status stays -1 when the pipe cannot be opened or the command
// did not exit normally; otherwise it is the exit code.
CommandOutput RunCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        result.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

int PdfPageCount(const std::filesystem::path& pdf) {
    const std::string pages = InfoField(pdf, "Pages:");
    // Gives -1 when pdfinfo printed no Pages line; a value without leading digits makes std::stoi
    // throw.
    return pages.empty() ? -1 : std::stoi(pages);
}

std::string PdfPageSize(const std::filesystem::path& pdf) {
    return InfoField(pdf, "Page size:");
}

std::string PdfText(const std::filesystem::path& pdf, int page) {
    // With page 0 no range is passed and the whole document is extracted; the "-" sends the text
    // to standard output.
    const std::string pages =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return WithoutMarks(RunCommand("pdftotext" + pages + " " + Quoted(pdf) + " -").out);
}

std::vector<std::string> PdfFontRows(const std::filesystem::path& pdf) {
    std::istringstream lines(RunCommand("pdffonts " + Quoted(pdf)).out);
    std::vector<std::string> rows;
    std::string line;
    // Two heading lines, then a font a line.
    for (int heading = 0; heading < 2 && std::getline(lines, line); ++heading) {
    }
    while (std::getline(lines, line))
        if (!line.empty())
            rows.push_back(line);
    return rows;
}

std::vector<std::string> HebrewWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // Any byte that does not start a letter pair ends the current word, so "שבת: א" gives two
        // words; next is 0 at the last byte so nothing past the end is read.
        if (lead == kHebrewLead && next >= kFirstLetter && next <= kLastLetter) {
            word += text.substr(i, 2);
            ++i;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

bool HasHebrewInOrder(std::string_view text, std::string_view sample) {
    const std::vector<std::string> words = HebrewWords(text);
    const std::vector<std::string> wanted = HebrewWords(sample);
    // An empty sample gives false, because std::search would otherwise find an empty range at the
    // start.
    return !wanted.empty() &&
           std::search(words.begin(), words.end(), wanted.begin(), wanted.end()) != words.end();
}

} // namespace darvona::test
