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

size_t UnlikelyCharacters(std::string_view bytes, TextEncoding encoding) {
  constexpr size_t kEvidenceBytes = 1 << 18;
  bytes = bytes.substr(0, kEvidenceBytes);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  size_t unlikely = 0;
  switch (encoding) {
    case TextEncoding::kUtf8:
      while ((p = AsciiRunEnd(p, end)) < end) {
        const size_t n = Utf8SequenceLength(p, end);
        if (n == 0) ++unlikely;
        p += n ? n : 1;
      }
      break;
    case TextEncoding::kGb18030:
      while ((p = AsciiRunEnd(p, end)) < end) {
        const size_t n = Gb18030SequenceLength(p, end);
        // GB2312's block (A1..F7, A1..FE) holds the characters of ordinary text.
        if (n != 2 || p[0] < 0xA1 || p[0] > 0xF7 || p[1] < 0xA1) ++unlikely;
        p += n ? n : 1;
      }
      break;
    case TextEncoding::kWindows1252:
    case TextEncoding::kIso885915:
      for (const unsigned char* q = p; q < end; ++q) {
        if (*q < 0x80) continue;
        const bool undefined = encoding == TextEncoding::kWindows1252
                                   ? (*q == 0x81 || *q == 0x8D || *q == 0x8F || *q == 0x90 || *q == 0x9D)
                                   : *q < 0xA0;
        if (undefined || (q > p && q[-1] >= 0x80)) ++unlikely;
      }
      break;
  }
  return unlikely;
}

void DecodeImportText(std::string_view bytes, ImportText& result, std::optional<TextEncoding> encoding) {
  // "Unicode text" of spreadsheet programs: UTF-16 with its byte-order mark.
  const bool le = bytes.substr(0, 2) == "\xFF\xFE", be = bytes.substr(0, 2) == "\xFE\xFF";
  if (le || be) {
    result.converted = Utf16ToUtf8(bytes.substr(2), be);
    bytes = result.converted;
  }
  const bool bom = le || be || bytes.substr(0, 3) == "\xEF\xBB\xBF";
  if (bom && !le && !be) bytes.remove_prefix(3);
  if (bom) encoding = TextEncoding::kUtf8;
  if (encoding == TextEncoding::kWindows1252 || encoding == TextEncoding::kIso885915) {
    // Every byte is a character (or U+FFFD, where Windows-1252 has none).
    result.converted =
        EncodingToUtf8(bytes, encoding == TextEncoding::kWindows1252 ? "WINDOWS-1252" : "ISO-8859-15");
    result.text = result.converted;
    result.encoding = *encoding;
    return;
  }
  auto gbBadLines = [&] {
    return BadLines(bytes, [](const unsigned char* p, const unsigned char* end) {
      return Gb18030SequenceLength(p, end);
    });
  };
  if (encoding == TextEncoding::kGb18030) {
    result.utf8 = false;
    result.encoding = TextEncoding::kGb18030;
    result.text = bytes;
    result.badLines = gbBadLines();
    return;
  }
  // Most files are well-formed UTF-8, which one quick pass shows; lines are
  // counted only in files that are not. Lambdas rather than the functions
  // themselves, so that each check is inlined.
  std::vector<int> utf8Bad;
  if (!IsUtf8(bytes))
    utf8Bad = BadLines(
        bytes, [](const unsigned char* p, const unsigned char* end) { return Utf8SequenceLength(p, end); });
  if (!encoding && !utf8Bad.empty()) {
    result.undecided = true;
    std::vector<int> gbBad = gbBadLines();
    if (gbBad.size() <= utf8Bad.size()) {
      result.utf8 = false;
      result.encoding = TextEncoding::kGb18030;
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
