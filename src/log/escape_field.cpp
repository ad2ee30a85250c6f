// Escaping of the log's text fields and splitting of its lines, byte by byte.
#include <algorithm>
#include <array>
#include <cstring>

#include "log/log_file.h"
#include "platform/bytestring.h"

namespace kelvo {

namespace {

// The escape letter for a byte that must not stand in a field, else 0; a
// table, since every byte of every text written to the log is looked up.
constexpr auto kEscapeLetters = [] {
  std::array<char, 256> letters{};
  letters['\t'] = 't';
  letters['\n'] = 'n';
  letters['\r'] = 'r';
  letters['\\'] = '\\';
  return letters;
}();

char EscapeLetter(char c) { return kEscapeLetters[static_cast<unsigned char>(c)]; }

}  // namespace

void AppendEscapedField(std::string& out, std::string_view text) {
  size_t plain = 0;  // start of the run of bytes copied as they are
  for (size_t i = 0; i < text.size(); ++i) {
    if (char letter = EscapeLetter(text[i])) {
      out.append(text.data() + plain, i - plain);
      out += '\\';
      out += letter;
      plain = i + 1;
    }
  }
  out.append(text.data() + plain, text.size() - plain);
}

std::string EscapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscapedField(out, text);
  return out;
}

std::string UnescapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  for (;;) {
    // Copy the plain stretch up to the next backslash in one piece.
    const size_t slash = text.find('\\', i);
    if (slash == std::string_view::npos || slash + 1 == text.size()) {
      out.append(text.data() + i, text.size() - i);  // a backslash that ends the text stays
      return out;
    }
    out.append(text.data() + i, slash - i);
    const char next = text[slash + 1];
    switch (next) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      default:
        out += next;  // "\\" gives one backslash; "\q" gives q
        break;
    }
    i = slash + 2;
  }
}

CTokenizer::CTokenizer(std::string_view text, char delimiter) : m_delimiters{delimiter}, m_text(text) {
  Tokenize();
}

std::string CTokenizer::GetToken(int index) const {
  if (index < 0 || index >= GetCount()) return std::string();
  return m_tokens[static_cast<size_t>(index)];
}

bool CTokenizer::IsDelimiter(char ch) const {
  return std::find(m_delimiters.begin(), m_delimiters.end(), ch) != m_delimiters.end();
}

void CTokenizer::Tokenize() {
  m_tokens.clear();
  if (m_text.empty()) return;
  // One delimiter byte, so memchr finds the field ends.
  const char delimiter = m_delimiters.front();
  const char* const text = m_text.data();
  const char* const end = text + m_text.size();
  m_tokens.reserve(8);
  const char* start = text;
  for (;;) {
    const char* stop =
        static_cast<const char*>(std::memchr(start, delimiter, static_cast<size_t>(end - start)));
    std::string& token = m_tokens.emplace_back(start, stop ? stop : end);
    Trim(token);
    if (!stop) break;
    start = stop + 1;
  }
}

}  // namespace kelvo
