#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What viewers and printers see of a PDF file, read with poppler-utils and qpdf.
namespace darvona::test {

struct CommandOutput {
    int status = -1;
    std::string out; // standard output and standard error together
};

// Runs a shell command line and collects what it prints.
CommandOutput RunCommand(const std::string& command);

// pdfinfo's "Pages:" and "Page size:" ("842 x 595 pts (A4)").
int PdfPageCount(const std::filesystem::path& pdf);
std::string PdfPageSize(const std::filesystem::path& pdf);

// pdftotext of one page (from 1) or, with 0, of the whole document, without the direction
// marks it wraps runs in.
std::string PdfText(const std::filesystem::path& pdf, int page = 0);

// The lines of pdffonts that name a font, each with its "emb" column.
std::vector<std::string> PdfFontRows(const std::filesystem::path& pdf);

// The runs of Hebrew letters in a text, in the order they come. Punctuation between words is
// left out: an extractor places a colon or a parenthesis between right-to-left words as it sees
// fit, but the letters and the words come in reading order.
std::vector<std::string> HebrewWords(std::string_view text);

// True when the Hebrew words of `sample` come one after another, in order, in `text`.
bool HasHebrewInOrder(std::string_view text, std::string_view sample);

} // namespace darvona::test
