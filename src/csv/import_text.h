#pragma once
// An imported file's bytes: UTF-8 (with or without a byte-order mark) or
// GB18030, told apart by which of them the bytes are. UTF-8 is converted
// to the code page field by field as the rows are read (see CsvReader).
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

struct ImportText {
  std::string_view text;      // the file's bytes, byte-order mark removed
  std::vector<int> badLines;  // lines (from 1, ascending) with bytes that are no text
  bool utf8 = true;           // what the file was written in

  // True when a line from first to last (inclusive) is one of badLines.
  bool HasBadLine(int first, int last) const;
};

// bytes must outlive the result.
ImportText DecodeImportText(std::string_view bytes);

}  // namespace kelvo
