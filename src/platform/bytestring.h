#pragma once
// Byte-string helpers that follow the code page's double-byte rules.
#include <string>
#include <string_view>

namespace kelvo {

// A GBK/GB18030 lead byte (0x81..0xFE): it and the byte after it form one character.
constexpr bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// ASCII white space: space, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool IsAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Remove ASCII white space at the start / end, stepping over double-byte characters whole.
void TrimLeft(std::string& s);
void TrimRight(std::string& s);
inline void Trim(std::string& s) {
  TrimLeft(s);
  TrimRight(s);
}

// Lower-case copy: ASCII letters only; double-byte characters are left alone.
std::string AsciiLower(std::string_view s);

// Multibyte comparison in the code page: character by character, a double-byte
// character as lead*256+trail, a single byte as its value; prefix sorts first.
// Returns <0, 0, >0.
int MbsCompare(std::string_view a, std::string_view b);

}  // namespace kelvo
