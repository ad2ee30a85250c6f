// Escaping of the log's text fields and splitting of its lines, byte by byte.
#include <algorithm>

#include "log/log_file.h"
#include "platform/bytestring.h"

namespace kelvo {

std::string EscapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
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
        break;
    }
  }
  return out;
}

std::string UnescapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\' || i + 1 == text.size()) {
      out += c;  // a backslash that ends the text stays
      continue;
    }
    char next = text[++i];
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
        out += next;
        break;  // "\\" gives one backslash; "\q" gives q
    }
  }
  return out;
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
  auto push = [this](std::string token) {
    TrimLeft(token);
    TrimRight(token);
    m_tokens.push_back(std::move(token));
  };
  size_t start = 0;
  for (size_t i = 0; i < m_text.size(); ++i) {
    if (IsDelimiter(m_text[i])) {
      push(m_text.substr(start, i - start));
      start = i + 1;
    }
  }
  push(m_text.substr(start));
}

}  // namespace kelvo
