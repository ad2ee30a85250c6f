#include "csv/csv_field.h"

#include <array>
#include <cstring>

#include "platform/byte_scan.h"
#include "platform/codepage.h"

namespace kelvo {

namespace {

// The bytes that put a field in quotes; a table, as every byte of every
// exported text is looked up.
constexpr auto kQuotedBytes = [] {
  std::array<bool, 256> quoted{};
  for (const char c : {',', '"', ';', '\t', '\r', '\n'}) quoted[static_cast<unsigned char>(c)] = true;
  return quoted;
}();

}  // namespace

bool CsvFieldNeedsQuotes(std::string_view text) {
  if (!text.empty() &&
      (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' || text.back() == '\t'))
    return true;
  for (const char c : text)
    if (kQuotedBytes[static_cast<unsigned char>(c)]) return true;
  return false;
}

char* PutCsvField(char* p, std::string_view text) {
  if (!CsvFieldNeedsQuotes(text)) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
  }
  *p++ = '"';
  for (const char c : text) {
    if (c == '"') *p++ = '"';
    *p++ = c;
  }
  *p++ = '"';
  return p;
}

CsvReader::CsvReader(std::string_view text, char delimiter, bool fromUtf8)
    : m_text(text), m_delimiter(delimiter), m_fromUtf8(fromUtf8) {}

bool CsvReader::Next(CsvRow& row) {
  if (m_pos >= m_text.size()) return false;
  row.firstLine = m_line;
  row.unterminatedQuote = false;
  const char* const base = m_text.data();
  const size_t n = m_text.size();
  size_t i = m_pos;
  // The row's strings are reused from row to row: most rows have as many
  // fields as the one before, and long fields keep their buffers.
  size_t count = 0;
  for (;;) {
    std::string& cell = count < row.fields.size() ? row.fields[count] : row.fields.emplace_back();
    ++count;
    cell.clear();
    if (i < n && base[i] == '"') {
      std::string& field = m_fromUtf8 ? m_quoted : cell;
      field.clear();
      // Quoted: up to a quote that is not doubled; line breaks are part of it.
      ++i;
      for (;;) {
        const void* q = std::memchr(base + i, '"', n - i);
        const size_t end = q ? static_cast<size_t>(static_cast<const char*>(q) - base) : n;
        for (size_t k = i; k < end; ++k)
          if (base[k] == '\n') ++m_line;
        field.append(base + i, end - i);
        if (q == nullptr) {
          row.unterminatedQuote = true;
          i = n;
          break;
        }
        i = end + 1;
        if (i < n && base[i] == '"') {
          field += '"';
          ++i;
          continue;
        }
        break;
      }
      // Anything between the closing quote and the delimiter is kept as it is.
      while (i < n && base[i] != m_delimiter && base[i] != '\n' && base[i] != '\r') field += base[i++];
      if (m_fromUtf8) AppendUtf8AsCodePage(field, cell);
    } else {
      bool nonAscii = false;
      const size_t k =
          static_cast<size_t>(FindAnyOf3(base + i, base + n, m_delimiter, '\n', '\r', nonAscii) - base);
      if (m_fromUtf8 && nonAscii)
        AppendUtf8AsCodePage(std::string_view(base + i, k - i), cell);
      else
        cell.assign(base + i, k - i);
      i = k;
    }
    if (i < n && base[i] == m_delimiter) {
      ++i;
      continue;
    }
    break;
  }
  row.fields.resize(count);
  // The line end: LF, CR LF or a lone CR.
  row.lastLine = m_line;
  if (i < n && base[i] == '\r') ++i;
  if (i < n && base[i] == '\n') ++i;
  ++m_line;
  m_pos = i;
  return true;
}

char GuessDelimiter(std::string_view headerLine) {
  int comma = 0, semicolon = 0, tab = 0;
  bool quoted = false;
  for (char c : headerLine) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    comma += c == ',';
    semicolon += c == ';';
    tab += c == '\t';
  }
  if (tab > comma && tab >= semicolon) return '\t';
  if (semicolon > comma) return ';';
  return ',';
}

std::string_view FirstLine(std::string_view text) {
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace kelvo
