// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts in the core are bytes in the GB18030 code page (a superset of GBK).
// The core's own fixed texts are UTF-8 in the source; CP() converts such a
// literal once and keeps the result.
#include <string>
#include <string_view>

namespace kelvo {

// UTF-8 -> GB18030 bytes, as iconv converts them. Invalid input bytes become '?'.
std::string Utf8ToCodePage(std::string_view utf8);
// The same appended to out. Converting a text in pieces cut at ASCII bytes
// gives the same bytes as converting it whole.
void AppendUtf8AsCodePage(std::string_view utf8, std::string& out);

// Length of the well-formed UTF-8 sequence at p (shortest form, no
// surrogates, at most U+10FFFF), or 0 when p starts none. Inline: the import
// checks every character of a file with it.
inline size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = p[0];
  auto cont = [&](size_t k) { return p + k < end && (p[k] & 0xC0) == 0x80; };
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;
    if (c == 0xED && p[1] >= 0xA0) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;
    if (c == 0xF4 && p[1] >= 0x90) return 0;
    return 4;
  }
  return 0;
}

// True when the whole text is well-formed UTF-8 as Utf8SequenceLength reads
// it; most of it checked 16 bytes at a time.
bool IsUtf8(std::string_view text);

// UTF-16 (without its byte-order mark; little or big endian) -> UTF-8. A
// code unit that is no character (a lone surrogate, an odd last byte)
// becomes the byte 0xFF, which is never part of UTF-8: a later check of the
// text finds it where it was.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// GB18030 bytes -> UTF-8 (iconv). Bytes that do not decode become U+FFFD.
std::string CodePageToUtf8(std::string_view cp);

// Bytes in an encoding iconv knows by the name given ("WINDOWS-1252",
// "ISO-8859-15") -> UTF-8. Bytes that do not decode become U+FFFD.
std::string EncodingToUtf8(std::string_view bytes, const char* iconvName);

// GB18030 -> UTF-8 for many short texts: one converter for all of them,
// ASCII copied as it is. Bytes that do not decode become U+FFFD.
class CodePageToUtf8Converter {
 public:
  CodePageToUtf8Converter();
  ~CodePageToUtf8Converter();
  CodePageToUtf8Converter(const CodePageToUtf8Converter&) = delete;
  CodePageToUtf8Converter& operator=(const CodePageToUtf8Converter&) = delete;

  void Append(std::string_view cp, std::string& out);
  // The same at p, which has room for three bytes per byte of cp; returns
  // the end of what it wrote.
  char* Put(char* p, std::string_view cp);

 private:
  void* m_cd;
  // UTF-8 of every two-byte code (lead 0x81..0xFE, trail 0x40..0xFE), made
  // with iconv on first use; length 0 where the pair is no character.
  struct Utf8Char {
    unsigned char length;
    char bytes[3];
  };
  static const Utf8Char* PairTable();
  const Utf8Char* m_pairs = nullptr;
};

// Strict forms for text from outside: false (out unspecified) when any byte
// sequence does not convert, instead of a replacement.
bool Utf8ToCodePageStrict(std::string_view utf8, std::string& out);
bool CodePageToUtf8Strict(std::string_view cp, std::string& out);

}  // namespace kelvo

// A fixed text of the program, in the code page. Use with string literals only:
//   CP("未知") -> const std::string& holding the GB18030 bytes.
#define CP(literal)                                                        \
  ([]() -> const std::string& {                                            \
    static const std::string converted = ::kelvo::Utf8ToCodePage(literal); \
    return converted;                                                      \
  }())
