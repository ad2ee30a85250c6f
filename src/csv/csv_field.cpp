// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/csv_field.h"

#include <array>
#include <cstring>

#include "platform/byte_scan.h"
#include "platform/codepage.h"

namespace kelvo {

namespace {

// This table serves ./bench's "CSV export" row.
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

CsvReader::CsvReader(std::string_view text, char delimiter, bool fromUtf8, int firstLine)
    : m_text(text), m_delimiter(delimiter), m_line(firstLine), m_fromUtf8(fromUtf8) {}

bool CsvReader::Next(CsvRow& row) {
  if (m_pos >= m_text.size()) return false;
  row.firstLine = m_line;
  row.unterminatedQuote = false;
  row.m_storage.clear();
  m_spans.clear();
  const char* const base = m_text.data();
  const size_t n = m_text.size();
  size_t i = m_pos;
  for (;;) {
    if (i < n && base[i] == '"') {
      const size_t start = row.m_storage.size();
      // Each run between quotes is put on its own: converting the whole text
      // first would also see the quotes between them.
      auto put = [&](size_t from, size_t to) {
        if (m_fromUtf8)
          AppendUtf8AsCodePage(std::string_view(base + from, to - from), row.m_storage);
        else
          row.m_storage.append(base + from, to - from);
      };
      // Quoted: up to a quote that is not doubled; line breaks are part of it.
      ++i;
      for (;;) {
        const void* q = std::memchr(base + i, '"', n - i);
        const size_t end = q ? static_cast<size_t>(static_cast<const char*>(q) - base) : n;
        for (size_t k = i; k < end; ++k)
          if (base[k] == '\n') ++m_line;
        put(i, end);
        if (q == nullptr) {
          row.unterminatedQuote = true;
          i = n;
          break;
        }
        i = end + 1;
        if (i < n && base[i] == '"') {
          row.m_storage += '"';
          ++i;
          continue;
        }
        break;
      }
      // Anything between the closing quote and the delimiter is kept as it is.
      size_t k = i;
      while (k < n && base[k] != m_delimiter && base[k] != '\n' && base[k] != '\r') ++k;
      put(i, k);
      i = k;
      m_spans.push_back({true, start, row.m_storage.size() - start});
    } else {
      bool nonAscii = false;
      const size_t k =
          static_cast<size_t>(FindAnyOf3(base + i, base + n, m_delimiter, '\n', '\r', nonAscii) - base);
      if (m_fromUtf8 && nonAscii) {
        const size_t start = row.m_storage.size();
        AppendUtf8AsCodePage(std::string_view(base + i, k - i), row.m_storage);
        m_spans.push_back({true, start, row.m_storage.size() - start});
      } else {
        m_spans.push_back({false, i, k - i});
      }
      i = k;
    }
    if (i < n && base[i] == m_delimiter) {
      ++i;
      continue;
    }
    break;
  }
  // The views are made once the row's storage no longer grows.
  row.fields.resize(m_spans.size());
  for (size_t k = 0; k < m_spans.size(); ++k) {
    const Span& span = m_spans[k];
    row.fields[k] = std::string_view((span.own ? row.m_storage.data() : base) + span.start, span.size);
  }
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
