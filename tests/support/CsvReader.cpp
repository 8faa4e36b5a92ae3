/*
 * Parses CSV text for the tests. CsvParser walks a string_view with a single position, m_pos.
 * records() reads records until the text ends. Each record is comma-separated fields that must end
 * in CR LF. Each field is either quoted, with a doubled quote standing for one quote, or plain.
 * Any breach throws a runtime_error that gives the byte offset. ReadWindows1255Csv converts its
 * bytes to UTF-8 before parsing.
 */
#include "CsvReader.h"

#include "text/Windows1255.h"

#include <stdexcept>

namespace darvona::test {
namespace {

class CsvParser {
  public:
    explicit CsvParser(std::string_view text) : m_text(text) {}

    CsvRows records() {
        CsvRows rows;
        // Empty text gives no rows. Because every record must consume its CR LF, the loop stops
        // exactly at the end of the text.
        while (m_pos < m_text.size())
            rows.push_back(record());
        return rows;
    }

  private:
    std::vector<std::string> record() {
        // A record always holds at least one field, so a bare CR LF gives one empty field.
        std::vector<std::string> fields{field()};
        while (m_pos < m_text.size() && m_text[m_pos] == ',') {
            ++m_pos;
            fields.push_back(field());
        }
        // A bare LF, or text ending without CR LF, fails here.
        if (m_text.substr(m_pos, 2) != "\r\n")
            fail("a record must end with CR LF");
        m_pos += 2;
        return fields;
    }

    std::string field() {
        return m_pos < m_text.size() && m_text[m_pos] == '"' ? quoted() : plain();
    }

    std::string plain() {
        // If no delimiter follows, the field runs to the end of the text, and record() then fails
        // for the missing CR LF.
        const std::size_t end = m_text.find_first_of(",\r\n\"", m_pos);
        if (end != std::string_view::npos && m_text[end] == '"')
            fail("a double quote inside an unquoted field");
        std::string value(m_text.substr(m_pos, end - m_pos));
        m_pos = end == std::string_view::npos ? m_text.size() : end;
        return value;
    }

    std::string quoted() {
        std::string value;
        ++m_pos;
        for (;;) {
            const std::size_t quote = m_text.find('"', m_pos);
            if (quote == std::string_view::npos)
                fail("an unclosed double quote");
            value += m_text.substr(m_pos, quote - m_pos);
            m_pos = quote + 1;
            // A doubled quote inside a quoted field stands for one quote: "a""b" reads as a"b.
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                value += '"';
                ++m_pos;
                continue;
            }
            // After a closing quote, only a comma, CR or the end of the text may follow; the end
            // of the text then fails in record().
            if (m_pos < m_text.size() && m_text[m_pos] != ',' && m_text[m_pos] != '\r')
                fail("text after a closing double quote");
            return value;
        }
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("CSV at byte " + std::to_string(m_pos) + ": " + what);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

CsvRows ParseCsv(std::string_view text) {
    return CsvParser(text).records();
}

CsvRows ReadWindows1255Csv(std::string_view bytes) {
    return ParseCsv(Windows1255ToUtf8(bytes));
}

} // namespace darvona::test
