#pragma once
// An imported file's bytes as code-page text: UTF-8 (with or without a
// byte-order mark) or GB18030, told apart by which of them the bytes are.
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

struct ImportText {
  std::string text;           // code page, byte-order mark removed
  std::vector<int> badLines;  // lines (from 1, ascending) with bytes that are no text
  bool utf8 = true;           // what the file was written in

  // True when a line from first to last (inclusive) is one of badLines.
  bool HasBadLine(int first, int last) const;
};

ImportText DecodeImportText(std::string_view bytes);

}  // namespace kelvo
