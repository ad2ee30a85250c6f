// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Escaping of the log's text fields and splitting of its lines.
#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "log/log_file.h"
#include "platform/bytestring.h"

namespace kelvo {

namespace {

// This table and the 16-byte run below serve ./bench's "SaveLog" row.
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

// The length of the run of bytes at s that need no escaping, found 16 bytes
// at a time; a chunk with an escape byte in it ends the run early, which only
// means its bytes are looked at one by one (all of them, without SSE2).
size_t PlainRun(const char* s, const char* end) {
  const char* q = s;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'),
                backslash = _mm_set1_epi8('\\');
  while (end - q >= 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, tab), _mm_cmpeq_epi8(w, lf)),
                                     _mm_or_si128(_mm_cmpeq_epi8(w, cr), _mm_cmpeq_epi8(w, backslash)));
    if (_mm_movemask_epi8(hit) != 0) break;
    q += 16;
  }
#endif
  return static_cast<size_t>(q - s);
}

}  // namespace

char* PutEscapedField(char* p, std::string_view text) {
  const char* s = text.data();
  const char* const end = s + text.size();
  while (s != end) {
    const size_t plain = PlainRun(s, end);
    std::memcpy(p, s, plain);
    p += plain;
    s += plain;
    // Up to a chunk's worth one by one, then fast again.
    for (const char* const stop = std::min(end, s + 16); s != stop; ++s) {
      if (const char letter = EscapeLetter(*s)) {
        *p++ = '\\';
        *p++ = letter;
      } else {
        *p++ = *s;
      }
    }
  }
  return p;
}

std::string EscapeField(std::string_view text) {
  std::string out(text.size() * 2, '\0');
  out.resize(static_cast<size_t>(PutEscapedField(out.data(), text) - out.data()));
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
