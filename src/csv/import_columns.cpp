#include "csv/import_columns.h"

#include <cstring>

#include "csv/import_record.h"
#include "platform/bytestring.h"
#include "platform/codepage.h"

namespace kelvo {

std::string NormalisedHeaderName(std::string_view utf8) {
  std::string s(utf8);
  auto trim = [&] {
    while (!s.empty() && IsAsciiSpace(static_cast<unsigned char>(s.front()))) s.erase(0, 1);
    while (!s.empty() && IsAsciiSpace(static_cast<unsigned char>(s.back()))) s.pop_back();
  };
  trim();
  // "Volume (l)", "金额（元）": the unit is not part of the name.
  for (const std::string_view open : {std::string_view("("), std::string_view("（")}) {
    const size_t at = s.rfind(open);
    if (at != std::string::npos && at > 0 &&
        (s.back() == ')' || (s.size() >= 3 && s.compare(s.size() - 3, 3, "）") == 0)))
      s.erase(at);
  }
  trim();
  std::string out;
  bool blank = false;
  for (char c : s) {
    if (c == ' ' || c == '_' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

std::vector<std::string> NormalisedHeader(const CsvRow& header) {
  std::vector<std::string> names;
  names.reserve(header.fields.size());
  for (const std::string_view field : header.fields)
    names.push_back(NormalisedHeaderName(CodePageToUtf8(field)));
  return names;
}

int FindColumn(const std::vector<std::string>& header, std::initializer_list<std::string_view> names) {
  for (int i = 0; i < static_cast<int>(header.size()); ++i)
    for (std::string_view name : names)
      if (header[static_cast<size_t>(i)] == name) return i;
  return -1;
}

size_t LineCount(std::string_view text) {
  // memchr finds each line end many bytes at a time; counting byte by byte
  // costs more than reading the lines does.
  size_t count = 1;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (const void* q = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
    ++count;
    p = static_cast<const char*>(q) + 1;
  }
  return count;
}

std::string_view FieldAt(const CsvRow& row, int index) {
  if (index < 0 || index >= static_cast<int>(row.fields.size())) return {};
  return row.fields[static_cast<size_t>(index)];
}

bool IsBlankField(std::string_view field) {
  for (char c : field)
    if (!IsAsciiSpace(static_cast<unsigned char>(c))) return false;
  return true;
}

bool IsBlankRow(const CsvRow& row) {
  for (const std::string_view f : row.fields)
    if (!IsBlankField(f)) return false;
  return true;
}

std::string RowTextProblem(const ImportText& text, const CsvRow& row) {
  if (row.unterminatedQuote) return ReasonText("引号没有结束");
  if (text.HasBadLine(row.firstLine, row.lastLine))
    return ReasonText(text.utf8 ? "含有不是UTF-8文字的字节" : "含有不是GB18030文字的字节");
  return {};
}

}  // namespace kelvo
