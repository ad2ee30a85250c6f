// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/import_text.h"

#include <algorithm>

#include "platform/byte_scan.h"
#include "platform/codepage.h"

namespace kelvo {

namespace {

// Length of the GB18030 sequence at p, or 0, by its byte structure: one
// byte, a lead and a trail byte, or four bytes alternating lead and digit.
size_t Gb18030SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  if (c == 0x80 || c == 0xFF || p + 1 >= end) return 0;
  const unsigned char t = p[1];
  if ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFE)) return 2;
  if (t >= 0x30 && t <= 0x39 && p + 3 < end && p[2] >= 0x81 && p[2] <= 0xFE && p[3] >= 0x30 && p[3] <= 0x39)
    return 4;
  return 0;
}

template <typename SequenceLength>
std::vector<int> BadLines(std::string_view text, SequenceLength length) {
  std::vector<int> bad;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  // Lines are counted only up to a bad byte, when there is one.
  const unsigned char* counted = p;
  int line = 1;
  while (p < end) {
    p = AsciiRunEnd(p, end);
    if (p == end) break;
    const size_t n = length(p, end);
    if (n == 0) {
      line += static_cast<int>(std::count(counted, p, '\n'));
      counted = p;
      if (bad.empty() || bad.back() != line) bad.push_back(line);
      ++p;
    } else {
      p += n;
    }
  }
  return bad;
}

}  // namespace

bool ImportText::HasBadLine(int first, int last) const {
  auto it = std::lower_bound(badLines.begin(), badLines.end(), first);
  return it != badLines.end() && *it <= last;
}

void DecodeImportText(std::string_view bytes, ImportText& result) {
  // "Unicode text" of spreadsheet programs: UTF-16 with its byte-order mark.
  const bool le = bytes.substr(0, 2) == "\xFF\xFE", be = bytes.substr(0, 2) == "\xFE\xFF";
  if (le || be) {
    result.converted = Utf16ToUtf8(bytes.substr(2), be);
    bytes = result.converted;
  }
  const bool bom = le || be || bytes.substr(0, 3) == "\xEF\xBB\xBF";
  if (bom && !le && !be) bytes.remove_prefix(3);
  // Most files are well-formed UTF-8, which one quick pass shows; lines are
  // counted only in files that are not. Lambdas rather than the functions
  // themselves, so that each check is inlined.
  std::vector<int> utf8Bad;
  if (!IsUtf8(bytes))
    utf8Bad = BadLines(
        bytes, [](const unsigned char* p, const unsigned char* end) { return Utf8SequenceLength(p, end); });
  if (!bom && !utf8Bad.empty()) {
    std::vector<int> gbBad = BadLines(bytes, [](const unsigned char* p, const unsigned char* end) {
      return Gb18030SequenceLength(p, end);
    });
    if (gbBad.size() <= utf8Bad.size()) {
      result.utf8 = false;
      result.text = bytes;
      result.badLines = std::move(gbBad);
      return;
    }
  }
  // Well-formed UTF-8 always converts: GB18030 covers all of Unicode. Bytes
  // that are no UTF-8 become '?' on lines that are marked bad.
  result.text = bytes;
  result.badLines = std::move(utf8Bad);
}

}  // namespace kelvo
