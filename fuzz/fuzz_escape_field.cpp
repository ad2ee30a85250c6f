// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// UnescapeField on arbitrary bytes against a plain second implementation;
// EscapeField likewise, its output free of tabs and line breaks, and the
// round trip exact; PutEscapedText the same up to the first NUL. The
// tokenizer's split rides along.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "log/log_fields.h"

using namespace kelvo;
using namespace kelvo::fuzz;

namespace {

std::string PlainEscape(std::string_view in) {
  std::string out;
  for (char c : in) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string PlainUnescape(std::string_view in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\' || i + 1 == in.size()) {
      out += in[i];
      continue;
    }
    const char next = in[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
  }
  return out;
}

bool IsAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Tokens must be the tab-separated pieces with white space trimmed; where a
// piece holds bytes above 0x7F the trimming may step over double-byte
// characters, so there only require a part of the piece.
void CheckTokens(std::string_view in) {
  const std::string_view text = in.substr(0, in.find('\0'));
  CTokenizer tok(text, '\t');
  size_t start = 0;
  int index = 0;
  if (text.empty()) {
    Check(tok.GetCount() == 0, "an empty text gives tokens");
    return;
  }
  for (;;) {
    size_t end = text.find('\t', start);
    std::string_view piece =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const std::string token = tok.GetToken(index);
    bool high = false;
    for (unsigned char c : piece) high |= c >= 0x80;
    if (high) {
      Check(piece.find(token) != std::string_view::npos, "a token that is not part of its field");
    } else {
      size_t b = 0, e = piece.size();
      while (b < e && IsAsciiSpace(static_cast<unsigned char>(piece[b]))) ++b;
      while (e > b && IsAsciiSpace(static_cast<unsigned char>(piece[e - 1]))) --e;
      Check(token == piece.substr(b, e - b), "a token differs from its trimmed field");
    }
    ++index;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  Check(tok.GetCount() == index, "token count is not tabs + 1");
  Check(tok.GetToken(index).empty() && tok.GetToken(-1).empty(), "a token outside the range is not empty");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);

  Check(UnescapeField(in) == PlainUnescape(in), "UnescapeField differs from the plain reading");
  const std::string escaped = EscapeField(in);
  Check(escaped == PlainEscape(in), "EscapeField differs from the plain writing");
  Check(escaped.find_first_of("\t\r\n") == std::string::npos, "an escaped field holds a tab or line break");
  Check(UnescapeField(escaped) == in, "escape then unescape does not give the text back");
  std::string cut(2 * in.size(), '\0');
  cut.resize(static_cast<std::size_t>(PutEscapedText(cut.data(), in) - cut.data()));
  Check(cut == PlainEscape(in.substr(0, in.find('\0'))), "PutEscapedText does not stop at the first NUL");

  CheckTokens(in);
  return 0;
}
