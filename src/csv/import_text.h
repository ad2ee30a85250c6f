// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An imported file's bytes: UTF-8 (with or without a byte-order mark),
// UTF-16 with a byte-order mark (made UTF-8 first) or GB18030, the last two
// told apart by which of them the bytes are. UTF-8 is converted to the code
// page field by field as the rows are read (see CsvReader).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// The encodings a file may be read in. Files without a Unicode byte-order
// mark that are not UTF-8 are read in the one their bytes show best
// (ReadImportSource); the user may choose any of them.
enum class TextEncoding : std::uint8_t { kUtf8, kGb18030, kWindows1252, kIso885915 };
inline constexpr int kTextEncodingCount = 4;

struct ImportText {
  ImportText() = default;
  ImportText(const ImportText&) = delete;
  ImportText& operator=(const ImportText&) = delete;

  std::string_view text;      // the file's bytes, byte-order mark removed (or converted)
  std::string converted;      // a UTF-16 file as UTF-8 (text points here)
  std::vector<int> badLines;  // lines (from 1, ascending) with bytes that are no text
  bool utf8 = true;           // text is UTF-8 (else GB18030)
  TextEncoding encoding = TextEncoding::kUtf8;  // what the file was written in
  // No byte-order mark and not UTF-8: the encoding is only a first guess.
  bool undecided = false;

  // True when a line from first to last (inclusive) is one of badLines.
  bool HasBadLine(int first, int last) const;
};

// Fills result (fresh); bytes must outlive it. result.text may point into
// result.converted, so result is made in place and never copied. With an
// encoding given, a file without a byte-order mark is read in it; else in
// UTF-8 when it is, else in GB18030 (undecided).
void DecodeImportText(std::string_view bytes, ImportText& result,
                      std::optional<TextEncoding> encoding = std::nullopt);

// How many characters of the file's start read in encoding are ones text
// seldom holds: bytes that are no character, GB18030 outside its common
// Chinese block, Latin letters and signs next to one another.
size_t UnlikelyCharacters(std::string_view bytes, TextEncoding encoding);

}  // namespace kelvo
