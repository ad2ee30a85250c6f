// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The log's text fields: escaped as the file holds them, and a line split
// into its fields.
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Tab, LF, CR and backslash as \t \n \r \\ (byte by byte).
std::string EscapeField(std::string_view text);
// The same, written at p, which has room for twice text's size (for writing
// many fields into one buffer); returns the end of what it wrote.
char* PutEscapedField(char* p, std::string_view text);
// The same for a text that a NUL ends, as "%s" writes it: what follows a
// stray NUL is left out.
char* PutEscapedText(char* p, std::string_view text);
// The reverse; "\x" for any other x gives x; a final lone backslash stays.
std::string UnescapeField(std::string_view text);

// Splits a text at one delimiter byte; every token trimmed of ASCII white space.
class CTokenizer {
 public:
  CTokenizer(std::string_view text, char delimiter);
  virtual ~CTokenizer() = default;

  int GetCount() const { return static_cast<int>(m_tokens.size()); }
  std::string GetToken(int index) const;  // empty outside 0..GetCount()-1
  bool IsDelimiter(char ch) const;

 private:
  void Tokenize();

  std::vector<char> m_delimiters;
  std::vector<std::string> m_tokens;
  std::string m_text;
};

}  // namespace kelvo
