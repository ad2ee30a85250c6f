// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Escaping of the log's text fields and splitting of its lines.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "log/log_fields.h"
#include "platform/bytestring.h"

namespace kelvo {

namespace {

// This table and the 16-byte scans below serve ./bench's "SaveLog" row.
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

#if defined(__SSE2__)
// The bytes of w that must be escaped (or, with nul, that are NUL) as a
// vector of 0xFF bytes.
__m128i Specials(__m128i w, bool nul) {
  __m128i hit = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\n'))),
      _mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\\'))));
  if (nul) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(w, _mm_setzero_si128()));
  return hit;
}

// Copies a text of 16 bytes or more to p in 16-byte pieces (the last one
// overlapping the one before), looking at each on the way; true when no
// byte needed escaping (or stopping), so that the copy is the field.
bool CopyIfPlain(char* p, const char* s, size_t n, bool nul) {
  __m128i any = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    any = _mm_or_si128(any, Specials(w, nul));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), w);
  }
  if (i < n) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 16));
    any = _mm_or_si128(any, Specials(w, nul));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 16), w);
  }
  return _mm_movemask_epi8(any) == 0;
}

// The same for 4 to 15 bytes: the first and the last eight (or four), in one
// vector.
bool CopyIfPlainShort(char* p, const char* s, size_t n, bool nul) {
  __m128i w;
  if (n >= 8) {
    std::uint64_t head, tail;
    std::memcpy(&head, s, 8);
    std::memcpy(&tail, s + n - 8, 8);
    std::memcpy(p, &head, 8);
    std::memcpy(p + n - 8, &tail, 8);
    w = _mm_set_epi64x(static_cast<long long>(tail), static_cast<long long>(head));
  } else {
    std::uint32_t head, tail;
    std::memcpy(&head, s, 4);
    std::memcpy(&tail, s + n - 4, 4);
    std::memcpy(p, &head, 4);
    std::memcpy(p + n - 4, &tail, 4);
    w = _mm_set1_epi64x(static_cast<long long>(head) | static_cast<long long>(tail) << 32);
  }
  return _mm_movemask_epi8(Specials(w, nul)) == 0;
}
#endif

// Byte by byte; with nul, up to the first NUL only.
char* PutEscapedBytes(char* p, const char* s, const char* end, bool nul) {
  for (; s != end; ++s) {
    if (nul && *s == '\0') break;
    if (const char letter = EscapeLetter(*s)) {
      *p++ = '\\';
      *p++ = letter;
    } else {
      *p++ = *s;
    }
  }
  return p;
}

// A text with bytes to escape (a note of several lines): 16 bytes are copied
// at a time up to the next such byte, which is escaped (or, with nul, ends
// the text); the last few bytes one by one.
char* PutEscapedSlowly(char* p, const char* s, const char* end, bool nul) {
#if defined(__SSE2__)
  while (end - s >= 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), w);
    const auto hits = static_cast<unsigned>(_mm_movemask_epi8(Specials(w, nul)));
    if (hits == 0) {
      p += 16;
      s += 16;
      continue;
    }
    const int plain = std::countr_zero(hits);
    p += plain;
    s += plain;
    if (*s == '\0') return p;  // only a NUL that ends the text is a hit
    *p++ = '\\';
    *p++ = EscapeLetter(*s++);
  }
#endif
  return PutEscapedBytes(p, s, end, nul);
}

// Most fields (every station name, most notes) need no escaping: they are
// copied whole once a look at all their bytes has found none to escape.
char* PutEscaped(char* p, std::string_view text, bool nul) {
  const char* const s = text.data();
  const size_t n = text.size();
#if defined(__SSE2__)
  if (n >= 16 ? CopyIfPlain(p, s, n, nul) : n >= 4 && CopyIfPlainShort(p, s, n, nul)) return p + n;
#endif
  return PutEscapedSlowly(p, s, s + n, nul);
}

}  // namespace

char* PutEscapedField(char* p, std::string_view text) { return PutEscaped(p, text, false); }

char* PutEscapedText(char* p, std::string_view text) { return PutEscaped(p, text, true); }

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
